// An active skill: plays one Data::SkillAttack, its clip, its triggers and its presets in order.
// What each preset does is in presets/; the collecting and hitting that they share is here.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/presentation/effects/effect_wrapper.h"
#include "combat/affect.h"
#include "combat/missiles/missile_object.h"
#include "combat/skills/skill_base.h"
#include "engine/core/routine.h"
#include "foundation/data/skill_data.h"

namespace kv {

class GameObject;
class PresetAction;

class SkillSpecialAttack : public SkillBase, public MissileEntityCollectorListener {
 public:
  using Preset = Data::SkillPreset;
  using Units = std::vector<UnitEntity*>;

  // A preset's `targetType`.
  enum Whom { kAllies = 1, kEnemies = 2, kCaster = 3, kSummons = 4 };

  // An amount of damage and its kind.
  struct Damage {
    float amount = 0;
    Affect::DamageType type = Affect::DamageType::Physical;
  };

  // The run (skill_special_attack.cpp).

  void InitWithData(const Data::SkillAttack& info, int index) override;
  const Data::SkillAttack& SkillInfo() const { return *skillInfo; }
  float AttackRange() const override;
  const Data::TargetType* TargetType() const override;
  bool CustomConditionCheck() const override;
  // Out of range, the player's hero is sent after its target and tries again on arrival.
  bool StartSkillProcessing() override;
  void OnSkillRange() { StartSkillProcessing(); }
  void SkillProcessing(float deltaTime) override;
  void StopSkill() override;
  // Whether the last preset was a TargetSummon whose summons are gone.
  bool CheckPreset() const;
  Vec3 GetLookAtPoint() const;

  // Values, grown by the skill's level.

  float GetSharedValueByLevel(const Preset& preset, size_t row) const;
  Damage GetSharedDamageByLevel(const Preset& preset, size_t row) const;
  // Draws from the generator, even when the preset gives no range.
  virtual float GetCoefficient(const Preset& preset) const;
  // The caster's damage stat times one draw of the coefficient.
  Damage DrawDamage(const Preset& preset) const;
  int IndexOf(const Preset& preset) const;

  // Collecting and hitting (skill_targeting.cpp). Every collection is a list of its own, so a
  // missile that lands never disturbs the preset that is running.

  Units CollectingTargetUnits(const Preset& preset, UnitEntity* hitTarget) const;
  Units CollectingTargetUnits(const Preset& preset, UnitEntity* hitTarget, float radius) const;
  Units CollectingAreaUnit(const Preset& preset, const UnitEntity* hitTarget) const;
  // `degree` is the half-angle of a fan that opens from the caster; 0 is the whole circle.
  bool CheckUnitInBound(const UnitEntity& unit, Vec3 center, float range, float degree) const;
  // The unit vector from the caster to `unit`, or its facing when it stands in for the target.
  Vec3 AimAt(const UnitEntity* unit) const;
  static bool HasUnitsBuff(const Units& units);

  // The common hit: damages, marks and affects all that the preset collects, and returns them.
  Units SetNormalHit(const Preset& preset, UnitEntity* hitTarget);
  // Damage that the caster's AmplifiedSkill passive may raise.
  float ApplyDamge(UnitEntity& victim, Damage damage,
                   Affect::AdditionalOption option = Affect::AdditionalOption::None);
  // Damage that is never amplified.
  float ApplyPlainDamage(UnitEntity& victim, Damage damage,
                         Affect::AdditionalOption option = Affect::AdditionalOption::None);
  void UseAmplifiedSkill();
  void PlayCustomAnimation(const Preset& preset);

  bool CheckCollectableCondition(UnitEntity& unit) override;
  void UnitCollectorHasChanged(MissileEntityCollector& collector) override;

  // Puts the preset's timed effect, if it has one, on the unit (preset_buffs.cpp).
  void SetBuffAffect(const Preset& preset, UnitEntity& hitTarget);
  // The same on all that the preset collects around the unit or, if not collecting, on it alone.
  void SetBuffAffect(const Preset& preset, UnitEntity* hitTarget, bool isCollecting);

  // What presets leave for one another.

  // Hides the unit's model until a reveal or until the run is stopped.
  void HideUnit(UnitEntity& unit);
  void RevealUnits();

  HookList<> cbSkillEffect;             // Called at the start of each run.
  bool teleportAnimation = true;        // Clear while a leading Teleport holds the cast clip back.
  std::optional<Vec3> lastTeleportPos;  // Where this run last teleported from.
  std::vector<MissileHandle> trapList;  // The traps of the last SplashTrap.
  bool isCastingEffect = false;
  Handle<GameObject> castingEffect;  // Shown over the caster for a second, if `isCastingEffect`.

 private:
  friend class PresetAction;

  bool LeadsWithTeleport() const;
  void WarmEffectPool(const Preset& preset) const;
  bool CheckTarget();
  void ResetRun();
  void Cast();
  bool UpdateEffectTriggers();
  bool UpdateSoundTrigger();
  void UpdatePreset(float deltaTime);
  Routine CastingMsg();
  static void DamageCallback(float /*damage*/, bool /*critical*/, int /*synastry*/) {}

  void ShowHit(const Preset& preset, UnitEntity& victim, const UnitEntity* hitTarget);

  const Data::SkillAttack* skillInfo = nullptr;
  size_t effectIndex = 0;
  size_t soundIndex = 0;
  size_t presetIndex = 0;
  Data::SkillPresetType presetType = Data::SkillPresetType::Buff;
  std::shared_ptr<PresetAction> action;  // The current preset, once its time has come.
  bool playAnimation = false;
  bool isHealSkill = false;
  std::vector<EffectHandle> activeEffectList;
  std::vector<Handle<UnitEntity>> invisibleUnitList;
  double latestPlayEffectTime = 0;
  double latestPlaySoundTime = 0;
};

// A skill that always deals its lowest coefficient.
class SkillGuardianSpecial final : public SkillSpecialAttack {
 public:
  float GetCoefficient(const Preset& preset) const override { return preset.Coefficient(0); }
};

}  // namespace kv
