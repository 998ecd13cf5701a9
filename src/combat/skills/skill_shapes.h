// The areas that attacks and skills cover, and where they may put a unit.
#pragma once

#include "engine/core/math.h"

namespace kv {

class UnitEntity;

// A direction as boxes take it: radians from +x toward +z.
inline float BoxAngle(Vec3 direction) { return std::atan2(direction.z, direction.x); }

// A rectangle on the ground, `length` along `axis` and `width` across it.
struct GroundBox {
  Vec3 center;
  Vec3 axis;
  float length;
  float width;

  bool Touches(const UnitEntity& unit) const;
};

// `to` if a unit can stand there, or else the last open ground on the way from `from`.
Vec3 OpenGroundToward(Vec3 from, Vec3 to);

// Puts the unit at `to`, or as near as the walls allow. Skills move units through this alone, and
// in every frame, because a move can be cut short at any moment and no path starts inside a wall.
void Displace(UnitEntity& unit, Vec3 to);

}  // namespace kv
