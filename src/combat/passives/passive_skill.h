// One passive skill of a unit, run from its record in the skill data.
//
// The record's type says when the passive acts (once, on attacks, on a charge, at death) and its
// buff code what it then does. A passive lasts from one placing of its unit to the next, so a
// hero's spent uses stay spent through a respawn.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/presentation/effects/effect_wrapper.h"
#include "foundation/data/skill_data.h"

namespace kv {

class BuffBase;
class UnitEntity;

class PassiveSkill : public std::enable_shared_from_this<PassiveSkill> {
 public:
  using Type = Data::PassiveSkill::Type;

  // `value`, when above 0, replaces a stat change's amount or a revival's percentage. The unit's
  // skills must be built first, as the passive may hook into them.
  PassiveSkill(const Data::PassiveSkill& info, int level, UnitEntity& entity, float value);
  PassiveSkill(const PassiveSkill&) = delete;
  PassiveSkill& operator=(const PassiveSkill&) = delete;

  void UpdateStep(float deltaTime);

  void OnNormalAttack();
  void OnNormalAttackHit(UnitEntity& target, float finalDamage);
  void OnSkillEffect();
  void BeAttack();
  // True averts the death.
  bool OnDying();

  // True while a charge is ready to strengthen the next skill.
  bool IsAmplifiedSkill() const { return info.type == Type::AmplifiedSkill && accuCount > 0; }
  void UseAplifiedSkill() { UseCharge(); }
  float ApplyAplifiedSkillDamage(UnitEntity* shooter, UnitEntity& victim, float damage) const;

  // Has the lasting effects laid again at the next step.
  void RestartPassiveBuff();
  void ResetPassiveCoolTime() { remainCoolDown = coolDown; }
  bool StartRushPassive() { return SpendUse(); }
  // Puts the charged look away.
  void Dispose() { DisposeChargedLook(0); }
  // For a passive that is being replaced: also takes its hooks off the unit's skills.
  void Retire();

  bool CheckBeAttacked() const { return checkBeAttacked; }
  BuffDefine::Code AppliedBuff() const { return info.buffCode; }
  int Level() const { return level; }
  void SetProbability(float value) { probability = value; }
  bool EnabledRebirth() const;
  bool EnabledDyingPassive() const;

  // A row of the record's values: its first entry, grown by its second for each level above 1.
  float Scaled(size_t row) const;
  // The living ones, in list order.
  std::vector<UnitEntity*> GetInRangedEnemyList(float range) const;
  static int SortByCurrentHP(const UnitEntity& x, const UnitEntity& y);

  const Data::PassiveSkill& info;

 private:
  using Code = BuffDefine::Code;

  float Value(size_t row, size_t column) const { return info.SharedValue(row, column); }
  int WholeValue(size_t row, size_t column) const;
  bool RollsProbability() const;
  bool ApplyTo(UnitEntity& unit, std::shared_ptr<BuffBase> effect) const;
  static float Strike(UnitEntity* shooter, UnitEntity& victim, float damage);

  void SetUp();
  void HookNormalAttack(bool swingsToo);
  void HookActiveSkills();
  template <class Hooks, class Handler>
  void Hook(Hooks& hooks, Handler handler);
  void BuildBackgroundSkill();

  void ApplyLastingEffects();
  std::shared_ptr<BuffBase> MakeLastingEffect() const;
  std::shared_ptr<BuffBase> MakeOnHitEffect() const;
  void UpdateDelayedPower(float deltaTime);
  void UpdateCheckHP();
  void UpdateAbsorptionCapacity(UnitEntity& entity, float damage, float duration, int maxStack);

  bool SpendUse();
  bool StartSelfDestruct();
  void Revive();

  // Charges; see passive_charges.cpp.
  void StartCharging(float seconds, int maxCharges);
  void UpdateCoolDown(float deltaTime);
  void UseCharge();
  void UpdateChargingPassive(float deltaTime);
  bool Pulses(float deltaTime, float period);
  void RaiseForceShield();
  void RaiseBlitz();
  void CaptureWeakestEnemy();
  void StrikeFirstEnemy();
  void ShowChargedLook(std::string_view name, Transform& anchor);
  void DisposeChargedLook(float delay);

  UnitEntity& unitEntity;
  int level;
  float fixedValue;
  bool applyingBuff = false;  // The lasting effects are laid, or the first delay is over.
  float probability = 0;      // Percent.
  int necessaryCount = 0;     // Swings before an attack hook fires.
  int accuCount = 0;          // Swings so far, or charges or uses left.
  int accuCountMax = 0;
  float remainCoolDown = 0;
  float coolDown = 0;   // Seconds per charge.
  float delayTime = 0;  // Toward the next look for a victim.
  bool checkBeAttacked = false;
  bool isShowingCharge = false;
  EffectHandle overchargeEffect;
  std::vector<std::function<void()>> unhookList;
};

}  // namespace kv
