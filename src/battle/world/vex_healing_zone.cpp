/*
 * Gathers frame time into pulses, and on each one heals the side's living heroes inside the zone
 * before killing the enemies there. Both passes use the same area test, made at the moment of the
 * pulse, so a unit that crosses the zone between pulses is not touched.
 */
#include "battle/world/vex_healing_zone.h"

#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/affect.h"
#include "combat/combat.h"
#include "engine/physics/collider.h"

namespace kv {
namespace {

constexpr float kPulseSeconds = 1;
constexpr float kHealedShare = 0.25f;

}  // namespace

VexHealingZone::VexHealingZone(Transform& anchor, Team force)
    : forceCode(force), healingZone(anchor.Object().GetComponent<SphereCollider>()) {}

void VexHealingZone::UpdateStep(float deltaTime) {
  currentDelay += deltaTime;
  if (currentDelay <= kPulseSeconds) return;
  // The overshoot is dropped and a long frame gives one pulse: steps of 0.3 seconds pulse at 1.2,
  // and the next count starts from 0.
  currentDelay = 0;
  HealHeroes();
  KillIntruders();
}

bool VexHealingZone::IsInSantuaryArea(Vec3 targetPosition) const {
  return healingZone && healingZone->WorldBounds().Contains(targetPosition);
}

void VexHealingZone::HealHeroes() {
  for (UnitEntity* hero : GameWorld::Singleton()->GetTeamInfoByForce(forceCode).heroList) {
    if (hero->IsDead()) continue;
    // Taken out before it is added again, so a hero who stays inside is listed once.
    std::erase(enterUnitList, hero);
    hero->isInSantuaryArea = IsInSantuaryArea(hero->Position());
    if (!hero->isInSantuaryArea) continue;
    enterUnitList.emplace_back(hero);
    Affect::ApplyHeal(hero, *hero, kHealedShare * hero->combat->CurrentLifePointMax());
  }
}

void VexHealingZone::KillIntruders() {
  GameWorld& world = *GameWorld::Singleton();
  for (const std::vector<UnitEntity*>* enemies : world.EnemyLists(forceCode)) {
    // Walks by index and rereads the size, so a list that grows during Die leaves no stale
    // iterator.
    for (size_t index = 0; index < enemies->size(); ++index) {
      UnitEntity& enemy = *(*enemies)[index];
      if (!enemy.isAlive || !IsInSantuaryArea(enemy.Position())) continue;
      // With the citadel as killer, heroes of this side near the victim still share its
      // experience.
      VexGameWorldEvent::Die(enemy, world.GetTeamInfoByForce(forceCode).citadel);
    }
  }
}

}  // namespace kv
