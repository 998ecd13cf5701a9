// The presets that strike from where the caster stands.
#pragma once

#include "combat/skills/presets/preset_action.h"

namespace kv::Presets {

// The common hit on the target. AreaHit and ConditionHit differ from it only inside that hit.
void NormalHit(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// The common hit, and a camera shake of `bulletSpeed`.
void Earthquake(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Strikes the first `bulletCount` units around the caster, linked by `customBuffEffect`.
void ChainingHit(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Ends the caster's own effects of the code `bulletSize`. Damage areas and poisons go off with a
// hit on each unit that they held.
void BuffExplosion(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Hits the target `bulletCount` times, `bulletSpeed` seconds apart. With a `bulletSize` of 1 the
// caster steps up to it for each.
class RapidHit final : public RepeatedAction {
 public:
  RapidHit(SkillSpecialAttack& skill, const Preset& preset)
      : RepeatedAction(skill, preset, preset.bulletSpeed) {}

 private:
  void Act(UnitEntity& target) override;
};

// Picks a unit within the skill's range `bulletCount` times, `bulletSpeed` seconds apart, and
// strikes each pick `bulletSize` seconds later.
class RandomHit final : public PresetAction {
 public:
  using PresetAction::PresetAction;

 private:
  struct RandomTarget {
    Handle<UnitEntity> entity;
    float delayTime;
  };

  bool Update() override;
  bool Pick();
  void StrikeDueTargets();

  int pickCount = 0;
  std::vector<RandomTarget> tempTargetList;
};

// A fresh draw of damage that no passive amplifies, with the preset's timed effect and hit sound.
void StrikeDirectly(SkillSpecialAttack& skill, const Data::SkillPreset& preset, UnitEntity& victim);

}  // namespace kv::Presets
