// Taunts, marks, and effects tied to a unit's attacks.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "combat/buffs/buff_base.h"

namespace kv {

// A taunt. The bearer cannot start a healing skill.
class BuffAggro final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Aggro;
  BuffAggro(float duration, UnitEntity* target);

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualStart() override;

  Handle<UnitEntity> aggroTarget;
};

// Keeps the enemies around the bearer taunted.
class BuffMakeAggro final : public BuffBase {
 public:
  static constexpr Code kCode = Code::MakeAggro;
  BuffMakeAggro(float duration, float range) : BuffBase(kCode, duration), aggroRange(range) {}

 private:
  void OnBuffAffectProcess(float deltaTime) override;

  float aggroRange;
  int count = 0;
};

class BuffMarking final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Marking;
  enum class Type {
    MarkOfAssassin = 0,  // The marker's next hit is critical.
    TargetMark = 1,      // Calls the bearer's enemies onto it.
    TargetMark_AdditionalDamange = 2,
    TargetMark_TargetSkill = 3,
    TargetMark_Condition = 4,
  };

  BuffMarking(float duration, Type type) : BuffBase(kCode, duration), type(type) {}

  // Whether `id` is the marker's instance id.
  bool CheckBuff(int id) const { return id == shooterInstance; }

  const Type type;
  std::string effectName;
  int userdata = 0;
  int userdata1 = 0;

 private:
  void OnBuffAffectStart() override;
  void OnBuffVisualStart() override;

  int shooterInstance = -1;
};

// The bearer takes `ratio` percent more from the caster for each of its repeated hits.
class BuffOverlapDamage final : public BuffBase {
 public:
  static constexpr Code kCode = Code::OverlapDamage;
  BuffOverlapDamage(float ratio, int maximum)
      : BuffBase(kCode, kUnlimited), damageRatio(ratio * 0.01f), maixmumCount(maximum) {
    overlapped = true;
  }

  int Count() const { return count; }
  void SetCount(int value) { count = std::min(maixmumCount, value); }
  float IncreaseDamage(float damageOrigin) const {
    return damageOrigin + damageOrigin * damageRatio * static_cast<float>(count);
  }

 private:
  void OnBuffAffectStart() override { Hold(State::Overlap); }

  float damageRatio;
  int maixmumCount;
  int count = 0;
};

// Two heroes' signature: the hits of one stun for `v1` seconds, the swings of the other heal `v1`.
class BuffNormalAttackEffect final : public BuffBase {
 public:
  static constexpr Code kCode = Code::NormalAttackEffect;
  BuffNormalAttackEffect(float duration, float v1, float /*v2*/)
      : BuffBase(kCode, duration), value1(v1) {}

  void OnNormalAttack();
  void OnNormalAttackHit(UnitEntity& target, float finalDamage);

 private:
  void OnBuffAffectStart() override;

  float value1;
};

// The bearer's normal attack fires this projectile, where named, and splashes over `radius`.
class BuffImproveNormalAttack final : public BuffBase {
 public:
  static constexpr Code kCode = Code::ImproveNormalAttack;
  BuffImproveNormalAttack(float duration, std::string projectileName, std::string hitEffect,
                          float radius)
      : BuffBase(kCode, duration),
        projectileName(std::move(projectileName)),
        hitEffect(std::move(hitEffect)),
        radius(radius) {}

  const std::string projectileName;
  const std::string hitEffect;
  const float radius;

 private:
  void OnBuffAffectStart() override;
};

// Skills cost neither mana nor rage, and hits have no affinity, so the rest change no fight.

class BuffGainSP final : public BuffBase {
 public:
  static constexpr Code kCode = Code::GainSP;
  BuffGainSP(float time, float value, float delay, std::string startEffect = {})
      : BuffBase(kCode, time),
        gainValue(value),
        delay(delay),
        startEffect(std::move(startEffect)) {}

  void OnCritialDamage();

  float gainValue;
  float delay;
  float spendSP = 0;
  float delayTimer = 0;

 private:
  void OnBuffAffectStart() override { Hold(State::GainSP); }
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;

  std::string startEffect;
};

class BuffRage final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Rage;
  explicit BuffRage(float incRage) : BuffBase(kCode, kUnlimited), rageValue(incRage) {}

  // Runs at each start of the bearer's first two skills.
  void CbStartSkill() {}

  float rageValue;

 private:
  void OnBuffAffectStart() override;
};

class BuffAddRage final : public BuffBase {
 public:
  static constexpr Code kCode = Code::AddRage;
  BuffAddRage(float duration, float addRage) : BuffBase(kCode, duration), buffValue(addRage) {}

  float buffValue;
  int excuteTime = 0;

 private:
  void OnBuffAffectProcess(float /*deltaTime*/) override { CountsSecond(excuteTime); }
};

class BuffSynastryAttack final : public BuffBase {
 public:
  BuffSynastryAttack(float duration, float buffValue)
      : BuffBase(Code::Invalid, duration), buffValue(buffValue) {}

  float buffValue;
};

class BuffSynastryDefence final : public BuffBase {
 public:
  BuffSynastryDefence(float duration, float buffValue)
      : BuffBase(Code::Invalid, duration), buffValue(buffValue) {}

  float buffValue;
};

}  // namespace kv
