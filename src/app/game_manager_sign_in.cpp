// The sign-in chain: a provider proves who the player is, the identity service turns that into a
// lasting id, and the web server logs that id in. No id, code or token is ever logged.
#include <utility>

#include "app/game_centre_manager.h"
#include "app/game_manager.h"
#include "app/game_services_manager.h"
#include "app/screen_host.h"
#include "app/web_server.h"
#include "engine/core/settings.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/text/json_text_parser.h"
#include "services/push_service.h"
#include "services/services.h"
#include "services/social_platform.h"

namespace kv {
namespace {

IdentityService& Identity() { return Services::Get().identity; }
std::string DisplayName() { return Identity().CurrentUser().value_or(IdentityUser{}).displayName; }

void LogFailure(const char* what, const ServiceResult& result) {
  if (result.outcome == Outcome::Cancelled) {
    Log::Error("{} was canceled.", what);
  } else {
    Log::Error("{} encountered an error: {}", what, result.error);
  }
}

}  // namespace

std::optional<DamagedSignIn> GameManager::SignInDamage() const { return Identity().Damage(); }
void GameManager::SetSignInDamageAside() { Identity().SetDamageAside(); }

void GameManager::AccountLogin(std::string_view type, ReplyCallback callback) {
  if (BuildOptionDefine::useDebugLog) Log::Info("AccountLogin : {}", type);
  // Held in memory only for now. Login stores it once the provider has succeeded, so a failed
  // attempt does not replace the remembered one.
  loginType = type;
  // The callback must be in place before the provider is asked, because a game centre that is
  // already signed in answers within the call.
  cbLogin = std::move(callback);

  if (IsLogin(LoginType::kGameServices)) {
    GameServicesManager::Singleton().Login();
  } else if (IsLogin(LoginType::kGameCentre)) {
    GameCentreManager::Singleton().Login();
  } else if (IsLogin(LoginType::kGuest)) {
    LoginAnony();
  }
}

void GameManager::Login() {
  Settings::SetText("loginType", loginType);
  // Taking the callback out ensures that it is used once. With it gone, Link reports a later
  // outcome to the screens and does not take it for a sign-in.
  WebServer::Singleton().UserLogin(std::exchange(cbLogin, nullptr));
}

void GameManager::LoginFail() {
  // A waiting callback means that a sign-in has failed, and it is answered at once. Without one,
  // but with an identity present, the failure belongs to a link and waits for the next frame.
  if (cbLogin) {
    // The member is emptied before the call, so the callback can itself begin a new sign-in
    // without losing what that stores.
    std::exchange(cbLogin, nullptr)(WebServer::Result::NoAnswer, JsonTextParser::Null());
  } else if (Identity().CurrentUser()) {
    linkResult = LinkOutcome::kCancelled;
  }
}

void GameManager::LoginIdentity(const std::string& authCode) {
  if (Identity().CurrentUser()) {
    LinkGameServices(authCode);
  } else {
    LoginGameServices(authCode);
  }
}

void GameManager::LoginAnony() {
  Identity().SignInAnonymously(FinishSignIn("Anonymous sign-in", "AnonyUser"));
}

void GameManager::LoginGameServices(const std::string& authCode) {
  Identity().SignIn({Credential::Provider::GameServices, authCode},
                    FinishSignIn("Credential sign-in", "User"));
}

void GameManager::LoginGameCentre() {
  Log::Info("LoginGameCentre");
  LoginAnony();
}

// A failure is answered straight away, but a success only sets loginOK, and OnFrame then calls
// Login. Both texts are held as bare pointers, so they must be literals or live as long as the
// request.
ServiceCallback GameManager::FinishSignIn(const char* what, const char* who) {
  return WhileAlive(this, [this, what, who](const ServiceResult& result) {
    if (!result.Succeeded()) {
      LogFailure(what, result);
      LoginFail();
      return;
    }
    Log::Info("{} signed in successfully: {} (***)", who, DisplayName());
    loginOK = true;
  });
}

void GameManager::LinkGameServices(const std::string& authCode) {
  LinkCredential({Credential::Provider::GameServices, authCode});
}

void GameManager::LinkGameCentre() {
  Services::Get().gameCentre.RequestCredential(
      WhileAlive(this, [this](const ServiceResult& result, const Credential& credential) {
        if (result.Succeeded()) {
          LinkCredential(credential);
        } else {
          LogFailure("Credential request", result);
        }
      }));
}

// The outcome is left in linkResult, where any value but 0 makes OnFrame call Link. A cancelled
// link becomes -1 and any other failure -2.
void GameManager::LinkCredential(const Credential& credential) {
  Identity().Link(credential, WhileAlive(this, [this](const ServiceResult& result) {
                    if (result.Succeeded()) {
                      Log::Info("Credential linked to: {} (***)", DisplayName());
                      linkResult = LinkOutcome::kLinked;
                      return;
                    }
                    LogFailure("Credential link", result);
                    const bool isCancelled = result.outcome == Outcome::Cancelled;
                    linkResult = isCancelled ? LinkOutcome::kCancelled : LinkOutcome::kRefused;
                  }));
}

void GameManager::Link() {
  // Set back to 0 before it is handled, so that each outcome is dealt with in one frame only.
  const int result = std::exchange(linkResult, 0);
  if (result == LinkOutcome::kLinked) {
    loginType = LoginType::kGameServices;
    Settings::SetText("loginType", loginType);
  }

  // A sign-in on the title turns into a link when an identity is left over from before.
  if (!cbLogin) {
    // No callback waits, so the link was not part of a sign-in and its outcome goes to the
    // screens. The branches below finish the waiting sign-in instead.
    ScreenHost::Get().ReportLink(result);
  } else if (result == LinkOutcome::kLinked) {
    Login();
  } else {
    LoginFail();
  }
}

void GameManager::AccountLogout() {
  // The provider has to be signed out before loginType is cleared, since the type is what tells
  // which one it was.
  if (IsLogin(LoginType::kGameServices)) GameServicesManager::Singleton().Logout();
  loginType.clear();
  // Storing the empty text makes the next run start without a remembered sign-in.
  Settings::SetText("loginType", loginType);
  Identity().SignOut();
  // Comes last, so the title starts with the sign-in already gone.
  Restart();
}

void GameManager::OnIdentityStateChanged() {
  isInitAuth = true;
  // Read before `user` is replaced, so that the old and new states can be compared. A user after
  // none is a sign-in, none after a user is a sign-out, and none after none is logged as a
  // failure.
  const bool wasSignedIn = user.has_value();
  user = Identity().CurrentUser();
  if (user) {
    if (!wasSignedIn) Log::Info("Signed in ***");
  } else if (wasSignedIn) {
    Log::Info("Signed out ***");
  } else {
    Log::Info("Signed fail!!!!!!!!!!!!");
  }
}

void GameManager::InitPushMessaging() {
  Services::Get().push.SetTokenHandler(WhileAlive(this, [this](const std::string& newToken) {
    Log::Info("Received a registration token");
    // Each token handed over replaces the one before, so readers should take it when they need it
    // and not keep a copy.
    token = newToken;
  }));
}

}  // namespace kv
