// Effects that take a unit out of its own hands, or weigh on it, without moving it.
#pragma once

#include <string>

#include "combat/buffs/buff_base.h"

namespace kv {

class GameObject;

class BuffStunned : public BuffBase {
 public:
  static constexpr Code kCode = Code::Stunned;
  // `isEffect`: the stun is shown, by an animation and a look.
  explicit BuffStunned(float duration, bool isEffect = true, bool unitTransformShake = false)
      : BuffStunned(kCode, duration, isEffect, unitTransformShake) {}

  std::string startEffect;  // Shown in place of the usual look.
  std::string endEffect;
  bool defaultEffect = true;
  bool unitTransformShake;  // The bearer spins.
  bool isEffect;

 protected:
  BuffStunned(Code code, float duration, bool isEffect, bool unitTransformShake)
      : BuffBase(code, duration), unitTransformShake(unitTransformShake), isEffect(isEffect) {}

  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualStart() override;
  void OnBuffVisualEnd() override;
};

// A stun whose end also ends the bearer's last stand.
class BuffAbsoluteCapture final : public BuffStunned {
 public:
  static constexpr Code kCode = Code::AbsoluteCapture;
  explicit BuffAbsoluteCapture(float duration) : BuffStunned(kCode, duration, true, false) {}

 private:
  void OnBuffAffectEnd() override;
};

class BuffSilence final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Silence;
  explicit BuffSilence(float duration) : BuffBase(kCode, duration) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffVisualStart() override;
};

// While it lasts, the bearer takes its own side for the enemy.
class BuffTempt final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Tempt;
  explicit BuffTempt(float duration) : BuffBase(kCode, duration) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectEnd() override;
};

// Turns the bearer into a helpless sheep (type 0) or octopus (any other type).
class BuffTransform final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Trasform;
  BuffTransform(float duration, int type) : BuffBase(kCode, duration), transformType(type) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualProcess() override;
  void WearSheep();

  int transformType;
  Handle<GameObject> sheep;
};

// A stun with no look of its own; the skill that freezes supplies one.
class BuffFrozen final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Frozen;
  explicit BuffFrozen(float duration) : BuffBase(kCode, duration) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualEnd() override;
};

// Changes both speeds by `rate` percent: upward for most, downward for the Red side.
class BuffRootFetter final : public BuffBase {
 public:
  static constexpr Code kCode = Code::RootFetter;
  BuffRootFetter(float duration, float rate) : BuffBase(kCode, duration), speedRate(rate) {}

 private:
  void OnBuffAffectStart() override;

  float speedRate;
};

// Slows both walking and attacking.
class BuffExhaustion final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Exhaustion;
  explicit BuffExhaustion(float duration) : BuffBase(kCode, duration) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffVisualStart() override;
};

// Each point of `missHitRatio` makes one hit in ten miss.
class BuffBlind final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Blind;
  BuffBlind(float duration, float missHitRatio) : BuffBase(kCode, duration), ratio(missHitRatio) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffVisualStart() override;

  float ratio;
};

}  // namespace kv
