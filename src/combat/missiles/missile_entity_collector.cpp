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
  bool hasChanged = false;
  for (const auto* enemies : GameWorld::Singleton()->EnemyLists(team)) {
    for (UnitEntity* enemy : *enemies) hasChanged |= Track(*enemy, position);
  }
  if (hasChanged) listener->UnitCollectorHasChanged(*this);
}

bool MissileEntityCollector::Track(UnitEntity& unit, Vec3 position) {
  const float reach = unit.size + missileSize;
  if (SqrLength(Flat(unit.Position() - position)) > reach * reach) {
    return std::erase(currentStoredList, &unit) > 0;
  }
  if (!listener->CheckCollectableCondition(unit)) return false;
  if (std::ranges::count(currentStoredList, &unit) > 0) return false;
  currentStoredList.push_back(&unit);
  recentEnteredList.push_back(&unit);
  return true;
}

}  // namespace kv
