/*
 * Answers what a side may harm, drops units from its lists and passes messages by name to its
 * structures.
 */
#include "battle/world/game_play_team_info.h"

#include "battle/world/unit_entity.h"

namespace kv {

bool GamePlayTeamInfo::IsAbleToAttack(const UnitEntity* target) const {
  // A side at tier 1 can harm targets of tier 0 and 1, but not of tier 2; null is never a target.
  return target && destructableTier >= target->destructableTier;
}

void GamePlayTeamInfo::Clear() {
  // The citadel, the dying heroes and the scores are left as they are.
  heroList.clear();
  unitList.clear();
  towerList.clear();
}

void GamePlayTeamInfo::Forget(const UnitEntity& unit) {
  for (auto* list : {&heroList, &towerList, &unitList, &lastDyingHeroList})
    std::erase(*list, &unit);
  if (citadel == &unit) citadel = nullptr;
}

void GamePlayTeamInfo::SendMessageToStructure(std::string_view methodName) const {
  SendMessageToCitadel(methodName);
  SendMessageToTurret(methodName);
}

void GamePlayTeamInfo::SendMessageToCitadel(std::string_view methodName) const {
  if (citadel) citadel->Object().SendMessage(methodName);
}

void GamePlayTeamInfo::SendMessageToTurret(std::string_view methodName) const {
  // Walks a copy, because a handler may destroy its tower, which then erases itself from towerList
  // and would invalidate the loop's iterators.
  for (UnitEntity* tower : std::vector(towerList)) tower->Object().SendMessage(methodName);
}

}  // namespace kv
