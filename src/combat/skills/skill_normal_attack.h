// A unit's plain attack: each swing draws one of the unit's attack entries and plays its triggers.
#pragma once

#include <string_view>
#include <vector>

#include "battle/presentation/effects/effect_wrapper.h"
#include "combat/affect.h"
#include "combat/skills/skill_base.h"
#include "foundation/data/skill_data.h"

namespace kv {

class MissileObject;

class SkillNormalAttack final : public SkillBase {
 public:
  // How far the swing's clip has come.
  enum class Step { Start, Playing, Over };

  using SkillBase::InitWithData;
  // The list must hold at least one entry, and outlive the skill.
  void InitWithData(const std::vector<Data::NormalAttack>& infoList);

  // The first entry's range, whichever entry is drawn.
  float AttackRange() const override;
  const Data::TargetType* TargetType() const override;
  void SetIsSkillProcessing(bool processing) override;
  bool StartSkillProcessing() override;
  void SkillProcessing(float frameTime) override;
  void StopSkill() override;

  void ResetCombo() { aniIndex = 0; }
  void SetImprove(bool set) { isImprove = set; }
  // The type of the first entry's first hit trigger, 0 when it has none.
  int GetHitType() const;
  // The bonus that the owner's passive names for an empowered hit.
  float GetThreeHitDamage() const;
  void SetStep(Step newStep);
  // Counts this frame into the current step, and tells whether the step has lasted `waitTime`.
  bool WaitStep(float waitTime);

  int aniIndex = 0;           // The entry of the current swing.
  int rapidShotCount = 0;     // Swings still owed by the rapid-shot passive.
  bool isThreeHit = false;    // The next hit is a forced critical.
  bool isDash = false;        // Hits are scaled by the dash passive.
  bool isImprove = false;     // Shots take their look and splash from BuffImproveNormalAttack.
  HookList<> cbNormalAttack;  // Each swing but a rapid follow-up.
  HookList<UnitEntity&, float> cbNormalAttackHit;  // Each victim, with the damage it took.

 private:
  // What a projectile remembers of its swing, which may be long over when it lands.
  struct Shot {
    Affect::DamageType damageType;
    int hitCount;
  };

  // One hit, before the victim's defences.
  struct Blow {
    float damage;
    Affect::DamageType type;
    Affect::AdditionalOption option;
  };

  void FitToInterval();
  void FindVariation();
  bool IsForOtherGrade(std::string_view effectName) const;
  void UpdateAnimation();
  void UpdateEffectTrigger();
  void UpdateSoundTrigger();
  void UpdateHitTrigger();
  void UpdateProjectileTrigger();
  void CompleteSwing();
  bool CheckRapidShot();

  float DashRate() const;
  Affect::AdditionalOption TakeHitOption();
  void ApplyHitTrigger(const Data::HitTrigger& hit, UnitEntity& aimed);
  void Fire(const Data::ProjectileTrigger& trigger, UnitEntity& aimed);
  void CloseToTarget(MissileObject& missile, Shot shot);
  void LandShot(const MissileObject& missile, Shot shot, UnitEntity& struck);
  void Splash(const UnitEntity& aimed, Vec3 center, float radius, Blow blow);
  float Hit(UnitEntity& victim, Blow blow);
  void OnNormalAttackOption(UnitEntity& curTarget, float finalDamage);
  void StealLife(UnitEntity& victim, float finalDamage);
  void StackDamage(UnitEntity& victim);

  const std::vector<Data::NormalAttack>* normalAttackInfoList = nullptr;
  const Data::NormalAttack* normalAttackInfo = nullptr;
  size_t effectIndex = 0;
  size_t soundIndex = 0;
  size_t hitIndex = 0;
  size_t projectileIndex = 0;
  float deltaTime = 0;  // Of the current frame.
  Step step = Step::Start;
  float stepTime = 0;
  float animFactor = 1;  // The clip's speed, and the time scale of the effect triggers.
  float factor = 1;      // The time scale of the other triggers.
  int totalHitCount = 0;
  bool isLongTermAttack = false;
  std::string_view variationEffectName;
  EffectHandle lastEffect;
};

}  // namespace kv
