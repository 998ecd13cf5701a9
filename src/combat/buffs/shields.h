// Effects that stand between a unit and the damage it takes.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "combat/affect.h"
#include "combat/buffs/buff_base.h"

namespace kv {

class Transform;

// Soaks `lifePoint` damage. A unit has one shield at a time.
class BuffShield final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Shield;
  BuffShield(float time, float lifePoint) : BuffBase(kCode, time), lifePoint(lifePoint) {}

  // Takes the damage from the shield's points and returns what they could not cover.
  float OnDamage(float damage);

  float lifePoint;  // Goes below 0 with the hit that breaks it.
  std::string effectName;
  std::string effectName_End;
  bool hittedSocket = true;           // The looks sit at the chest rather than the feet.
  bool alignDirectionEffect = false;  // The look turns with the bearer.

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;
  void OnBuffVisualEnd() override;
  Transform& LookAnchor() const;
};

// A shield that, if it lasts its time, explodes on every enemy of the caster.
class BuffTimeBombShield final : public BuffBase {
 public:
  static constexpr Code kCode = Code::TimeBombShield;
  BuffTimeBombShield(float time, float lifePoint, float damage, std::string effectName,
                     std::string endEffect1, std::string endEffect2)
      : BuffBase(kCode, time),
        lifePoint(lifePoint),
        damage(damage),
        effectName(std::move(effectName)),
        effectName_End1(std::move(endEffect1)),
        effectName_End2(std::move(endEffect2)) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualEnd() override;

  float lifePoint;
  float damage;
  std::string effectName;
  std::string effectName_End1;  // The explosion.
  std::string effectName_End2;  // The fizzle.
  std::shared_ptr<BuffShield> shieldBuff;
  bool isForcedEnd = false;
};

// The bearer takes nothing, and whoever hits it takes `reflectRate` percent of the hit.
class BuffReflectDamage final : public BuffBase {
 public:
  static constexpr Code kCode = Code::ReflectDamage;
  BuffReflectDamage(float duration, float reflectRate, float /*maxRate*/,
                    std::string buffEffectName = {})
      : BuffBase(kCode, duration),
        reflectRate(reflectRate * 0.01f),
        buffEffectName(std::move(buffEffectName)) {}

  float GetReflectDamage(float damage) const { return reflectRate * damage; }

 private:
  void OnBuffAffectStart() override { Hold(State::ReflectDamage); }
  void OnBuffVisualStart() override;

  float reflectRate;
  std::string buffEffectName;
};

// Each hit heals the caster, and only its excess over `lifePoint` hurts. It holds the state
// ReflectDamage (not ReturningDamage), and on the caster, so cast it on oneself.
class BuffReturningDamage final : public BuffBase {
 public:
  static constexpr Code kCode = Code::ReturningDamage;
  BuffReturningDamage(float time, float lifePoint) : BuffBase(kCode, time), lifePoint(lifePoint) {}

  // Returns the damage that the bearer still takes.
  float OnDamage(float damage);

  float lifePoint;
  std::string effectName;
  bool hittedSocket = true;
  Affect::DamageType damageType = Affect::DamageType::Physical;

 private:
  void OnBuffAffectStart() override { HoldOn(Shooter(), State::ReflectDamage); }
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;
};

// Stores every hit, and at its end deals `damage` percent of the store to every enemy.
class BuffReturning final : public BuffBase {
 public:
  static constexpr Code kCode = Code::DamageReturning;
  BuffReturning(float time, float damage) : BuffBase(kCode, time), damageCoefficient(damage) {}

  // Returns the damage that the bearer still takes.
  float OnDamage(float damage);

 private:
  void OnBuffAffectStart() override { Hold(State::ReturningDamage); }
  void OnBuffAffectEnd() override;

  float damageCoefficient;
  float gainReturingDamage = 0;
};

// A last stand: the bearer fights on at 1 life, stronger and invincible, and then dies.
class BuffUndying final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Undying;
  BuffUndying(float duration, float damageUp, float attackSpeedUp)
      : BuffBase(kCode, duration), damageUp(damageUp), attackSpeedUp(attackSpeedUp) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectEnd() override;

  float damageUp;
  float attackSpeedUp;
};

// Holds the Rebirth state until its first update. Reviving is the passive's work.
class BuffRebirth final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Rebirth;
  explicit BuffRebirth(float hp) : BuffBase(kCode, 0), rebirthHP(hp) {}

  float rebirthHP;

 private:
  void OnBuffAffectStart() override { Hold(State::Rebirth); }
};

}  // namespace kv
