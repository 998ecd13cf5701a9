/*
 * Deals quests slot by slot in a cycle of rising ids and counts progress towards their goals.
 */
#include "server/quests.h"

#include <algorithm>

#include "server/rules.h"

namespace kv::Server::Quests {
namespace {

// In rising order of id.
std::vector<int> Cycle(const Account& account, size_t slot) {
  if (slot == 0) return {kPlay, kWin, kWatchAd};
  if (slot == 1) return {kKill, kAssist, kMinion, kTower, kMonster, kSkill};
  std::vector<int> ids;
  for (const Hero& hero : account.heroes) {
    if (hero.owned) ids.push_back(PlayAs(hero.code));
  }
  return ids;
}

// Id 3 reads entry 2, a goal of 10; hero ids, above kWatchAd, share one goal.
int Goal(int id) { return id <= kWatchAd ? Rules::kQuestGoals.at(id - 1) : Rules::kHeroQuestGoal; }

}  // namespace

void DealNext(Account& account, size_t slot) {
  Quest& quest = account.quests.at(slot);
  const std::vector<int> cycle = Cycle(account, slot);
  // In slot 0, id 2 leads to 9, and 9 wraps round to 1.
  const auto later = std::ranges::upper_bound(cycle, quest.id);
  const int id = later != cycle.end() ? *later : cycle.at(0);
  quest = {.id = id, .goal = Goal(id)};
}

void Advance(Account& account, int id, int amount) {
  for (Quest& quest : account.quests) {
    // Adds no more than is left, so the count stops at the goal.
    if (quest.id == id) quest.count += std::min(amount, quest.goal - quest.count);
  }
}

}  // namespace kv::Server::Quests
