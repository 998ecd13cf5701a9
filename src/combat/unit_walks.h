// Walks over the living units of a side, for effects that act on many at once.
//
// A visit may kill or summon units. One that dies before its turn is passed over, and one that
// joins during the walk is not visited.
#pragma once

#include <vector>

#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"

namespace kv {

// Whether the unit's body reaches to within `range` of the point.
inline bool IsWithin(const UnitEntity& unit, Vec3 point, float range) {
  const float reach = range + unit.size;
  return SqrDistance(unit.Position(), point) <= reach * reach;
}

template <class Visit>
void ForEachLiving(const std::vector<UnitEntity*>& units, Visit visit) {
  for (size_t index = 0, count = units.size(); index < count; ++index) {
    if (units[index]->isAlive) visit(*units[index]);
  }
}

template <class Visit>
void ForEachLivingMember(Team team, Visit visit) {
  ForEachLiving(GameWorld::Singleton()->GetTeamInfoByForce(team).unitList, visit);
}

// The enemies of a side.
template <class Visit>
void ForEachLivingEnemy(Team team, Visit visit) {
  for (const auto* units : GameWorld::Singleton()->EnemyLists(team)) ForEachLiving(*units, visit);
}

// Those whom a unit takes for enemies: its own side while it is tempted.
template <class Visit>
void ForEachLivingEnemy(const UnitEntity& unit, Visit visit) {
  unit.ForEachEnemy([&](UnitEntity& enemy) {
    if (enemy.isAlive) visit(enemy);
  });
}

}  // namespace kv
