// The range test that every attack, skill and decision uses.
#pragma once

#include "battle/world/entity_object.h"

namespace kv::VexUtility {

// The squared distance less the square of the target's radius; negative inside its body.
inline float GetDistance(const EntityObject& attacker, const EntityObject& target) {
  const Vec3 offset = target.Position() - attacker.Position();
  return glm::dot(offset, offset) - target.size * target.size;
}

inline bool CheckTargetIsInRange(const EntityObject& attacker, const EntityObject& target,
                                 float range) {
  return GetDistance(attacker, target) <= range * range;
}

// False when either is missing.
inline bool CheckTargetIsInRange(const EntityObject* attacker, const EntityObject* target,
                                 float range) {
  return attacker && target && CheckTargetIsInRange(*attacker, *target, range);
}

}  // namespace kv::VexUtility
