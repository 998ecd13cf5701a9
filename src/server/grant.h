// Gives rewards to the caller's account, and lists them for the client's reward box.
#pragma once

#include "engine/core/json.h"
#include "server/call.h"

namespace kv::Server {

// Whatever names no real hero or box, or has no amount, is left out.
class Grant {
 public:
  explicit Grant(Call& call) : call(call) {}

  void AddCoins(int amount);
  void AddRubies(int amount);
  void AddStones(int hero, int amount);
  // A hero already owned becomes stones.
  void AddHero(int code);
  // The client cannot open a box, so this grants what is inside.
  void AddBox(int kind);
  // `value` is the amount, or a box's kind; `hero` is whose stones or which hero.
  void Add(RewardKind kind, int value, int hero);

  // Puts "user" and "rewards" in the reply.
  Outcome Finish();

 private:
  // The code of a random hero that passes the test, or 0.
  int PickHero(bool (*isCandidate)(const Hero&));

  Call& call;
  Json rewards = Json::array();
};

}  // namespace kv::Server
