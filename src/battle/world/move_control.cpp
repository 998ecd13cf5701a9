/*
 * Moves a unit along the ground in steps. Move and MoveBy only store a direction and the distance
 * allowed; UpdateStep spends that distance through TakeStep. A stop passes through Arrived, which
 * lasts until the next update turns it into Stopped.
 */
#include "battle/world/move_control.h"

#include <array>
#include <bit>
#include <cstdint>

#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/combat.h"

namespace kv {
namespace {

constexpr int kMaximumCollisionCount = 5;

std::array<std::uint32_t, 3> Bits(Vec3 v) { return std::bit_cast<std::array<std::uint32_t, 3>>(v); }

}  // namespace

void MoveControl::Move(Vec3 direction) {
  if (currStatus == Status::Pause) return;
  const Vec3 normalized = Normalized(direction);
  if (normalized == kZero) return Stop();
  moveDirection = normalized;
  distanceLeft = kInfinity;
  currStatus = Status::Move;
}

void MoveControl::MoveBy(Vec3 offset) {
  Move(offset);
  // Set after Move, which makes the distance infinite.
  distanceLeft = Length(offset);
}

void MoveControl::UpdateStep(float deltaTime) {
  if (currStatus == Status::Move) {
    if (ignoreMove) currStatus = Status::Stopped;
    TakeStep(deltaTime);
  } else if (currStatus == Status::Arrived) {
    currStatus = Status::Stopped;
  } else if (currStatus == Status::MoveStart) {
    currStatus = Status::Move;
  }
}

void MoveControl::TakeStep(float deltaTime) {
  // A unit keeps its direction for many steps, so its heading and turn are worked out once for
  // each. The direction is compared bit for bit, since a zero's sign may change the turn.
  if (!turnFor || Bits(*turnFor) != Bits(moveDirection)) {
    turnFor = moveDirection;
    heading = Normalized(Flat(moveDirection));
    turn = heading == kZero ? kNoRotation : LookRotation(heading);
  }
  // A direction straight up or down has no heading, so the unit stays where it is.
  if (heading == kZero) return;
  // At speed 4, a frame of 0.5 seconds would cover 2; with 1.5 left the step is 1.5. Later steps
  // have length 0, but the status stays Move until a stop.
  const float step = std::min(unitEntity.combat->CurrentMoveSpeed() * deltaTime, distanceLeft);
  distanceLeft -= step;
  unitEntity.SetPositionAndRotation(unitEntity.Position() + heading * step, turn);
}

bool MoveControl::CheckCollision(Vec3& velocity) const {
  velocity = kZero;
  int collisionCount = 0;
  for (const Team team : kPlayingTeams) {
    for (const UnitEntity* other : GameWorld::Singleton()->GetTeamInfoByForce(team).unitList) {
      if (other == &unitEntity || !other->isAlive) continue;
      if (other->collisionType != unitEntity.collisionType) continue;
      const Vec3 away = Flat(unitEntity.Position() - other->Position());
      // Sizes act as radii on the ground: 0.5 and 0.75 at a distance of 1 overlap by 0.25, which
      // is the push added. Units on the very same spot count as a collision but add no push,
      // having no direction to part in.
      const float overlap = unitEntity.size + other->size - Length(away);
      if (overlap <= 0) continue;
      velocity += Normalized(away) * overlap;
      // At the fifth overlap the search ends, so in a crowd the push covers only the first five
      // found, Blue units before Red.
      if (++collisionCount == kMaximumCollisionCount) return true;
    }
  }
  return collisionCount > 0;
}

}  // namespace kv
