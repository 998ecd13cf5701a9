// The kinds of entry in a unit's basic state: control states and stat changes.
#pragma once

#include "foundation/model/status.h"

namespace kv::BasisBuffDefine {

enum class Type {
  Invalid = -1,

  // Control states, each with a counter of its own.
  Stunned = 0,
  Invincible = 1,
  Immune = 2,
  ReflectDamage = 3,
  ReduceDamage = 4,
  Hide = 5,
  Sign = 6,
  Aggro = 7,
  Rebirth = 8,
  Overlap = 9,
  Weakened = 10,
  Silence = 11,
  PropertyImmune = 12,
  Evade = 13,
  Counter = 14,
  Purify = 15,
  Blitz = 16,
  GravityField = 17,
  Poisoning = 18,
  Targeting = 19,
  PropertyImprove = 20,
  GainSP = 21,
  ReturningDamage = 22,
  MaxControlCount = 23,  // As an entry it changes nothing.

  // Stat changes. Type T reaches stat number T - MaxControlCount, which for most of them is not
  // the stat in the name: to change a given stat, use ChangeOf.
  ChangeLifePoint = 24,
  ChangePhysicalDamage = 25,
  ChangeMagicalDamage = 26,
  ChangePhysicalResistance = 27,
  ChangeMagicalResistance = 28,
  ChangeAttackSpeed = 29,
  ChangeMoveSpeed = 30,
  ChangePenetration = 31,
  ChangeMagicPenetration = 32,
  ChangeCritical = 33,
  ChangeCriticalMultiplier = 34,
  ChangeCounter = 35,
  ChangeAccuracyRates = 36,
  ChangeStunRate = 37,
  ChangeKnockbackRate = 38,
  ChangeAirboneRate = 39,
  ChangeReflectRates = 40,
  ChangeVampiric = 41,
  ChangeMagicalAbsorption = 42,
  ChangeAngerProduce = 43,
  ChangeCooldown = 44,
  ChangeElementalCoolDown = 45,
  ChangeDamageReduction = 46,
  ChangeEvade = 47,
  ChangeComaImmunity = 48,
  ChangeComaReduction = 49,
  ChangeStunResistance = 50,
  ChangeKnockbackResistance = 51,
  ChangeAirboneResistance = 52,
  ChangeComaTransImunity = 53,
  ChangeHealingEfficiency = 54,
  ChangeRegeneration = 55,
  ChangeSynastryAttack = 56,
  ChangeSynastryDefence = 57,
  ChangeSynastryImunity = 58,
  ChangePhysicalImunity = 59,
  ChangeMagicalImunity = 60,
  ChangeNormalAttackImunity = 61,
  ChangeFireIncrease = 62,
  ChangeWaterIncrease = 63,
  ChangeForestIncrease = 64,
  ChangeLightIncrease = 65,
  ChangeDarknessIncrease = 66,
  ChangeFireResistance = 67,
  ChangeWaterResistance = 68,
  ChangeForestResistance = 69,
  ChangeLightResistance = 70,
  ChangeDarknessResistance = 71,
  ChangeDamageIncrease = 72,
  ChangeOverlapDamage = 73,
  ChangeSkillDamage = 74,
  ChangeConfusion = 75,
};

// Only AddConstant and AddPercent change a stat.
enum class ValueType {
  Invalid = -1,
  OnOff = 0,
  AddConstant = 1,
  AddPercent = 2,
  StaticAbility = 3,
  StaticConstant = 4,
  StaticPercent = 5,
  DeterminedCalculation = 6,
};

constexpr int kControlCount = static_cast<int>(Type::MaxControlCount);

// The entry type that changes `stat`. A number that names no stat gives one that changes nothing.
constexpr Type ChangeOf(Info::Status::Type stat) {
  const bool isStat = stat > Info::Status::Type::None && stat < Info::Status::Type::Max;
  return static_cast<Type>(kControlCount + (isStat ? static_cast<int>(stat) : 0));
}
constexpr Type ChangeOf(int statNumber) {
  return ChangeOf(static_cast<Info::Status::Type>(statNumber));
}

// The stat that a stat-change entry reaches.
constexpr Info::Status::Type StatOf(Type type) {
  return static_cast<Info::Status::Type>(static_cast<int>(type) - kControlCount);
}

}  // namespace kv::BasisBuffDefine
