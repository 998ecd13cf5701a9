// Effects that change a unit's numbers for a while.
#pragma once

#include <string>

#include "combat/buffs/buff_base.h"
#include "combat/combat.h"
#include "foundation/data/skill_data.h"

namespace kv {

class Transform;

// One stat modifier. Several add up, unless a preset asks to replace its own earlier casts.
class BuffChangeStatus final : public BuffBase {
 public:
  static constexpr Code kCode = Code::ChangeStatus;
  // `constant` holds unless it is 0. With `referShooterStat`, the change is `percent` of the
  // caster's value of that stat.
  BuffChangeStatus(float duration, BasisBuffDefine::Type type, float constant, float percent,
                   bool referShooterStat = false);
  BuffChangeStatus(const Data::SkillPreset& preset, int skillCode, int presetCount, int skillLevel);

  // Tells apart the unit kind, skill and preset that made the effect.
  int ChangeStatusBuffCode() const;
  bool Replaces(const BuffBase& running) const override;
  bool IsDebuff() const { return constantValue < 0 || (constantValue == 0 && percentValue < 0); }
  bool IsSlow() const { return IsDebuff() && Changes(Stat::MoveSpeed); }

  std::string effectName;

 private:
  enum class Socket { None, Top, Hitted };

  void OnBuffAffectStart() override;
  void OnBuffVisualStart() override;
  bool Changes(Stat stat) const { return buffType == BasisBuffDefine::ChangeOf(stat); }
  Transform& LookAnchor() const;

  Socket socket = Socket::Top;
  bool rotate = false;
  bool referShooterStat = false;
  BasisBuffDefine::Type buffType;
  float constantValue = 0;
  float percentValue = 0;
  int parentSkillCode = 0;
  int parentPresetCount = 0;
};

// The bearer swells, gains `maxLifeRatio` percent of maximum life, and cannot be pulled.
class BuffAwakening final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Awakening;
  BuffAwakening(float duration, float maxLifeRatio)
      : BuffBase(kCode, duration), maxLifeRatio(maxLifeRatio) {}

 private:
  void OnBuffAffectStart() override;
  void OnBuffVisualProcess() override;
  void OnBuffVisualEnd() override;

  float maxLifeRatio;
};

// The bearer takes `ratio` percent more damage.
class BuffWeakened final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Weakened;
  BuffWeakened(float duration, float ratio) : BuffBase(kCode, duration), ratio(ratio * 0.01f) {}

  float WeakenedDamage(float finalDamage) const { return finalDamage * (1 + ratio); }

  std::string effectName;

 private:
  void OnBuffAffectStart() override { Hold(State::Weakened); }
  void OnBuffVisualStart() override;

  float ratio;
};

// Raises both attack stats in the unit's own record, where upgrades are kept too.
class BuffIncreasePower final : public BuffBase {
 public:
  static constexpr Code kCode = Code::IncreasePower;
  BuffIncreasePower(float duration, float increasePercent)
      : BuffBase(kCode, duration), buffValue(increasePercent) {
    overlapped = true;
  }

 private:
  void OnBuffAffectStart() override;

  float buffValue;
};

// Changes physical damage by `damageRate` percent for each stack.
class BuffAbsorptionCapacity final : public BuffBase {
 public:
  static constexpr Code kCode = Code::AbsorptionCapacity;
  BuffAbsorptionCapacity(float duration, int stack, float damageRate)
      : BuffBase(kCode, duration),
        stackCount(stack),
        damageRate(static_cast<float>(stack) * damageRate) {}

  int StackCount() const { return stackCount; }

 private:
  void OnBuffAffectStart() override { HoldPercent(Stat::Damage, damageRate); }
  void OnBuffVisualStart() override;

  int stackCount;
  float damageRate;
};

// Base of the effects that add to one of the bearer's per-type tables. The damage pipeline reads
// neither table; to soften hits, change the DamageReduction stat.
class BuffDamageTable : public BuffBase {
 public:
  enum class Type { All, Physical, Magical, Fire, Water, Forest, Light, Darkness, Total };

 protected:
  BuffDamageTable(Code code, Combat::DamageTable Combat::*table, float duration, Type type,
                  float value)
      : BuffBase(code, duration), table(table), type(type), value(value) {
    overlapped = true;
  }

 private:
  void OnBuffAffectStart() override;

  Combat::DamageTable Combat::*table;
  Type type;
  float value;
};

class BuffDamageReduce final : public BuffDamageTable {
 public:
  static constexpr Code kCode = Code::DamageReduce;
  BuffDamageReduce(float duration, Type type, float value)
      : BuffDamageTable(kCode, &Combat::buffDamageReduce, duration, type, value) {}
};

class BuffDamageAbsorption final : public BuffDamageTable {
 public:
  static constexpr Code kCode = Code::DamageAbsorption;
  BuffDamageAbsorption(float duration, Type type, float value)
      : BuffDamageTable(kCode, &Combat::buffDamageAbsorption, duration, type, value) {}
};

// A `rate` percent chance to shrug off any crowd control.
class BuffComaResistance final : public BuffBase {
 public:
  static constexpr Code kCode = Code::ComaResistance;
  explicit BuffComaResistance(float rate) : BuffBase(kCode, kUnlimited), resistRate(rate) {}

 private:
  void OnBuffAffectStart() override;

  float resistRate;
};

class BuffComaTransitionResistance final : public BuffBase {
 public:
  static constexpr Code kCode = Code::ComaTransitionResistance;
  explicit BuffComaTransitionResistance(float rate)
      : BuffBase(kCode, kUnlimited), resistRate(rate) {}

 private:
  void OnBuffAffectStart() override;

  float resistRate;
};

enum class ActivateBuffConditionType {
  enemyMagicDamage = 0,      // Deals more to those whose magical damage is the higher.
  enemyPhysicDamage = 1,     // Deals more to those whose physical damage is the higher.
  unitHPUpper = 2,           // Two stats rise while life is above the threshold.
  unitHPLower = 3,           // Two stats rise while life is below it.
  unitHPCurrent = 4,         // Two stats rise by a share of maximum life.
  enemyHPcompareTounit = 5,  // Takes less from those with more maximum life.
  enemyFire = 6,
  enemyWater = 7,
  enemyForest = 8,
  enemyLight = 9,
  enemyDarkness = 10,
};

// A bonus of `ratio` percent under a condition. It acts on the caster, so cast it on oneself.
class BuffCondition final : public BuffBase {
 public:
  static constexpr Code kCode = Code::ConditionBuff;
  BuffCondition(ActivateBuffConditionType conditionType, Info::Status::Type stateType1,
                Info::Status::Type stateType2, float duration, float ratio, float conditionRatio)
      : BuffBase(kCode, duration),
        activeType(conditionType),
        changeStateType1(stateType1),
        changeStateType2(stateType2),
        ratio(ratio),
        conditionRatio(conditionRatio * 0.01f) {
    overlapped = true;
  }

  float OnDamage(const UnitEntity* attacker, const UnitEntity& target, float damage) const;

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void HoldBothStats(ValueType valueType, float value);

  ActivateBuffConditionType activeType;
  Stat changeStateType1;
  Stat changeStateType2;
  float ratio;
  float conditionRatio;
};

}  // namespace kv
