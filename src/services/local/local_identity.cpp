#include "services/local/local_identity.h"

#include <utility>

namespace kv {
namespace {

constexpr const char* kCurrentUserKey = "identity/current";

// Where the user who owns the credential's account is noted. A local credential's proof is simply
// that account's id.
std::string OwnerKey(const Credential& credential) {
  const bool isGameCentre = credential.provider == Credential::Provider::GameCentre;
  return (isGameCentre ? "identity/gameCentre/" : "identity/gameServices/") + credential.proof;
}

ServiceResult Refusal(std::string reason) { return {Outcome::Failed, std::move(reason)}; }

// A sign-in that could not be written down would give the player an account for this run only.
ServiceResult Kept(LocalAccounts& accounts) {
  return accounts.Keep() ? ServiceResult{} : Refusal("the data folder cannot be written");
}

}  // namespace

void LocalIdentity::SetStateHandler(std::function<void()> handler) {
  stateHandler = std::move(handler);
  ReportState();
}

std::optional<IdentityUser> LocalIdentity::CurrentUser() const {
  std::string userId = accounts.Get(kCurrentUserKey);
  if (userId.empty()) return std::nullopt;
  return IdentityUser{std::move(userId), "Local player"};
}

void LocalIdentity::SignInAnonymously(ServiceCallback done) {
  answers.Answer(conduct, std::move(done), [this] {
    // A guest whose first login never reached the server keeps the id on the next try.
    if (!CurrentUser()) SetCurrentUser(LocalAccounts::NewId());
    return Kept(accounts);
  });
}

void LocalIdentity::SignIn(const Credential& credential, ServiceCallback done) {
  answers.Answer(conduct, std::move(done), [this, credential] {
    if (credential.proof.empty()) return Refusal("the credential is empty");
    SetCurrentUser(accounts.GetOrMakeId(OwnerKey(credential)));
    return Kept(accounts);
  });
}

void LocalIdentity::Link(const Credential& credential, ServiceCallback done) {
  answers.Answer(conduct, std::move(done), [this, credential] {
    const std::optional<IdentityUser> user = CurrentUser();
    if (!user) return Refusal("nobody is signed in");
    if (credential.proof.empty()) return Refusal("the credential is empty");

    const std::string owner = accounts.Get(OwnerKey(credential));
    if (!owner.empty() && owner != user->userId) return Refusal("the account is another user's");
    accounts.Set(OwnerKey(credential), user->userId);
    return Kept(accounts);
  });
}

void LocalIdentity::SignOut() {
  if (CurrentUser()) SetCurrentUser("");
}

std::optional<DamagedSignIn> LocalIdentity::Damage() const {
  if (!accounts.Unreadable().empty()) {
    return DamagedSignIn{.file = accounts.UnreadablePath().string(),
                         .unreadable = accounts.Unreadable()};
  }
  if (!accounts.IsDamaged()) return std::nullopt;
  return DamagedSignIn{accounts.File().string(), accounts.AsidePath().string()};
}

void LocalIdentity::SetCurrentUser(const std::string& userId) {
  accounts.Set(kCurrentUserKey, userId);
  ReportState();
}

void LocalIdentity::ReportState() {
  answers.Post([this] {
    if (stateHandler) stateHandler();
  });
}

}  // namespace kv
