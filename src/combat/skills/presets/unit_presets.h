// The presets that change who is on the field.
#pragma once

#include "combat/skills/presets/preset_action.h"

namespace kv::Presets {

// Summons the units of the preset's rows near the target. A `bulletCount` of 1 knocks enemies back
// from them, and a `bulletSpeed` of 1 holds the caster while they last.
void TargetSummon(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// The caster dies when the skill's whole time has passed.
void SelfDestruct(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Summons the units of the preset's rows round the caster, `bulletSize` seconds after marking their
// places. A `damageType` other than 0 leaves a decoy instead.
class Summon final : public PresetAction {
 public:
  using PresetAction::PresetAction;

 private:
  bool Update() override;
  void LeaveDecoy();
  void MarkPlaces();

  bool hasMarked = false;
};

enum class RebirthStep { Revive, Rise, Release };

// Brings the side's last fallen hero back before the caster, with the first value's percent of
// life.
class RebirthLastHero final : public SteppedAction<RebirthStep> {
 public:
  using SteppedAction::SteppedAction;
  void Interrupt() override { Release(); }

 private:
  bool Update() override;
  void Revive(UnitEntity& hero);
  void Release();

  Handle<UnitEntity> revived;
};

}  // namespace kv::Presets
