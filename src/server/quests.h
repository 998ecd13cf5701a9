// The three daily quests: which comes next in each slot, and counting towards them.
#pragma once

#include "server/account.h"

namespace kv::Server::Quests {

// The client names and draws a quest by its id.
enum Id : int {
  kPlay = 1,
  kWin,
  kKill,
  kAssist,
  kMinion,
  kTower,
  kMonster,
  kSkill,
  kWatchAd,
};

constexpr int PlayAs(int hero) { return hero * 10 + 1; }

// Replaces the slot's quest by the next of its cycle; a slot that never had one gets the first.
void DealNext(Account& account, size_t slot);
// Counts towards quest `id`, if a slot holds it.
void Advance(Account& account, int id, int amount = 1);

}  // namespace kv::Server::Quests
