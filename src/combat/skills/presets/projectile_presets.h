// The presets that work through missiles: shots, hooks, traps and bombs.
//
// A missile outlives the run that fired it, and may outlive its caster's life, so all that its
// callbacks need travels with the missile.
#pragma once

#include <string>
#include <string_view>

#include "combat/skills/presets/preset_action.h"

namespace kv::Presets {

// Shots leave from `firePosition`, fly at `bulletSpeed` and look like `projectileEffect`.

// Follows the target, and lands the common hit on it.
void NormalFire(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// The same from above; those it hits are thrown up for sharedValue[1][3] seconds.
void FallingFire(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// Flies `bulletCount` units ahead and hits all within `bulletSize` of its path.
void PenetrationFire(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// `bulletCount` bullets over a fan of `degree`, as far as the skill's range or the first enemy.
void DispersalFire(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// A hook: hits the target and drags it back to the caster.
void ReturningFire(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// A bomb under the target, or the caster, that hurts within `radius` after `bulletSize` seconds.
void TimeBomb(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// `bulletCount` shots at the spot where the target stood. Each hits it wherever it has gone.
class RapidShot final : public RepeatedAction {
 public:
  RapidShot(SkillSpecialAttack& skill, const Preset& preset)
      : RepeatedAction(skill, preset, kShotInterval) {}

 private:
  static constexpr float kShotInterval = 0.02f;

  void Act(UnitEntity& target) override;

  Vec3 aimPoint{0};
};

// Throws 11 traps round the caster, or up to 3 ahead, in place of its last ones. They arm after
// `degree` seconds and spring within `bulletSize`.
class SplashTrap final : public PresetAction {
 public:
  using PresetAction::PresetAction;

 private:
  bool Update() override;
  std::vector<Vec3> Offsets() const;
  void Throw(Vec3 point);

  bool hasThrown = false;
};

// A missile from the pool that belongs to the skill and knows its preset.
MissileObject& TakeMissile(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

// From now on the skill hits each enemy that comes within `size` of the missile.
void StartCollecting(SkillSpecialAttack& skill, MissileObject& missile, float size);

// A trap's effects come in two colours: the name with "A" for Blue and "B" for the others.
std::string ForSideOf(const UnitEntity& caster, std::string_view effectName);

}  // namespace kv::Presets
