/*
 * Leads the player from the title picture to the lobby: version check, notices about damaged or
 * unsaved data, terms, sign-in, the touch prompt and the load of the user's data. Each stage
 * starts the next, and server replies return through Answer as a result code. OnFrame sets the
 * chain going and keeps watching for a fatal server message. `isLock` makes further taps on
 * sign-in or touch do nothing while a request runs; OpenLogin, OpenTouch and OpenMsgBox release
 * it.
 */
#include "lobby/title/title.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/game_manager.h"
#include "app/web_server.h"
#include "battle/presentation/input_manager.h"
#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/net/browser.h"
#include "engine/ui/ui.h"
#include "foundation/tables/data_file.h"
#include "foundation/text/localization.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/stack/ui_blocker.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

constexpr int kFirstTermsTitle = 24;  // "msg24" and "msg25".
// Indexes into loginPlatform, so that array must reach at least index 3.
constexpr std::array<size_t, 2> kOfferedPlatforms = {0, 3};
constexpr float kBlinkRadiansPerSecond = 3;
constexpr float kWaitTimerSeconds = 3;

Handle<Title> instance;

// The title ends the game only when the player cannot get in.
void Quit() { GameManager::Singleton().Quit(EXIT_FAILURE); }

void OpenUpdatePage() {
  const std::string& address = WebServer::Singleton().updateURL;
  Log::Info("Update {}", address);
  Browser::Open(address);
}

// In UTF-8 the bytes after a character's first have 10 as their top two bits. For example 0xB0 &
// 0xc0 gives 0x80 and matches, while the lead byte 0xEA gives 0xC0 and does not.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

KV_COMPONENT(Title);

Title* Title::Instance() { return instance; }

void Title::Describe(Fields& fields) {
  fields.Reference("titlePanel", titlePanel);
  fields.Reference("termsPanel", termsPanel);
  fields.Reference("termViewPanel", termViewPanel);
  fields.Reference("termViewContext", termViewContext);
  fields.Reference("termTitle", termTitle);
  fields.Reference("termContext", termContext);
  fields.Reference("termCheck", termCheck);
  fields.Reference("termOK", termOK);
  fields.Reference("loginPanel", loginPanel);
  fields.Reference("loginPlatform", loginPlatform);
  fields.Reference("msgBox", msgBox);
  fields.Reference("msg", msg);
  fields.Reference("touchObj", touchObj);
  fields.Reference("buttonsImage", buttonsImage);
  fields.Reference("version", version);
  fields.Reference("message", message);
  fields.Handler("OnClickTermView", &Title::OnClickTermView);
  fields.Handler("OnClickTermViewOK", &Title::OnClickTermViewOK);
  fields.Handler("OnChangeTermCheck", &Title::OnChangeTermCheck);
  fields.Handler("OnClickTermOK", &Title::OnClickTermOK);
  fields.Handler("OnClickTermOKAll", &Title::OnClickTermOKAll);
  fields.Handler("OnClickLogin", &Title::OnClickLogin);
  fields.Handler("OnClickTouch", &Title::OnClickTouch);
  fields.Handler("OnClickMsgBoxOK", &Title::OnClickMsgBoxOK);
}

void Title::OnCreated() {
  instance = this;
  BuildOptionDefine::Config();
  GameManager::Singleton().Init();
  GameManager::Singleton().LoadData();
  InputManager::SetBaseEscape(nullptr);
  // OnFrame takes this as the signal to ask for the version, so it is set once the data is loaded.
  step = Step::title;
}

void Title::OnFirstFrame() {
  StartBlinking();
  GameManager::Singleton().Tracking("TitleStart");
}

// The error is looked at first and on each frame, so it can interrupt any stage. The version is
// asked for once, because RequestVersion moves `step` on from `title`.
void Title::OnFrame() {
  if (!WebServer::errorMsg.empty()) {
    ShowFatalMessage();
  } else if (step == Step::title) {
    titlePanel->SetActive(true);
    RequestVersion();
  }
}

void Title::RequestVersion() {
  GameManager::Singleton().Tracking("Version");
  step = Step::version;
  ShowVersion();
  SoundContainer::PlayBGM(SoundName::BGM::Lobby, kDefaultSoundVolume, true);
  ShowStatus("update1");
  WebServer::Singleton().Version(Answer(&Title::OnVersion));
}

// Patch and Update both stop the player here: their boxes carry an action, and OnClickMsgBoxOK
// leaves such a box open. A tap quits the game for Patch and opens the update page for Update.
void Title::OnVersion(int code) {
  ShowStatus("");
  if (code == WebServer::Result::Patch) {
    OpenMsgBox(Localization::GetString("code604"), Quit);
  } else if (code == WebServer::Result::Update) {
    OpenMsgBox(Localization::GetString("update2"), OpenUpdatePage);
  } else if (code == WebServer::Result::Error) {
    Log::Info("Error");
  } else {
    ShowVersion();
    StartRoutine(CheckLogin());
  }
}

Routine Title::CheckLogin() {
  GameManager& manager = GameManager::Singleton();
  while (!manager.isInitAuth) co_await NextFrame();
  TellOfDamageOrGoOn();
}

// Shows one notice at a time. OK on a notice comes back here through `next`, so a record must be
// gone once taken, or its notice would repeat. With damaged settings and a new store, for example,
// the player sees the settings notice, then the store notice, then the sign-in. Sign-in damage
// comes last because its own box goes on by itself.
void Title::TellOfDamageOrGoOn() {
  const auto next = [this] { TellOfDamageOrGoOn(); };
  if (const std::optional<std::filesystem::path> settings = Settings::TakeDamage()) {
    // The terms and the sign-in come back with the defaults, which would otherwise seem to come
    // from nowhere.
    return OpenNotice(Localization::GetStringFormat("msgSettingsDamaged", settings->string()),
                      next);
  }
  if (TellOfUnsavedSettings(next)) return;
  if (TellOfNewStore(next)) return;
  if (const std::optional<DamagedSignIn> damage = GameManager::Singleton().SignInDamage()) {
    TellOfDamage(*damage);
  } else {
    GoOnSigningIn();
  }
}

// Returns false without running `then` when there is nothing to tell, so the caller must go on
// itself.
bool Title::TellOfUnsavedSettings(Action then) {
  const std::optional<Settings::SaveFailure> unsaved = Settings::TakeSaveFailure();
  if (!unsaved) return false;
  OpenNotice(
      Localization::GetStringFormat("msgSettingsUnsaved", unsaved->file.string(), unsaved->reason),
      std::move(then));
  return true;
}

bool Title::TellOfNewStore(Action then) {
  // Emptied as it is read, which keeps the notice from coming up again when the checks are
  // repeated.
  const std::string store = std::exchange(WebServer::madeStoreAnew, {});
  if (store.empty()) return false;
  OpenNotice(Localization::GetStringFormat("msgStoreMadeAnew", store), std::move(then));
  return true;
}

void Title::OpenNotice(std::string text, Action then) {
  UIManager::OpenMessageBox(MessageBoxType::OK, std::move(text),
                            WhileAlive(this, [then = std::move(then)] {
                              // Closed before `then` runs, since `then` may open the next notice,
                              // and Close would take that one off the stack instead.
                              UIManager::Close();
                              then();
                            }));
  if (COMessageBox* box = COMessageBox::Showing()) box->IgnoreBackKey();
}

// Without a remembered sign-in the terms come first. Game Centre signs in afresh through
// AccountLogin, while other remembered sign-ins use UserLogin. Both replies end in OnLogin.
void Title::GoOnSigningIn() {
  GameManager& manager = GameManager::Singleton();
  if (!manager.IsLogin()) {
    OpenTerms();
  } else if (manager.IsLogin(LoginType::kGameCentre)) {
    manager.AccountLogin(LoginType::kGameCentre, Answer(&Title::OnLogin));
  } else {
    WebServer::Singleton().UserLogin(Answer(&Title::OnLogin));
  }
}

void Title::TellOfDamage(const DamagedSignIn& damage) {
  // What the file holds may come back once it can be read, so the game neither signs in without
  // it nor makes a new account over it: it ends, and the player can mend the file or folder.
  if (!damage.unreadable.empty()) {
    UIManager::OpenMessageBox(
        MessageBoxType::OK,
        Localization::GetStringFormat("msgSignInUnreadable", damage.file, damage.unreadable), Quit);
    if (COMessageBox* box = COMessageBox::Showing()) box->IgnoreBackKey();
    return;
  }
  // The box names only the last part of the path, so "a/b/c.txt" would appear as "c.txt".
  const std::string asideName = std::filesystem::path(damage.setAsideAs).filename().string();
  const auto goOn = WhileAlive(this, [this] {
    UIManager::Close();
    GameManager& manager = GameManager::Singleton();
    manager.SetSignInDamageAside();
    // A remembered sign-in whose identity went with the file would only fail: the player chooses.
    if (manager.IsLogin() && !manager.IsLogin(LoginType::kGameCentre) && !manager.user) {
      OpenLogin();
    } else {
      GoOnSigningIn();
    }
  });
  UIManager::OpenMessageBox(
      MessageBoxType::OK, Localization::GetStringFormat("msgSignInDamaged", damage.file, asideName),
      goOn);
  // Closing it in any other way would leave the title with nothing to tap.
  if (COMessageBox* box = COMessageBox::Showing()) box->IgnoreBackKey();
}

void Title::OpenTerms() {
  GameManager::Singleton().Tracking("Terms");
  // Stays off until OnChangeTermCheck finds the boxes ticked.
  termOK->SetInteractable(false);
  termsPanel->SetActive(true);
}

void Title::OnChangeTermCheck() {
  PlayButtonSound();
  // Worked out afresh at each change, so clearing one box switches OK off again.
  termOK->SetInteractable(std::ranges::all_of(termCheck, &Toggle::IsOn));
}

void Title::OnClickTermView(int id) {
  PlayButtonSound();
  termsPanel->SetActive(false);
  termViewPanel->SetActive(true);
  termTitle->SetText(Localization::GetNumbered("msg", kFirstTermsTitle + id));

  const bool isKorean = Localization::GetLocale() == Localization::Locale::Korean;
  // An `id` of 0 picks the agreement and another value the privacy text; for 1 in Korean the name
  // is "privacy_ko".
  LoadTerms(std::string(id == 0 ? "agreement" : "privacy") + (isKorean ? "_ko" : ""));
  // Puts the text back to its top, as the last one read may have been left scrolled. The x
  // position is kept.
  termViewContext->SetAnchoredPosition({termViewContext->AnchoredPosition().x, 0});
}

// The player may not agree to terms that cannot be shown.
void Title::LoadTerms(const std::string& name) {
  std::string damage;
  const std::optional<std::string> text = DataFile::Read(name, damage);
  if (!damage.empty()) return Runtime::Fail(damage);
  if (!text) return Log::Warning("can't find {}.txt file from local.", name);

  // The two blocks are views into `text`, which has to live until both labels are set.
  const std::array<std::string_view, 2> blocks = SplitTerms(*text);
  termContext[0]->SetText(blocks[0]);
  termContext[1]->SetText(blocks[1]);
}

// Cuts at the first marker and drops the marker with the one character after it. "AB<p>\nCD" has
// its cut at 2, the rest starts at 5 as "\nCD", and the result is "AB" and "CD". Without a marker,
// or with one at the very start, the whole text goes into the first block. The results point into
// `text` and must not outlive it.
std::array<std::string_view, 2> Title::SplitTerms(std::string_view text) {
  constexpr std::string_view kMarker = "<p>";
  const size_t cut = text.find(kMarker);
  if (cut == std::string_view::npos || cut == 0) return {text, ""};

  std::string_view rest = text.substr(cut + kMarker.size());
  // Takes the first byte of that character; the loop below takes its remaining bytes, so that the
  // block cannot begin in the middle of a character. A marker at the very end leaves nothing to
  // remove.
  if (!rest.empty()) rest.remove_prefix(1);
  while (!rest.empty() && IsContinuationByte(rest.front())) rest.remove_prefix(1);
  return {text.substr(0, cut), rest};
}

void Title::OnClickTermViewOK() {
  PlayButtonSound();
  termViewPanel->SetActive(false);
  termsPanel->SetActive(true);
}

void Title::OnClickTermOKAll() {
  // Set before OnClickTermOK, which starts push messaging.
  GameManager::Singleton().SetPushLevel(GameManager::Push::All);
  OnClickTermOK();
}

void Title::OnClickTermOK() {
  PlayButtonSound();
  termsPanel->SetActive(false);
  GameManager::Singleton().InitPushMessaging();
  OpenLogin();
}

void Title::OpenLogin() {
  GameManager::Singleton().Tracking("Login");
  // Also reached after a failed sign-in, where the lock from the last tap would make a new choice
  // do nothing.
  isLock = false;
  ShowStatus("");
  for (const size_t platform : kOfferedPlatforms) loginPlatform[platform]->SetActive(true);
  loginPanel->SetActive(true);
}

void Title::OnClickLogin(const std::string& type) {
  // Sets the lock and reads its old value in one step, so a second tap cannot send a second
  // request.
  if (std::exchange(isLock, true)) return;
  PlayButtonSound();
  loginPanel->SetActive(false);
  // "CN" shares the guest's text. The types below build their key from the type itself, so "FB"
  // shows "Login_FB"; other types show no status but still sign in.
  if (type == LoginType::kGuest || type == "CN") {
    ShowStatus("Login_Guest");
  } else if (type == LoginType::kGameServices || type == LoginType::kGameCentre || type == "FB") {
    ShowStatus("Login_" + type);
  }
  GameManager::Singleton().AccountLogin(type, Answer(&Title::OnLogin));
}

void Title::OnLogin(int code) {
  // The sign-in's choice is the first thing that a returning player's settings may fail to keep.
  if (code == WebServer::Result::Ok) {
    ShowStatus("");
    // OpenTouch runs exactly once: after the notice if there is one, or else right here.
    if (!TellOfUnsavedSettings([this] { OpenTouch(); })) OpenTouch();
    return;
  }
  // This box has no action, so OK merely closes it, and the login panel is already open again for
  // another try.
  OpenMsgBox(Localization::GetString("update11"));
  OpenLogin();
}

// Follows a sign-in, and also a failed load of the user's data, so that the player can tap again.
void Title::OpenTouch() {
  isLock = false;
  GameManager::Singleton().Tracking("Touch");
  ShowStatus("");
  touchObj->SetActive(true);
  StartBlinking();
}

void Title::OnClickTouch() {
  if (std::exchange(isLock, true)) return;
  PlayButtonSound();
  touchObj->SetActive(false);
  // Lets the waiting sign appear only if the answer is slow. The blocker stays up after success,
  // while the lobby loads.
  if (UIBlocker* blocker = UIManager::GetUIBlocker()) blocker->BlockActive(false);
  ShowStatus("update10");
  WebServer::Singleton().UserInfo(Answer(&Title::OnUserInfo));
}

void Title::OnUserInfo(int code) {
  ShowStatus("");
  if (code == WebServer::Result::Ok) {
    ShowStatus("update9");
    // Cleared before the scene changes, so that Instance() gives null from here on.
    instance = nullptr;
    Scene::Load("Lobby");
  } else if (code == WebServer::Result::Block) {
    ShowFatalMessage();
  } else {
    Log::Error("User Info Error!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    // The blocker must go before the player is asked to tap again, as it swallows touches.
    if (UIBlocker* blocker = UIManager::GetUIBlocker()) blocker->BlockInactive();
    OpenMsgBox(Localization::GetString("update11"));
    OpenTouch();
  }
}

Routine Title::WaitTimer() {
  co_await WaitSeconds(kWaitTimerSeconds);
  Scene::Load("Lobby");
}

// Binds a member function as a reply callback. The reply's JSON is dropped, as the handlers here
// need only the code.
ReplyCallback Title::Answer(void (Title::*handler)(int code)) {
  return {this, [this, handler](int code, const Json&) { (this->*handler)(code); }};
}

void Title::OpenMsgBox(const std::string& text, Action action) {
  msgBox->SetActive(true);
  isLock = false;
  msg->SetText(text);
  ShowStatus("");
  // Also replaces an older action when none is given, so that a plain box cannot run the action of
  // an earlier one.
  msgAction = std::move(action);
}

void Title::OnClickMsgBoxOK() {
  PlayButtonSound();
  // Runs a copy, because the action may open the box anew and so replace msgAction while it runs.
  if (const Action action = msgAction) {
    action();
  } else {
    msgBox->SetActive(false);
  }
}

void Title::ShowFatalMessage() {
  step = Step::error;
  // Taking the message empties it; otherwise OnFrame would open the box again on each frame.
  OpenMsgBox(std::exchange(WebServer::errorMsg, {}), Quit);
}

void Title::ShowStatus(std::string_view key) {
  // An empty key clears the line without a lookup.
  message->SetText(key.empty() ? "" : Localization::GetString(key));
}

void Title::ShowVersion() {
  version->SetText(
      Format("v {0}({1})", BuildOptionDefine::version, GameManager::Singleton().bundle));
}

void Title::StartBlinking() {
  // Both the first frame and OpenTouch start the blinking, and two routines at once would write
  // different colours to the same image.
  blinking.Stop();
  blinking = StartRoutine(Blink());
}

Routine Title::Blink() {
  for (float t = 0;; t += Time::Delta()) {
    // Starts at full alpha, reaches 0 after about 0.52 seconds, is below 0 until about 1.57, and
    // repeats every 2.09 seconds (2π / 3).
    buttonsImage->SetColor(kWhite.WithAlpha(std::cos(kBlinkRadiansPerSecond * t)));
    co_await NextFrame();
  }
}

}  // namespace kv
