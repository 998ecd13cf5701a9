// A unit's fighting state: its life and mana, its effective stats, its skills and its passives.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "combat/affect.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "foundation/data/skill_data.h"
#include "foundation/model/status.h"

namespace kv {

class BuffShield;
class PassiveSkill;
class SkillBase;
class SkillNormalAttack;
class SkillSpecialAttack;
class UnitEntity;

class Combat {
 public:
  // Indexed by BuffDamageTable::Type.
  using DamageTable = std::array<float, 8>;

  // Usable after the first Reset.
  explicit Combat(UnitEntity& entity);
  ~Combat();
  Combat(const Combat&) = delete;
  Combat& operator=(const Combat&) = delete;

  // For each placing of the unit: full life, a new normal attack and new passives.
  void Reset();
  void InitWidthData();
  // Rebuilds the effective stats, keeping life at the same share of its maximum.
  void RecalculateStatus();
  void UpdateStep(float deltaTime);
  void Dispose() {}

  // A dead unit is not stepped, so its passives are told to put their looks away.
  void OnUnitDied() { DisposePassive(); }
  // After a respawn or a revival: the passives lay again the lasting effects that death removed.
  void OnUnitRevived();

  // Life and mana stay between 0 and their maximum.
  double CurrentLifePoint() const { return currentLifePoint; }
  void SetCurrentLifePoint(double value);
  double CurrentManaPoint() const { return currentManaPoint; }
  void SetCurrentManaPoint(double value);
  float CurrentLifePointMax() const { return std::max(combatStatus.Hp(), kMinLifePointMax); }
  void SetCurrentLifePointMax(float value) { combatStatus.SetHP(value, 0); }
  float CurrentManaPointMax() const { return combatStatus.Mp(); }
  void SetCurrentManaPointMax(float value) { combatStatus.SetMP(value, 0); }
  double LifeRatio() const { return currentLifePoint / CurrentLifePointMax(); }
  bool IsAtFullLife() const { return currentLifePoint == CurrentLifePointMax(); }

  // The effective stats, before the limits that the accessors below put on them.
  const Info::Status& CombatStatus() const { return combatStatus; }

  float CurrentDamage() const { return combatStatus.Damage(); }
  float CurrentMDamage() const { return combatStatus.MagicalDamage(); }
  float CurrentDamageReduce() const { return combatStatus.DamageReduce(); }
  float CurrentCritical() const { return std::min(combatStatus.Critical(), kMaxCritical); }
  float CurrentCriticalMultiplier() const { return combatStatus.CriticalMultiplier(); }
  float CurrentStunResistance() const { return std::min(combatStatus.StunResistance(), kMaxRate); }
  float CurrentKnockbackResistance() const {
    return std::min(combatStatus.KnockbackResistance(), kMaxRate);
  }
  float CurrentAirboneResistance() const {
    return std::min(combatStatus.AirboneResistance(), kMaxRate);
  }
  float CurrentComaTransImunity() const { return combatStatus.ComaTransImunity(); }
  float CurrentComaImmunity() const { return combatStatus.ComaImmunity(); }
  float CurrentHealingEfficiency() const {
    return std::min(combatStatus.HealingEfficiency(), kMaxGain);
  }
  float CurrentRegeneration() const { return std::min(combatStatus.HpRegen(), kMaxRate); }
  float CurrentStunRate() const { return std::min(combatStatus.StunRate(), kMaxRate); }
  float CurrentKnockbackRate() const { return std::min(combatStatus.KnockbackRate(), kMaxRate); }
  float CurrentAirboneRate() const { return std::min(combatStatus.AirboneRate(), kMaxRate); }
  float CurrentReflectRate() const { return std::min(combatStatus.ReflectRate(), kMaxRate); }
  float CurrentVampiric() const { return std::min(combatStatus.Vampiric(), kMaxGain); }
  float CurrentMagicalAbsorption() const {
    return std::min(combatStatus.MagicalAbsorption(), kMaxGain);
  }
  float CurrentCounter() const { return std::min(combatStatus.Counter(), kMaxRate); }
  float CurrentAccurancy() const { return std::min(combatStatus.Accurancy(), kMaxRate); }
  float CurrentDamageReduction() const {
    return std::min(combatStatus.DamageReduction(), kMaxModifier);
  }
  float CurrentDamageIncrease() const {
    return std::min(combatStatus.DamageIncrease(), kMaxModifier);
  }
  float CurrentEvade() const { return std::min(combatStatus.Evade(), kMaxModifier); }
  float CurrentPhysicalImunity() const { return combatStatus.PhysicalImunity(); }
  float CurrentMagicalImunity() const { return combatStatus.MagicalImunity(); }
  float CurrentNormalAttackImunity() const { return combatStatus.NormalAttackImunity(); }
  float CurrentOverlapDamage() const { return combatStatus.OverlapDamage(); }
  // Seconds that one swing takes.
  float CurrentAttackSpeed() const { return combatStatus.AttackSpeed(); }
  float CurrentMoveSpeed() const { return std::max(combatStatus.MoveSpeed(), kMinMoveSpeed); }
  float CurrentPenetration() const { return std::max(combatStatus.Penetration(), 0.0f); }
  float CurrentMPenetration() const { return std::max(combatStatus.MagicalPenetration(), 0.0f); }
  // A factor for cooldowns.
  float CurrentCooldown() const {
    return 1 - std::min(combatStatus.Cooldown(), kMaxCooldownCut) * 0.01f;
  }
  // The percentage by which crowd control is shortened; the stat is in tenths of a percent.
  float CurrentDisorderReduce() const {
    return std::min(combatStatus.DisorderReduce(), kMaxRate) * 0.1f;
  }

  float GetDamageByType(Affect::DamageType damageType) const {
    return damageType == Affect::DamageType::Physical ? CurrentDamage() : CurrentMDamage();
  }
  // The stronger of the two attack stats; physical on a tie.
  Affect::DamageType GetFavoriteDamage(float& damage) const;

  // A skill number below 1 is the normal attack, 1 to ActiveSkillCount() an active skill, and
  // anything above that the background skill. A skill that the unit lacks is null.
  SkillBase* GetSkill(int skillNum) const;
  int ActiveSkillCount() const { return static_cast<int>(activeSkills.size()); }
  SkillNormalAttack* NormalAttack() const { return normalAttack.get(); }
  SkillSpecialAttack* PassiveActiveSkill() const { return backGroundActiveSkill.get(); }
  // Builds the background skill, which then lasts as long as the unit.
  void SetPassiveActiveSkill(Data::SkillAttack record, int index);

  // Without a background skill, a number above the count falls back to the normal attack.
  bool TryUseSkill(int skillNum, UnitEntity* target);
  float AttackRange(int skillNum) const;
  const Data::TargetType* TargetType(int skillNum) const;
  // Active skills only.
  bool TryUseSkill(int skillNum, Vec3 position);

  bool IsNormalAttackProcessing() const;
  bool IsActiveSkillProcessing() const;
  bool IsSkillProcessing() const;
  // A skill that the unit lacks counts as complete.
  bool IsSkillComplete(int skillNum) const;
  bool IsSkillComplete() const;
  void StopSkill();
  void ResetCoolTime(int skillNum);
  float GetCoolTime(int skillNum) const;

  PassiveSkill* GetPassive(int idx) const;
  // The passives come from the skill data alone, so this is ignored.
  void SetPassive(int /*idx*/, PassiveSkill* /*skill*/) {}
  PassiveSkill* GetPassiveByType(Data::PassiveSkill::Type type) const;
  PassiveSkill* GetAppliedPassiveBuff(BuffDefine::Code code) const;
  // True if a passive averts the death.
  bool OnDyingForPassive();
  void BeAttackedForPassive();
  void DisposePassive();
  bool EnabledRebirth() const;
  bool EnabledDyingPassive() const;

  void SetShield(BuffShield* buff) { shieldBuff = buff; }
  // Lets the shield soak what it can, and returns the rest.
  float AffectShieldBuff(float damage);
  float GetBuffDamageReduce(Affect::DamageType damageType) const;
  float GetBuffDamageAbsorption(Affect::DamageType damageType) const;

  // The white flash of a unit that was just hurt.
  void SetHitEffect();
  void UpdateHitEffect(float deltaTime);
  void ClearHitEffect();
  bool IsHittedState() const { return isHittedState; }
  // A see-through unit does not flash.
  void SetTransparent(bool trans);
  bool IsTransparent() const { return isTransparent; }

  // Written by timed effects while they last.
  BuffShield* shieldBuff = nullptr;
  DamageTable buffDamageReduce{};
  DamageTable buffDamageAbsorption{};
  float buffComaResistance = 0;  // Percent chance to shrug off crowd control.
  float buffComaTransitionResistance = 0;

  // Who is owed the kill when a passive has put the death off.
  Handle<UnitEntity> pendingKiller;

 private:
  static constexpr float kMinLifePointMax = 1;
  static constexpr float kMinMoveSpeed = 0.2f;
  static constexpr float kMaxCooldownCut = 40;
  static constexpr float kMaxCritical = 100;
  static constexpr float kMaxModifier = 500;
  static constexpr float kMaxRate = 1000;
  static constexpr float kMaxGain = 10000;

  void BuildSkills(const Data::Skill& skillInfo);
  void BuildPassives(const Data::Skill& skillInfo);
  SkillBase* GetSkillOrNormalAttack(int skillNum) const;
  template <class Test>
  PassiveSkill* FindPassive(Test test) const;
  void UpdateRegeneration(float deltaTime);

  UnitEntity& unitEntity;
  double currentLifePoint = 0;
  double currentManaPoint = 0;
  float regenerationTime = 0;
  float hitEffectTime = 0;
  bool isHittedState = false;
  bool isTransparent = false;

  Info::Status combatStatus;
  Info::Status passiveStatus;
  std::shared_ptr<Info::Status> originalStatus;  // The unit record's own block.

  // Skills and passives are shared because missiles and timed effects watch them weakly.
  std::shared_ptr<SkillNormalAttack> normalAttack;
  std::vector<std::shared_ptr<SkillSpecialAttack>> activeSkills;
  std::unique_ptr<const Data::SkillAttack> backGroundRecord;
  std::shared_ptr<SkillSpecialAttack> backGroundActiveSkill;
  std::array<std::shared_ptr<PassiveSkill>, 2> passiveSkills;
};

}  // namespace kv
