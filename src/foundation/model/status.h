// A unit's stat block: a flat value and a percentage bonus for each kind of stat.
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace kv::Info {

// Holds two parallel arrays with one slot per stat and works out effective values on each read, so
// a change to either array shows in the next read. Scaled serves every stat but attack speed: the
// flat value times one plus the percentage. Attack speed has its own path, since its flat value is
// an interval that a bonus shortens; AttackSpeed() clamps both the bonus and the result. The named
// getters and setters fix the Type at compile time, while operator[] takes any number and so
// checks it first.
class Status {
 public:
  // The skill data refers to these by number.
  enum class Type {
    // Has index 0, which is below kCount, so IsStat accepts it and it owns a slot like the others.
    None = 0,
    HP = 1,
    HPRegen = 2,
    MP = 3,
    MPRegen = 4,
    Damage = 5,
    SkillDamage = 6,
    Defense = 7,
    NoUse = 8,
    // The one stat where a smaller flat value gives a larger effective one.
    AttackSpeed = 9,
    MoveSpeed = 10,
    Range = 11,
    Penetration = 12,
    M_Penetration = 13,
    CriticalRates = 14,
    CriticalMultiplier = 15,
    CounterRates = 16,
    AccuracyRates = 17,
    StunRates = 18,
    KnockbackRates = 19,
    AirboneRates = 20,
    ReflectRates = 21,
    Vampiric = 22,
    MagicalAbsorption = 23,
    SkillCooldown = 24,
    DamageReduction = 25,
    EvasionRates = 26,
    ComaImmunity = 27,
    ComaReduction = 28,
    StunResistance = 29,
    KnockbackResistance = 30,
    AirboneResistance = 31,
    ComaTransImunity = 32,
    HealingEfficiency = 33,
    PhysicalImunity = 34,
    MagicalImunity = 35,
    NormalAttackImunity = 36,
    DamageIncrease = 37,
    OverlapDamage = 38,
    // Sizes both arrays, so a new stat needs a number below it. DPS sits right behind: if Max rose
    // above 40, IsStat would start to accept DPS.
    Max = 39,  // The number of stats.
    // Lies past the last slot, so IsStat refuses it and operator[] gives 0 for it.
    DPS = 40,  // For display only.
  };
  // Valid indexes run from 0 to 38.
  static constexpr size_t kCount = static_cast<size_t>(Type::Max);

  // Indexed by Type. AttackSpeed's flat value is the seconds between two attacks.
  std::array<float, kCount> constant{};
  // A new block is all zeros, yet its attack speed does not read as 0: the interval 0 is raised to
  // 0.1 s, which operator[] turns into 10 attacks per second.
  std::array<float, kCount> percent{};  // 10 means +10 %.

  // The effective value; for AttackSpeed, attacks per second. A type that is no stat reads as 0
  // here and is ignored by every change.
  float operator[](Type type) const {
    // Has to come before the reads below, because Scaled indexes the arrays without a check and 40
    // would lie outside them.
    if (!IsStat(type)) return 0;
    // The division cannot meet a zero interval, since AttackSpeed() clamps to at least 0.1. Flat 1
    // with +25 % is 0.8 s, so 1.25 attacks per second.
    return type == Type::AttackSpeed ? 1 / AttackSpeed() : Scaled(type);
  }
  // For AttackSpeed this is attacks per second, the inverse of what AttackSpeed() returns.
  float Item(Type type) const { return (*this)[type]; }

  // Seconds between two normal attacks.
  float AttackSpeed() const {
    const size_t index = Index(Type::AttackSpeed);
    // Clamped before it is used as a divisor: at -100 the divisor would be 0 and below that
    // negative. At -99 it is 0.01, and at 200 it is 3, so a bonus cuts the interval to a third at
    // most.
    const float bonus = std::clamp(percent[index], kMinSpeedBonus, kMaxSpeedBonus);
    // Flat 1.2 with +50 % gives 1.2 / 1.5 = 0.8 s. Flat 1.2 with -99 % gives 120 s, which is cut
    // to 10.
    return std::clamp(constant[index] / (1 + bonus * 0.01f), kMinInterval, kMaxInterval);
  }

  // Nothing is clamped in the getters that use Scaled: a percentage below -100 turns a positive
  // flat value negative, and a flat 0 stays 0 whatever its percentage.
  float Hp() const { return Scaled(Type::HP); }
  float Mp() const { return Scaled(Type::MP); }
  float HpRegen() const { return Scaled(Type::HPRegen); }
  float MpRegen() const { return Scaled(Type::MPRegen); }
  float Damage() const { return Scaled(Type::Damage); }
  // Some names differ from the Type behind them: SkillDamage here, Defense for DamageReduce,
  // ComaReduction for DisorderReduce. The setters use the same pairs.
  float MagicalDamage() const { return Scaled(Type::SkillDamage); }
  // Not to be confused with DamageReduction(), which reads a different slot.
  float DamageReduce() const { return Scaled(Type::Defense); }
  float Critical() const { return Scaled(Type::CriticalRates); }
  float CriticalMultiplier() const { return Scaled(Type::CriticalMultiplier); }
  float MoveSpeed() const { return Scaled(Type::MoveSpeed); }
  // Has no named setter; a change goes through the functions that take a Type.
  float Range() const { return Scaled(Type::Range); }
  float Cooldown() const { return Scaled(Type::SkillCooldown); }
  float DisorderReduce() const { return Scaled(Type::ComaReduction); }
  float StunResistance() const { return Scaled(Type::StunResistance); }
  float KnockbackResistance() const { return Scaled(Type::KnockbackResistance); }
  float AirboneResistance() const { return Scaled(Type::AirboneResistance); }
  float ComaTransImunity() const { return Scaled(Type::ComaTransImunity); }
  float Penetration() const { return Scaled(Type::Penetration); }
  float MagicalPenetration() const { return Scaled(Type::M_Penetration); }
  float ComaImmunity() const { return Scaled(Type::ComaImmunity); }
  float HealingEfficiency() const { return Scaled(Type::HealingEfficiency); }
  float StunRate() const { return Scaled(Type::StunRates); }
  float KnockbackRate() const { return Scaled(Type::KnockbackRates); }
  float AirboneRate() const { return Scaled(Type::AirboneRates); }
  float ReflectRate() const { return Scaled(Type::ReflectRates); }
  float Vampiric() const { return Scaled(Type::Vampiric); }
  float MagicalAbsorption() const { return Scaled(Type::MagicalAbsorption); }
  float Counter() const { return Scaled(Type::CounterRates); }
  float Accurancy() const { return Scaled(Type::AccuracyRates); }
  float DamageReduction() const { return Scaled(Type::DamageReduction); }
  float DamageIncrease() const { return Scaled(Type::DamageIncrease); }
  float Evade() const { return Scaled(Type::EvasionRates); }
  float PhysicalImunity() const { return Scaled(Type::PhysicalImunity); }
  float MagicalImunity() const { return Scaled(Type::MagicalImunity); }
  float NormalAttackImunity() const { return Scaled(Type::NormalAttackImunity); }
  float OverlapDamage() const { return Scaled(Type::OverlapDamage); }

  // `c` is the flat value and `p` the percentage.
  void Set(Type type, float c, float p);
  void SetHP(float c, float p) { Set(Type::HP, c, p); }
  void SetMP(float c, float p) { Set(Type::MP, c, p); }
  void SetHPRegen(float c, float p) { Set(Type::HPRegen, c, p); }
  void SetMPRegen(float c, float p) { Set(Type::MPRegen, c, p); }
  void SetDamage(float c, float p) { Set(Type::Damage, c, p); }
  void SetMagicalDamage(float c, float p) { Set(Type::SkillDamage, c, p); }
  void SetDamageReduce(float c, float p) { Set(Type::Defense, c, p); }
  void SetCritical(float c, float p) { Set(Type::CriticalRates, c, p); }
  void SetCriticalMultiplier(float c, float p) { Set(Type::CriticalMultiplier, c, p); }
  // `c` is in seconds, so 2 with no bonus reads as 2 from AttackSpeed() but as 0.5 from
  // operator[].
  void SetAttackSpeed(float c, float p) { Set(Type::AttackSpeed, c, p); }
  void SetMoveSpeed(float c, float p) { Set(Type::MoveSpeed, c, p); }
  void SetCooldown(float c, float p) { Set(Type::SkillCooldown, c, p); }
  void SetDisorderReduce(float c, float p) { Set(Type::ComaReduction, c, p); }
  void SetStunResistance(float c, float p) { Set(Type::StunResistance, c, p); }
  void SetKnockbackResistance(float c, float p) { Set(Type::KnockbackResistance, c, p); }
  void SetAirboneResistance(float c, float p) { Set(Type::AirboneResistance, c, p); }
  void SetComaTransImunity(float c, float p) { Set(Type::ComaTransImunity, c, p); }
  void SetPenetration(float c, float p) { Set(Type::Penetration, c, p); }
  void SetMagicalPenetration(float c, float p) { Set(Type::M_Penetration, c, p); }
  void SetComaImmunity(float c, float p) { Set(Type::ComaImmunity, c, p); }
  void SetHealingEfficiency(float c, float p) { Set(Type::HealingEfficiency, c, p); }
  void SetStunRate(float c, float p) { Set(Type::StunRates, c, p); }
  void SetKnockbackRate(float c, float p) { Set(Type::KnockbackRates, c, p); }
  void SetAirboneRate(float c, float p) { Set(Type::AirboneRates, c, p); }
  void SetReflectRate(float c, float p) { Set(Type::ReflectRates, c, p); }
  void SetVampiric(float c, float p) { Set(Type::Vampiric, c, p); }
  void SetMagicalAbsorption(float c, float p) { Set(Type::MagicalAbsorption, c, p); }
  void SetCounter(float c, float p) { Set(Type::CounterRates, c, p); }
  void SetAccurancy(float c, float p) { Set(Type::AccuracyRates, c, p); }
  void SetDamageReduction(float c, float p) { Set(Type::DamageReduction, c, p); }
  void SetDamageIncrease(float c, float p) { Set(Type::DamageIncrease, c, p); }
  void SetEvade(float c, float p) { Set(Type::EvasionRates, c, p); }
  void SetPhysicalImunity(float c, float p) { Set(Type::PhysicalImunity, c, p); }
  void SetMagicalImunity(float c, float p) { Set(Type::MagicalImunity, c, p); }
  void SetNormalAttackImunity(float c, float p) { Set(Type::NormalAttackImunity, c, p); }
  void SetOverlapDamage(float c, float p) { Set(Type::OverlapDamage, c, p); }

  // Overwrites this object in place, so everyone who shares the block through a pointer sees it
  // cleared.
  void Clear() { *this = Status(); }
  // The arrays lie inside the object, so the copy is complete and later changes to either block
  // leave the other alone.
  Status Clone() const { return *this; }

  void Add(const Status& status);
  void Add(Type type, float c, float p = 0);
  // An item's bonus is flat, except that attack speed takes a percentage.
  void AddItem(Type type, float value);
  // A buff's bonus is flat, except that life, mana, damage and defence take a percentage.
  void AddBuff(Type type, float value);

  Status operator+(const Status& other) const;
  Status operator-(const Status& other) const;
  Status operator*(float rate) const;

  static std::string GetString(Type type, float value, bool isItem);
  std::string GetString(Type type) const;
  // GetString in colour tags, highlighted where this block exceeds `originStatus`.
  std::string ValueForAbility(Type type, const Status& originStatus) const;
  // One line for each stat with a positive value or bonus.
  std::string ToString() const;

 private:
  static constexpr float kMinSpeedBonus = -99;
  static constexpr float kMaxSpeedBonus = 200;
  static constexpr float kMinInterval = 0.1f;
  static constexpr float kMaxInterval = 10;

  static constexpr size_t Index(Type type) { return static_cast<size_t>(type); }
  // Index converts to size_t, so a negative number cast to Type becomes huge and fails this one
  // comparison too.
  static constexpr bool IsStat(Type type) { return Index(type) < kCount; }
  // Flat 200 with 10 % gives 200 * 1.1 = 220. The index is not checked, so the caller must pass a
  // type below Max.
  float Scaled(Type type) const { return constant[Index(type)] * (1 + percent[Index(type)] / 100); }
};

}  // namespace kv::Info
