// The presets that carry the caster into the enemy and hit on the way.
#pragma once

#include "combat/skills/presets/preset_action.h"

namespace kv::Presets {

// Dashes to the target and hits it, or, with a `bulletSize`, that far ahead and hits all it passes.
// It takes `bulletSpeed` seconds unless `firePosition` y gives a speed.
class DashHit final : public PresetAction {
 public:
  using PresetAction::PresetAction;
  void Interrupt() override { LetGo(); }

 private:
  bool Update() override;
  void Begin();
  void AimFixedDash();
  void CarryCollector();
  void FollowTarget();
  void LetGo();
  bool IsFixedLength() const { return preset.bulletSize > 0; }
  bool HidesHealthField() const { return preset.bulletCount != 0; }

  bool hasBegun = false;
  bool followsTarget = false;
  Vec3 start{0};
  Vec3 end{0};
  float totalDashTime = 0;
  MissileHandle tempMissile;
};

enum class MovingHitStep { Begin, Out, Back, Done };

// Runs out and back, untouchable, in `firePosition` x seconds at `bulletSpeed`, and hits every
// `bulletSize` seconds.
class MovingHit final : public SteppedAction<MovingHitStep> {
 public:
  using SteppedAction::SteppedAction;

 private:
  bool Update() override;
  void Begin();
  void RunLeg(float earlierTime, Vec3 from, Vec3 to, Step next);
  float LegTime() const { return preset.firePosition.x / 2; }

  Vec3 home{0};
  Vec3 farEnd{0};
  int hitCount = 0;
};

enum class MultiHitStep { Begin, Jump, Strike, Return };

// Jumps from unit to unit around the caster for `bulletCount` hits, then back. It waits
// `bulletSpeed` seconds before a jump and `bulletSize` seconds before the hit.
class MultiHit final : public SteppedAction<MultiHitStep> {
 public:
  using SteppedAction::SteppedAction;

 private:
  bool Update() override;
  void Begin();
  bool Jump();
  UnitEntity* NextVictim() const;
  void Strike();

  Vec3 home{0};
  std::vector<Handle<UnitEntity>> collectingUnits;
  int hitCount = 0;
};

}  // namespace kv::Presets
