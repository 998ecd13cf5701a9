// The presets that deal no damage of their own and are over in one frame.
#pragma once

#include "combat/skills/skill_special_attack.h"

namespace kv::Presets {

// Each lays the preset's timed effect on the units that it collects.
void BuffAroundCaster(SkillSpecialAttack& skill, const Data::SkillPreset& preset);
void BuffAroundTarget(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Heals the units around the target by a percentage: rows (percent), (base).
void Heal(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// A patch of ground that acts on one side. The coefficients are its duration, its radius or width,
// and its length; a `bulletCount` makes it a box.
void LayBuffArea(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Strips enemies of their timed boosts, or frees anyone else of the control named by the first
// value.
void RemoveBuff(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Turns to the first unit around the target that it has not marked, and marks it for `bulletSpeed`
// seconds.
void TargetChange(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Hides the models of the collected units, stunning others for `bulletSpeed` seconds. With a
// `bulletCount` it shows them again; nothing else does when the run ends in peace.
void Visible(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

}  // namespace kv::Presets
