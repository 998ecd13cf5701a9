/*
 * Brings units onto the field or takes them off it, mostly by giving the caster an effect that
 * does the work. Summon and RebirthLastHero spread theirs over several frames: their Update
 * returns false while they wait and true once they are finished. The plain functions hand over
 * their effect and return at once.
 */
#include "combat/skills/presets/unit_presets.h"

#include "ai/vex_component_ai.h"
#include "battle/world/game_play_team_info.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/buff_summon.h"
#include "combat/buffs/departures.h"
#include "combat/look.h"
#include "combat/skills/skill_shapes.h"

namespace kv::Presets {

void TargetSummon(SkillSpecialAttack& skill, const Data::SkillPreset& preset) {
  auto summon = std::make_shared<BuffSummon>(preset, skill.level);
  summon->isKnockback = preset.bulletCount == 1;
  // The same `bulletSpeed` of 1 sets `isExchange` instead in Summon, so the two presets cannot
  // share rows blindly.
  summon->isHold = preset.bulletSpeed == 1;
  summon->target = skill.target;
  skill.unitEntity->buff->ApplyBuff(std::move(summon), skill.unitEntity);
}

void SelfDestruct(SkillSpecialAttack& skill, const Data::SkillPreset& /*preset*/) {
  UnitEntity& caster = *skill.unitEntity;
  caster.buff->Apply<BuffSelfDestruct>(&caster, skill.SkillInfo().totalProcessTime);
}

bool Summon::Update() {
  // A decoy skips both the markers and the wait.
  if (preset.damageType != 0) {
    LeaveDecoy();
    return true;
  }
  // Update comes back here on each frame of the wait, and the flag keeps the markers from being
  // played again.
  if (!hasMarked) MarkPlaces();
  if (!WaitStep(preset.bulletSize)) return false;

  auto summon = std::make_shared<BuffSummon>(preset, skill.level);
  summon->isKnockback = preset.bulletCount == 1;
  summon->isExchange = preset.bulletSpeed == 1;
  caster.buff->ApplyBuff(std::move(summon), &caster);
  return true;
}

void Summon::LeaveDecoy() {
  auto decoy = std::make_shared<BuffSummon>(preset.SharedValue(0, 0));
  decoy->isDummy = true;
  decoy->isKnockback = preset.bulletCount == 1;
  caster.buff->ApplyBuff(std::move(decoy), &caster);
}

// Each summon has three rows, after two that they share; its first begins with its place.
void Summon::MarkPlaces() {
  enum { kLeft = 0, kRight = 1 };
  constexpr float kMarkerDistance = 2;
  hasMarked = true;
  const Vec3 ahead = caster.FacingDirection();
  for (int index = 0; index < ToInt(preset.SharedValue(0, 0)); ++index) {
    // The place of summon 0 is in row 2 and that of summon 1 in row 5. A value other than left or
    // right stays straight ahead.
    const int place = ToInt(preset.SharedValue(2 + 3 * index, 0));
    Vec3 direction = ahead;
    if (place == kLeft) direction = Cross(ahead, kUp);
    if (place == kRight) direction = Cross(ahead, -kUp);
    Look::Of(&caster, preset.hitEffect)
        .At(caster.Position() + direction * kMarkerDistance)
        .Play(Look::kLongBurstSeconds);
  }
}

bool RebirthLastHero::Update() {
  constexpr float kRiseSeconds = 1;
  switch (step) {
    case Step::Revive:
      // The hero leaves the list before rising, so a later revival takes the one who fell before.
      // With an empty list nobody is revived, yet the step still waits out its second.
      if (std::vector<UnitEntity*>& fallen = caster.TeamInfo().lastDyingHeroList; !fallen.empty()) {
        UnitEntity& hero = *fallen.back();
        fallen.pop_back();
        Revive(hero);
      }
      SetStep(Step::Rise);
      return false;
    case Step::Rise:
      if (WaitStep(kRiseSeconds)) SetStep(Step::Release);
      return false;
    case Step::Release: break;
  }
  Release();
  return true;
}

// The hero stands still, its AI switched off, until it has risen.
void RebirthLastHero::Revive(UnitEntity& hero) {
  // Noted before the AI is switched off, so that Release can switch it on again even when the
  // preset is interrupted.
  revived = &hero;
  hero.AI()->SetAIType(VexComponent_AI::AIType::Player, false);
  const Vec3 feet = caster.GroundPosition();
  hero.SetPosition(OpenGroundToward(feet, feet + caster.FacingDirection() + kForward));
  hero.Rebirth(skill.GetSharedValueByLevel(preset, 0));
  hero.Activate();
  Look::Shared("Passive_Revival").On(hero).Play(Look::kLongBurstSeconds);
  hero.AI()->SetEnabled(false);
  hero.PlayAnimation(Data::AnimationDefine::Idle);
}

void RebirthLastHero::Release() {
  // The handle is empty if nobody was revived, and then there is nothing to undo.
  if (revived) revived->AI()->SetEnabled(true);
}

}  // namespace kv::Presets
