// Flies a missile after a unit or to a point, and reports its arrival.
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kv {

class MissileObject;
class Transform;
class UnitEntity;

class MissileMover {
 public:
  enum class MoveType { Invalid, Attached, FollowTarget, FollowTargetHoming, MoveToPoint, Fixed };

  explicit MissileMover(MissileObject& missile) : selfMissile(missile) {}

  // Stays put and turns to face the unit.
  void InitAttachedMover(UnitEntity& entity);
  // These two arrive within the target's size, and report it every frame until the missile is
  // returned or sent elsewhere. Without the socket they aim at the unit's feet.
  void InitFollowTargetMover(UnitEntity& entity, float moveSpeed,
                             std::string_view targetSocketName = {});
  void InitMoveHoming(UnitEntity& shooterEntity, UnitEntity& targetEntity, float moveSpeed,
                      float launchDistance, std::string_view targetSocketName = {});
  // Reports its arrival once.
  void InitMoveToPointMover(Vec3 point, float moveSpeed);
  // Stays wherever the missile was placed.
  void InitFixed(Vec3 point);
  void Init();

  void Update(float deltaTime);

  MoveType moveType = MoveType::Invalid;
  Handle<UnitEntity> target;
  Vec3 targetPoint{0};
  float speed = 0;
  Vec3 moveDirection{0};    // Of the last straight step.
  bool fixedAxisY = false;  // Keeps its height.
  bool enabled = false;

 private:
  static constexpr float kPointToleranceSquared = 0.25f;

  void Start(MoveType type, UnitEntity* unit, float moveSpeed, std::string_view socketName = {});
  Vec3 OffsetTo(Vec3 goal) const;
  void UpdateFollowTarget(float deltaTime);
  void UpdateMoveToPoint(float deltaTime);
  void UpdateHoming(float deltaTime);
  bool HasArrived(Vec3 offset) const;
  void Approach(Vec3 offset, float deltaTime);
  void Advance(Vec3 direction, float distance);
  void ReportArrival();

  MissileObject& selfMissile;
  Handle<Transform> targetTr;
  Handle<Transform> shooterTr;
  float toleranceDistSqrt = kPointToleranceSquared;  // The squared distance that counts as arrival.
  float lunchDistance = 1;                           // Flown straight before homing begins.
  float moveDistance = 0;
  float currentLifeTime = 0;
};

}  // namespace kv
