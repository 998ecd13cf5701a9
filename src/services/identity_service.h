// The federated identity service: it gives a player one lasting user id, as a guest or through an
// account held elsewhere, and remembers who is signed in from run to run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/outcome.h"

namespace kv {

struct IdentityUser {
  std::string userId;  // Whoever holds it can log in as the player: never log it.
  std::string displayName;
};

// Proof of an account with another provider.
struct Credential {
  enum class Provider { GameServices, GameCentre };

  Provider provider = Provider::GameServices;
  std::string proof;
};

// A sign-in kept from an earlier run that cannot be read. Until the player has been told, no new
// account may take its place.
struct DamagedSignIn {
  std::string file;        // Where it lies, untouched.
  std::string setAsideAs;  // Where it goes once the player has been told.
  // Set instead when the file, or the folder named in `file`, cannot be read at all: the system's
  // reason. Nothing can sign in then, and nothing is moved.
  std::string unreadable;
};

class IdentityService {
 public:
  virtual ~IdentityService() = default;

  // `handler` runs once for the first state, signed out included, and again after every change.
  virtual void SetStateHandler(std::function<void()> handler) = 0;
  virtual std::optional<IdentityUser> CurrentUser() const = 0;

  virtual void SignInAnonymously(ServiceCallback done) = 0;
  virtual void SignIn(const Credential& credential, ServiceCallback done) = 0;
  // Ties the account to the current user, who keeps their id. Fails if it is another user's.
  virtual void Link(const Credential& credential, ServiceCallback done) = 0;
  virtual void SignOut() = 0;

  // Set from the start of the run until the damaged sign-in has been moved out of the way.
  virtual std::optional<DamagedSignIn> Damage() const = 0;
  // Moves it out of the way, once the player knows, keeping what could be read of it.
  virtual void SetDamageAside() = 0;
};

}  // namespace kv
