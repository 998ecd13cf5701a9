/*
 * Carries out support presets that finish within a single call: each function gets the running
 * skill and one preset row, settles whom or where it affects, and acts through the units' buffs or
 * a direct heal. Nothing is kept between calls; whatever lasts lives on in the effect handed to a
 * unit's buffs. TargetChange also rewrites the skill's own target, so code that reads that target
 * afterwards works on the new unit.
 */
#include "combat/skills/presets/support_presets.h"

#include "battle/world/unit_entity.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/skills/skill_shapes.h"

namespace kv::Presets {
namespace {

using Preset = Data::SkillPreset;
using Units = SkillSpecialAttack::Units;

// The first value of row 1 picks what the percentage is taken of: 0 the patient's maximum life, 1
// the caster's damage, and any other value the caster's `CurrentMDamage`.
float HealBase(const Preset& preset, const UnitEntity& caster, const UnitEntity& patient) {
  enum { kPatientLife = 0, kCasterDamage = 1 };
  const int base = ToInt(preset.SharedValue(1, 0));
  if (base == kPatientLife) return patient.combat->CurrentLifePointMax();
  return base == kCasterDamage ? caster.combat->CurrentDamage() : caster.combat->CurrentMDamage();
}

struct AreaPlace {
  Vec3 center;
  float angle = 0;
};

// The cases are tried in order: a skill aimed at its owner lies under the caster, one against
// enemies lies under the target if there is one, and the rest reach forward from the caster.
AreaPlace PlaceOfArea(const SkillSpecialAttack& skill, const Preset& preset) {
  UnitEntity& caster = *skill.unitEntity;
  if (skill.TargetType()->owner) return {caster.GroundPosition()};
  if (preset.targetType == SkillSpecialAttack::kEnemies && skill.target) {
    return {skill.target->GroundPosition()};
  }
  // The area reaches out from the caster, its width lying across the aim.
  const Vec3 aim = Normalized(Flat(skill.AimAt(skill.target)));
  // With a length of 6 the centre lies 3 ahead, so the near edge is at the caster's feet.
  return {caster.GroundPosition() + aim * (preset.Coefficient(2) / 2), BoxAngle(Cross(aim, kUp))};
}

// The code is compared first because the cast is valid for that one type only. Boosts of infinite
// duration do not count, so a dispel leaves them alone.
bool IsTimedBoost(const BuffBase& effect) {
  return effect.buffCode == BuffChangeStatus::kCode && std::isfinite(effect.totalDuration) &&
         !static_cast<const BuffChangeStatus&>(effect).IsDebuff();
}

bool IsMarkedAsTarget(const UnitEntity& unit) {
  const BuffMarking* mark = unit.buff->GetActive<BuffMarking>();
  return mark && mark->type == BuffMarking::Type::TargetMark_TargetSkill;
}

}  // namespace

void BuffAroundCaster(SkillSpecialAttack& skill, const Preset& preset) {
  skill.SetBuffAffect(preset, skill.unitEntity, /*isCollecting=*/true);
}

void BuffAroundTarget(SkillSpecialAttack& skill, const Preset& preset) {
  skill.SetBuffAffect(preset, skill.target, /*isCollecting=*/true);
}

// The base is worked out anew for each patient: 20 percent of a maximum life of 500 heals 100.
void Heal(SkillSpecialAttack& skill, const Preset& preset) {
  UnitEntity& caster = *skill.unitEntity;
  const float percent = skill.GetSharedValueByLevel(preset, 0);
  for (UnitEntity* patient : skill.CollectingTargetUnits(preset, skill.target)) {
    Affect::ApplyHeal(&caster, *patient, HealBase(preset, caster, *patient) * percent * 0.01f);
    Look::Of(&caster, preset.hitEffect).At(patient->Position()).Play(Look::kBurstSeconds);
  }
}

void LayBuffArea(SkillSpecialAttack& skill, const Preset& preset) {
  UnitEntity& caster = *skill.unitEntity;
  // Any target type other than enemies makes the area act on the caster's own side.
  const Team side =
      preset.targetType == SkillSpecialAttack::kEnemies ? caster.GetEnemyForce() : caster.force;
  const auto [center, angle] = PlaceOfArea(skill, preset);
  const float duration = preset.Coefficient(0);
  const float size = preset.Coefficient(1);

  auto area = preset.bulletCount != 0
                  ? std::make_shared<BuffArea>(duration, size, preset.Coefficient(2), angle, center,
                                               preset, skill.level, side)
                  : std::make_shared<BuffArea>(duration, size, center, preset, skill.level, side);
  // A `bulletSize` of 0 still gives a delay of 1.
  area->delay = std::max(ToInt(preset.bulletSize), 1);
  area->presetCode = skill.IndexOf(preset);
  area->skillIdentifier = skill.identifier;
  // The caster's buffs hold the area even when it lies under the target. The fields are filled in
  // before this, as the move leaves `area` empty.
  caster.buff->ApplyBuff(std::move(area), &caster);
}

void RemoveBuff(SkillSpecialAttack& skill, const Preset& preset) {
  const bool isDispel = preset.targetType == SkillSpecialAttack::kEnemies;
  // These bits matter only when the preset does not target enemies. A value of 6 frees units of
  // the effects whose bit is 2 or 4, and 0 frees them of none.
  const int controlBits = ToInt(preset.SharedValue(0, 0));
  Buff::List doomed;
  for (const UnitEntity* unit : skill.CollectingTargetUnits(preset, skill.unitEntity)) {
    for (const std::shared_ptr<BuffBase>& effect : unit->buff->ActiveBuffList()) {
      const bool isNamed = (BuffImmune::BitOf(effect->buffCode) & controlBits) != 0;
      if (isDispel ? IsTimedBoost(*effect) : isNamed) doomed.push_back(effect);
    }
  }
  // Stopping waits until the collecting is over, so that no list changes while it is walked. The
  // shared pointers keep the effects alive until then.
  for (const std::shared_ptr<BuffBase>& effect : doomed) effect->StopBuffing();
}

// When all collected units are dead or marked, the skill keeps its present target, which is then
// faced and marked again.
void TargetChange(SkillSpecialAttack& skill, const Preset& preset) {
  for (UnitEntity* unit : skill.CollectingTargetUnits(preset, skill.target)) {
    if (!unit->IsAlive() || IsMarkedAsTarget(*unit)) continue;
    skill.target = unit;
    break;
  }
  if (!skill.target) return;
  skill.unitEntity->LookAt(skill.target->Position());
  skill.target->buff->Apply<BuffMarking>(skill.unitEntity, preset.bulletSpeed,
                                         BuffMarking::Type::TargetMark_TargetSkill);
}

void Visible(SkillSpecialAttack& skill, const Preset& preset) {
  UnitEntity& caster = *skill.unitEntity;
  // Revealing wins over the other settings, and a preset aimed at the caster hides the caster
  // alone without collecting anyone.
  if (preset.bulletCount != 0) return skill.RevealUnits();
  if (preset.targetType == SkillSpecialAttack::kCaster) return skill.HideUnit(caster);

  const Units units = preset.bulletSize != 0 ? skill.CollectingAreaUnit(preset, skill.target)
                                             : skill.CollectingTargetUnits(preset, skill.target);
  for (UnitEntity* unit : units) {
    // Immune units are neither stunned nor hidden. A caster among the collected units is hidden
    // but not stunned.
    if (unit->IsBuffActive(BasisBuffDefine::Type::Immune)) continue;
    if (unit != &caster) {
      auto stun = std::make_shared<BuffStunned>(preset.bulletSpeed);
      stun->defaultEffect = false;
      unit->buff->ApplyBuff(std::move(stun), &caster);
    }
    skill.HideUnit(*unit);
  }
}

}  // namespace kv::Presets
