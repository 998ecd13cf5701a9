// Effects that move a unit against its will. None of them leaves it inside a wall.
#pragma once

#include <optional>

#include "combat/buffs/buff_base.h"
#include "combat/missiles/missile_handle.h"
#include "engine/core/math.h"

namespace kv {

// Slides the bearer away from the caster, or backwards when there is none.
class BuffKnockback final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Knockback;
  static constexpr float kDefaultTime = 0.5f;
  explicit BuffKnockback(float distance, float time = 0)
      : BuffBase(kCode, time == 0 ? kDefaultTime : time), distance(distance) {}

  // Where a gentler slide, one that slows evenly, would have the bearer by now.
  Vec3 EaseOutQuad() const;

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;

  float distance;
  Vec3 startPos{0};
  Vec3 deltaPos{0};
};

// Throws the bearer straight up; it comes down just before the effect ends.
class BuffAirborne final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Airborne;
  explicit BuffAirborne(float duration);

  // A stun of `time` seconds follows the landing.
  void SetStun(float time);

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void Land();

  float upSpeed;
  bool setLand = false;
  bool isStun = false;
  float stunTime = 0;
  float floorHeight = 0;
};

// A leap that a caster lays on itself.
class BuffBackstep final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Backstep;
  BuffBackstep(float duration, float distance, Vec3 dir)
      : BuffBase(kCode, duration), distance(distance), dir(dir) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;

  float distance;
  Vec3 dir;
  Vec3 start{0};
  Vec3 destination{0};
};

// Base of the moves that pay no heed to walls on the way: a bearer let go inside one is put back
// on the last open ground it crossed.
class BuffDrag : public BuffBase {
 protected:
  using BuffBase::BuffBase;

  void NoteOpenGround();
  void ReturnToOpenGround();

 private:
  std::optional<Vec3> lastOpenGround;
};

// Makes the bearer shuffle up to the caster.
class BuffDazzle final : public BuffDrag {
 public:
  static constexpr Code kCode = Code::Dazzle;
  explicit BuffDazzle(float duration) : BuffDrag(kCode, duration) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
};

// Drags the bearer along with a hook, until that missile is returned to the pool.
class BuffGrab final : public BuffDrag {
 public:
  static constexpr Code kCode = Code::Grab;
  explicit BuffGrab(MissileObject& target) : BuffDrag(kCode, kUnlimited), targetEntity(&target) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;

  MissileHandle targetEntity;
};

// The bearer runs off, and picks a new way at random every second.
class BuffFear final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Fear;
  explicit BuffFear(float duration) : BuffBase(kCode, duration) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualStart() override;

  float accumTime = 0;
  Vec3 dir{0};  // Its length is the share of full speed.
};

// Cuts every knockback short.
class BuffFixedPosition final : public BuffBase {
 public:
  static constexpr Code kCode = Code::FixedPosition;
  explicit BuffFixedPosition(float duration) : BuffBase(kCode, duration) {}

  Vec3 position{0};  // Where the bearer stood at the start.

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
};

}  // namespace kv
