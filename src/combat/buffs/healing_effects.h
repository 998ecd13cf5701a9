// Effects that give life back: over time, on a condition, or stolen from a victim.
#pragma once

#include <string>
#include <utility>

#include "battle/presentation/effects/effect_wrapper.h"
#include "combat/buffs/buff_base.h"
#include "engine/core/math.h"

namespace kv {

// Heals at once and then every second. With no range it heals the bearer by `healPoint`; with one,
// the team mates in range by `healPoint` percent of the caster's maximum life.
class BuffDotHeal final : public BuffBase {
 public:
  static constexpr Code kCode = Code::DotHeal;
  BuffDotHeal(float duration, float healPoint, float range = 0)
      : BuffBase(kCode, duration), healPoint(healPoint), range(range) {}

  void ShowEffect(const UnitEntity& entity) const;

  std::string effectName;
  bool bonusHeal = false;

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void Heal(UnitEntity& unit, float amount) const;

  float healPoint;
  float range;
  int count = 0;
};

// Invincibility, with a heal over time and an immunity that run out by themselves.
class BuffOverRecovery final : public BuffBase {
 public:
  static constexpr Code kCode = Code::OverRecovery;
  BuffOverRecovery(float duration, float healPoint)
      : BuffBase(kCode, duration), healPoint(healPoint) {}

 private:
  void OnBuffAffectStart() override;

  float healPoint;
};

// Waits until the caster's life is down to `checkHP` percent, then heals the bearer, once, by
// `healRate` percent a second.
class BuffRegeneration final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Regeneration;
  BuffRegeneration(float checkHP, float healRate, float healTime)
      : BuffBase(kCode, kUnlimited),
        checkHP(checkHP * 0.01f),
        healRate(healRate * 0.01f),
        healTime(healTime) {}

 private:
  void OnBuffAffectProcess(float deltaTime) override;

  float checkHP;
  float healRate;
  float healTime;
  Ticker ticker;
};

// Raises the caster's regeneration whenever its life is at `startRate` percent or less.
class BuffRegenerationUp final : public BuffBase {
 public:
  static constexpr Code kCode = Code::RegenerationUp;
  BuffRegenerationUp(float startRate, float addValue, float duration)
      : BuffBase(kCode, duration), checkRate(startRate * 0.01f), addGenValue(addValue) {}

 private:
  void OnBuffAffectProcess(float deltaTime) override;

  float checkRate;
  float addGenValue;
  Ticker ticker;
};

// Heals the caster's whole team at once, each by `healPoint` percent of its maximum life.
class BuffRecovery final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Recovery;
  explicit BuffRecovery(float healPoint) : BuffBase(kCode, 0), healPoint(healPoint) {}

  void ShowEffect(const UnitEntity& entity) const;

  std::string effectName = "Passive_Regeneration";

 private:
  void OnBuffAffectStart() override;

  float healPoint;
};

// Changes life by `value` percent of its maximum: once at the start, and `delay` seconds after
// each skill. It never kills.
class BuffGainHPOnSkill final : public BuffBase {
 public:
  static constexpr Code kCode = Code::GainHPOnSkill;
  BuffGainHPOnSkill(float time, float value, float delay, std::string startEffect = {})
      : BuffBase(kCode, time),
        gainValue(value),
        delay(delay),
        startEffect(std::move(startEffect)) {}

  void OnSkillActive() { delayTimer = delay; }

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;

  float gainValue;
  float delay;
  std::string startEffect;
  float delayTimer = 0;  // Negative while no change is due.
};

// One draught of stolen life, laid on the thief. Its look flies from `target` in `speed` seconds.
class BuffVampiric final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Vampiric;
  BuffVampiric(UnitEntity* target, float healPoint, float speed, std::string buffEffect);

  int Heal() const;

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;
  void OnBuffVisualProcess() override;

  Handle<UnitEntity> target;
  float healPoint;
  float speed;
  std::string buffEffect;
  bool hasHealed = false;
  EffectHandle effect;
  Vec3 targetPosition{0};
};

// A passive's lasting life steal, with looks of its own. `valueType` not 0 means a percentage.
class BuffVampiricActvie final : public BuffBase {
 public:
  static constexpr Code kCode = Code::VampiricActive;
  BuffVampiricActvie(float vampricValue, int valueType, float duration, std::string buffEffect,
                     std::string buffExtraEffect)
      : BuffBase(kCode, kUnlimited),
        value(vampricValue),
        valueType(valueType != 0 ? ValueType::AddPercent : ValueType::AddConstant),
        vampiricSpeed(duration),
        vampiricEffect(std::move(buffEffect)),
        vampiricExtraEffect(std::move(buffExtraEffect)) {}

  // For each hit of the caster's normal attack.
  void OnDamage(UnitEntity& target, float damage);

 private:
  void OnBuffAffectStart() override;

  float value;
  ValueType valueType;
  float vampiricSpeed;
  std::string vampiricEffect;
  std::string vampiricExtraEffect;  // Shown while something else raises the life steal further.
  float cachedVampiricValue = 0;
};

}  // namespace kv
