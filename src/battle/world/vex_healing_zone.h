// A base's spring: once a second it heals that side's heroes and kills every intruder.
#pragma once

#include <vector>

#include "battle/world/team.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kv {

class SphereCollider;
class Transform;
class UnitEntity;

class VexHealingZone {
 public:
  VexHealingZone(Transform& anchor, Team force);

  void UpdateStep(float deltaTime);
  // The zone is the box round the anchor's sphere; without a sphere it holds nothing.
  bool IsInSantuaryArea(Vec3 targetPosition) const;

  std::vector<Handle<UnitEntity>> enterUnitList;  // The side's heroes inside at the last pulse.

 private:
  void HealHeroes();
  void KillIntruders();

  Team forceCode;
  Handle<SphereCollider> healingZone;
  float currentDelay = 0;  // Seconds since the last pulse.
};

}  // namespace kv
