// An identity service that lives in the player's data folder.
#pragma once

#include "services/identity_service.h"
#include "services/local/answer_queue.h"
#include "services/local/local_accounts.h"

namespace kv {

// Signs players in by ids held in `accounts`, with sign-ins and links answered through `answers`
// as `conduct` says. Changing the current user saves the id, or the empty text for signed out, and
// then posts the state handler, so a request's `done` runs before the handler hears of its change.
// Queued events hold `this`, so the object must outlive them.
class LocalIdentity final : public IdentityService {
 public:
  LocalIdentity(AnswerQueue& answers, LocalAccounts& accounts)
      : answers(answers), accounts(accounts) {}

  Conduct conduct = Conduct::Succeed;

  void SetStateHandler(std::function<void()> handler) override;
  std::optional<IdentityUser> CurrentUser() const override;
  void SignInAnonymously(ServiceCallback done) override;
  void SignIn(const Credential& credential, ServiceCallback done) override;
  void Link(const Credential& credential, ServiceCallback done) override;
  void SignOut() override;
  std::optional<DamagedSignIn> Damage() const override;
  void SetDamageAside() override { accounts.SettleDamage(); }

 private:
  void SetCurrentUser(const std::string& userId);
  void ReportState();

  AnswerQueue& answers;
  LocalAccounts& accounts;
  std::function<void()> stateHandler;
};

}  // namespace kv
