/*
 * Moves a missile according to the mode chosen by one of the Init calls, which all go through
 * Start. Each update measures the offset to the goal, then either steps along it or calls the
 * missile's receiver. Homing first flies straight out from the shooter and afterwards bends toward
 * the target a little each frame. The receiver may return or redirect the missile, so nothing here
 * touches the mover's state after reporting an arrival.
 */
#include "combat/missiles/missile_mover.h"

#include <algorithm>

#include "battle/world/unit_entity.h"
#include "combat/missiles/missile_object.h"

namespace kv {

namespace {

// A homing missile that has circled this long is counted as having hit.
constexpr float kLimitLifeTime = 10;
// How much of its heading a homing missile keeps from one frame to the next.
constexpr float kHeadingKept = 0.8f;

}  // namespace

void MissileMover::Start(MoveType type, UnitEntity* unit, float moveSpeed,
                         std::string_view socketName) {
  moveType = type;
  target = unit;
  speed = moveSpeed;
  fixedAxisY = true;
  enabled = true;
  // Squared, to be compared without a root: a unit of size 2 is reached within 2, stored as 4, and
  // a point within 0.5, stored as 0.25.
  toleranceDistSqrt = unit ? unit->size * unit->size : kPointToleranceSquared;
  if (!unit) return;
  targetTr = socketName.empty() ? &unit->GetTransform() : &unit->GetSocketOrRoot(socketName);
}

void MissileMover::InitAttachedMover(UnitEntity& entity) { Start(MoveType::Attached, &entity, 0); }

void MissileMover::InitFollowTargetMover(UnitEntity& entity, float moveSpeed,
                                         std::string_view targetSocketName) {
  Start(MoveType::FollowTarget, &entity, moveSpeed, targetSocketName);
}

void MissileMover::InitMoveHoming(UnitEntity& shooterEntity, UnitEntity& targetEntity,
                                  float moveSpeed, float launchDistance,
                                  std::string_view targetSocketName) {
  Start(MoveType::FollowTargetHoming, &targetEntity, moveSpeed, targetSocketName);
  // Must follow Start, which locks the height for the other modes.
  fixedAxisY = false;
  lunchDistance = launchDistance;
  shooterTr = &shooterEntity.GetTransform();
}

void MissileMover::InitMoveToPointMover(Vec3 point, float moveSpeed) {
  Start(MoveType::MoveToPoint, nullptr, moveSpeed);
  targetPoint = point;
}

void MissileMover::InitFixed(Vec3 point) {
  Start(MoveType::Fixed, nullptr, 0);
  targetPoint = point;
}

// Start does not touch the distance and time flown, so they are zeroed here, when the missile goes
// back to the pool.
void MissileMover::Init() {
  enabled = false;
  target = nullptr;
  targetTr = nullptr;
  moveDistance = 0;
  currentLifeTime = 0;
}

void MissileMover::Update(float deltaTime) {
  if (!enabled) return;
  // Comes before the target check, since a flight to a point has no target unit and would stop
  // there. A fixed missile does stop there.
  if (moveType == MoveType::MoveToPoint) return UpdateMoveToPoint(deltaTime);
  if (!target || !targetTr) return;
  switch (moveType) {
    case MoveType::Attached: return selfMissile.GetTransform().LookAt(targetTr->Position());
    case MoveType::FollowTarget: return UpdateFollowTarget(deltaTime);
    case MoveType::FollowTargetHoming: return UpdateHoming(deltaTime);
    default: return;
  }
}

Vec3 MissileMover::OffsetTo(Vec3 goal) const {
  const Vec3 offset = goal - selfMissile.Position();
  return fixedAxisY ? Flat(offset) : offset;
}

void MissileMover::UpdateFollowTarget(float deltaTime) {
  const Vec3 offset = OffsetTo(targetTr->Position());
  if (HasArrived(offset)) return ReportArrival();
  Approach(offset, deltaTime);
}

void MissileMover::UpdateMoveToPoint(float deltaTime) {
  const Vec3 offset = OffsetTo(targetPoint);
  if (!HasArrived(offset)) return Approach(offset, deltaTime);
  // Switched off first: the callback may send the missile on.
  enabled = false;
  ReportArrival();
}

void MissileMover::UpdateHoming(float deltaTime) {
  // During the launch the shooter's facing is read anew each frame, so a shooter that turns also
  // turns the missile.
  Vec3 direction = shooterTr ? shooterTr->Forward() : selfMissile.FacingDirection();
  if (moveDistance > lunchDistance) {
    const Vec3 offset = OffsetTo(targetTr->Position());
    if (HasArrived(offset)) return ReportArrival();
    const Quat wanted = FromToRotation(kUp, offset);
    const Quat heading = FromToRotation(kUp, selfMissile.FacingDirection());
    // Both rotations start from up, so turning up by the blend gives the new direction. A missile
    // flying level with its target straight overhead is 90 degrees off, and 72 after one frame, as
    // 0.8 of the turn is kept. The share is per frame, whatever deltaTime is.
    direction = Normalized(Slerp(wanted, heading, kHeadingKept) * kUp);
  }
  // Applies during the launch as well, so a flight ends in a report even if the target is never
  // reached.
  if (currentLifeTime >= kLimitLifeTime) return ReportArrival();
  Advance(direction, speed * deltaTime);
  moveDistance += speed * deltaTime;
  currentLifeTime += deltaTime;
}

bool MissileMover::HasArrived(Vec3 offset) const {
  // An offset too short to have a direction counts as arrival even with a tolerance of 0, because
  // there would be nothing to fly along.
  return SqrLength(offset) <= toleranceDistSqrt || Normalized(offset) == kZero;
}

// Never steps past the goal, or a fast missile could swing about it for ever.
void MissileMover::Approach(Vec3 offset, float deltaTime) {
  moveDirection = Normalized(offset);
  // With 1.5 left, a speed of 20 and a frame of 0.1 seconds, the step is 1.5 and not 2. The
  // arrival is reported in the next update.
  Advance(moveDirection, std::min(speed * deltaTime, Length(offset)));
}

void MissileMover::Advance(Vec3 direction, float distance) {
  const Vec3 position = selfMissile.Position() + direction * distance;
  // Facing along the step also stores the heading that homing reads back in the next frame.
  selfMissile.SetPositionAndRotation(position, LookRotation(direction));
}

void MissileMover::ReportArrival() {
  // A copy, since returning the missile clears the callback while it runs.
  if (const auto callback = selfMissile.receiveCallback) callback(selfMissile);
}

}  // namespace kv
