// Effects that wear life away in steps, each step a hit through the damage pipeline.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "combat/affect.h"
#include "combat/buffs/buff_base.h"

namespace kv {

// Bleeding. Each stack pays out exactly its damage, a share at every whole second.
class BuffDotDamage final : public BuffBase {
 public:
  static constexpr Code kCode = Code::DotDamage;
  BuffDotDamage(float duration, float damage, Affect::DamageType damageType);

  // Adds a stack; a second bleeding is never applied beside a running one.
  void OverlapedDotDamage(float duration, float damage, Affect::DamageType damageType);

 private:
  struct DotDamageEntity {
    int ticksLeft;
    float damagePerSecond;
    float damageLeft;  // The last tick pays whatever remains.
  };
  // The stacks of one damage type, which tick together.
  struct Series {
    std::vector<DotDamageEntity> entries;
    float time = 0;
    int count = 1;  // The second at which the next tick falls.

    // Returns the damage that has fallen due.
    float Advance(float deltaTime);
  };

  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;

  std::array<Series, 2> seriesByType;
  float currentDuration = 0;  // Of the latest stack.
};

// Base of the effects that deal `damage` once a second, the first time after one second.
class BuffDamagePerSecond : public BuffBase {
 protected:
  BuffDamagePerSecond(Code code, float duration, float damage, Affect::DamageType damageType)
      : BuffBase(code, duration), damage(damage), damageType(damageType) {}

  virtual void Strike();

  float damage;
  Affect::DamageType damageType;

 private:
  void OnBuffAffectProcess(float deltaTime) final;

  Ticker ticker;
};

// Burns, and lowers defence.
class BuffFlame final : public BuffDamagePerSecond {
 public:
  static constexpr Code kCode = Code::Flame;
  BuffFlame(float duration, float damage, Affect::DamageType damageType)
      : BuffDamagePerSecond(kCode, duration, damage, damageType) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffVisualStart() override;
};

// Hurts, and halves the heals that the bearer receives.
class BuffPoisoning final : public BuffDamagePerSecond {
 public:
  static constexpr Code kCode = Code::Poisoning;
  BuffPoisoning(float duration, float damage, Affect::DamageType damageType)
      : BuffDamagePerSecond(kCode, duration, damage, damageType) {}

 private:
  void OnBuffAffectStart() override { Hold(State::Poisoning); }
  void OnBuffVisualStart() override;
};

// The bearer hurts itself and the team mates beside it.
class BuffPollution final : public BuffDamagePerSecond {
 public:
  static constexpr Code kCode = Code::Pollution;
  static constexpr float kRange = 2;
  BuffPollution(float duration, float damage, Affect::DamageType damageType)
      : BuffDamagePerSecond(kCode, duration, damage, damageType) {}

 private:
  void Strike() override;
  void OnBuffVisualStart() override;
};

// Burns the enemies around the bearer for `damageRate` percent of its magical damage a second.
class BuffFlameAura final : public BuffBase {
 public:
  static constexpr Code kCode = Code::FlameAura;
  BuffFlameAura(float range, float damageRate, float duration)
      : BuffBase(kCode, duration), range(range), damageRate(damageRate * 0.01f) {}

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;

  float range;
  float damageRate;
  Ticker ticker;
};

// One hit after a wait, unless the caster falls first or, with `checkCancel`, stops its skill.
class BuffDelayHit final : public BuffBase {
 public:
  static constexpr Code kCode = Code::DelayHit;
  BuffDelayHit(float delayTime, bool checkCancel, float damage, Affect::DamageType damageType,
               std::string effectName, std::string hitEffectName, int socket)
      : BuffBase(kCode, kUnlimited),
        delayTime(delayTime),
        checkCancel(checkCancel),
        damage(damage),
        damageType(damageType),
        effectName(std::move(effectName)),
        hitEffectName(std::move(hitEffectName)),
        socket(socket) {}

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;

  float delayTime;
  bool checkCancel;
  float damage;
  Affect::DamageType damageType;
  std::string effectName;
  std::string hitEffectName;
  int socket;  // Not 0: the look sits over the head.
};

// Raises a stat by `increaseValue` percent, for `decreaseValue` percent of current life a second.
class BuffOverloaded final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Overloaded;
  BuffOverloaded(std::string effectName, float duration, BasisBuffDefine::Type increaseBuffType,
                 float increaseValue, float decreaseValue)
      : BuffBase(kCode, duration),
        effectName(std::move(effectName)),
        buffType(increaseBuffType),
        increaseRate(increaseValue),
        decreaseRate(decreaseValue) {}

  std::string effectName;

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;

  BasisBuffDefine::Type buffType;
  float increaseRate;
  float decreaseRate;
  float timer = 1;  // The first share is due at once.
};

// Adds `value`, a negative percentage of life a second, to the bearer's regeneration. A second
// degeneration only gives the running one its duration.
class BuffDegeneration final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Degeneration;
  BuffDegeneration(float duration, float value)
      : BuffBase(kCode, duration), degenerationRate(value) {}

  std::string effectName;

 private:
  void OnBuffAffectStart() override { HoldConstant(Stat::HPRegen, degenerationRate); }
  void OnBuffVisualStart() override;

  float degenerationRate;
};

}  // namespace kv
