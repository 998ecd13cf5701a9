// One side of a battle: its units, its score and how far it has broken through.
#pragma once

#include <string_view>
#include <vector>

#include "battle/world/team.h"

namespace kv {

class UnitEntity;

// The units belong to the registry; one that is destroyed takes itself off these lists.
class GamePlayTeamInfo {
 public:
  explicit GamePlayTeamInfo(Team force) : force(force) {}

  Team force;
  std::vector<UnitEntity*> heroList;  // In roster order.
  UnitEntity* citadel = nullptr;
  std::vector<UnitEntity*> towerList;  // Those that still stand.
  // Every unit of the side, dead and pooled ones too. It grows while it is walked.
  std::vector<UnitEntity*> unitList;
  // The heroes that lie dead with no rebirth pending, in order of death.
  std::vector<UnitEntity*> lastDyingHeroList;
  int killCount = 0;
  int deathCount = 0;
  int assistCount = 0;
  int killCount_EnemyMinion = 0;
  int destructableTier = 0;  // The highest tier of structure that this side can harm.
  int spawnningCount_SuperMinion = 0;

  bool IsAbleToAttack(const UnitEntity* target) const;
  // Empties the lists of heroes, towers and units.
  void Clear();
  void Forget(const UnitEntity& unit);

  // Call the handler of that name on the structures' components.
  void SendMessageToStructure(std::string_view methodName) const;
  void SendMessageToCitadel(std::string_view methodName) const;
  void SendMessageToTurret(std::string_view methodName) const;
};

}  // namespace kv
