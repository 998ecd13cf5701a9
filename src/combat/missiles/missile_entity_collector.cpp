#include "combat/missiles/missile_entity_collector.h"

#include <algorithm>

#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/missiles/missile_object.h"

namespace kv {

void MissileEntityCollector::StartCollecting(MissileEntityCollectorListener& newListener) {
  listener = &newListener;
  isActive = true;
}

void MissileEntityCollector::Init() {
  isActive = false;
  team = Team::Neutral;
  currentStoredList.clear();
  recentEnteredList.clear();
}

void MissileEntityCollector::Update() {
  if (!isActive) return;
  recentEnteredList.clear();
  const Vec3 position = selfMissile.Position();
  // Every enemy is measured against every collecting missile in every frame, so the test stays
  // small enough to inline and the rest waits for a unit that crosses the edge.
  const auto isOutOfReach = [&](const UnitEntity& unit) {
    const float reach = unit.size + missileSize;
    return SqrLength(Flat(unit.Position() - position)) > reach * reach;
  };
  bool hasChanged = false;
  for (const auto* enemies : GameWorld::Singleton()->EnemyLists(team)) {
    for (UnitEntity* enemy : *enemies) {
      hasChanged |= isOutOfReach(*enemy) ? Leave(*enemy) : Enter(*enemy);
    }
  }
  if (hasChanged) listener->UnitCollectorHasChanged(*this);
}

bool MissileEntityCollector::Enter(UnitEntity& unit) {
  if (!listener->CheckCollectableCondition(unit)) return false;
  if (std::ranges::count(currentStoredList, &unit) > 0) return false;
  currentStoredList.push_back(&unit);
  recentEnteredList.push_back(&unit);
  return true;
}

}  // namespace kv
