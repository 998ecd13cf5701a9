/*
 * Moves the caster itself: a leap handed over to a buff, a blink, and a tunnelling run. The blink
 * and the tunnel are step machines driven once a frame through Update, which returns true when the
 * preset is over. They work on the skill's shared target, and the blink leaves the place it
 * started from in `lastTeleportPos`, where a later leap or a `kBack` blink of the same skill can
 * head.
 */
#include "combat/skills/presets/movement_presets.h"

#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/forced_moves.h"
#include "combat/buffs/healing_effects.h"
#include "combat/buffs/protective_states.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/skills/skill_shapes.h"
#include "engine/core/log.h"
#include "foundation/model/unit.h"

namespace kv::Presets {

void Backstep(SkillSpecialAttack& skill, const Data::SkillPreset& preset) {
  UnitEntity& caster = *skill.unitEntity;
  const bool isStraightBack = preset.SharedValue(0, 2) == 0;
  const Vec3 away = isStraightBack ? caster.BackDirection() : -skill.AimAt(skill.target);
  // A remembered teleport place overrides the configured distance, so the leap need not run along
  // `away`. The caster still turns to face against `away`, whichever way it leaps.
  const Vec3 leap = skill.lastTeleportPos ? Flat(*skill.lastTeleportPos - caster.Position())
                                          : away * preset.SharedValue(0, 0);
  caster.buff->Apply<BuffBackstep>(&caster, preset.SharedValue(0, 1), Length(leap),
                                   Normalized(leap));
  caster.LookAt(caster.Position() - away);
}

// Vanish gives false when there is no target. Negated, that ends the preset in its first frame,
// before the model has been hidden.
bool Teleport::Update() {
  constexpr float kTravelSeconds = 0.1f;
  switch (step) {
    case Step::Vanish: return !Vanish();
    case Step::Travel:
      if (WaitStep(kTravelSeconds)) SetStep(Step::Arrive);
      return false;
    case Step::Arrive: break;
  }
  Arrive();
  return true;
}

bool Teleport::Vanish() {
  constexpr float kUntouchableSeconds = 0.2f;
  Look::Of(&caster, preset.fireEffect).At(caster.Position()).Play(Look::kBurstSeconds);
  if (!Target()) {
    Log::Info("Target is null - UpdateTeleport {}", caster.unit->Name());
    return false;
  }
  // Taken before the caster moves, because Destination needs it on arrival to tell the near side
  // of the target from the far side.
  approach = skill.AimAt(Target());
  if (preset.bulletCount != kStay) SetHidden(true);
  // Twice the 0.1 second of travel, so the protection reaches a little past the arrival.
  caster.buff->Apply<BuffImmune>(&caster, kUntouchableSeconds, BuffImmune::kEverything);
  caster.buff->Apply<BuffInvincible>(&caster, kUntouchableSeconds);
  SetStep(Step::Travel);
  return true;
}

void Teleport::Arrive() {
  SetHidden(false);
  // Must be worked out before `lastTeleportPos` is overwritten, since that is where `kBack` goes.
  // Two `kBack` blinks in a row therefore swap between two places.
  const std::optional<Vec3> destination = Destination();
  skill.lastTeleportPos = caster.Position();
  skill.teleportAnimation = true;
  if (!destination) return;

  Displace(caster, Flat(*destination));
  if (Target()) caster.LookAt(Target()->GroundPosition());
  Look::Of(&caster, preset.customBuffEffect).At(caster.Position()).Play(Look::kBurstSeconds);
}

std::optional<Vec3> Teleport::Destination() const {
  constexpr float kGap = 1;
  constexpr float kTooBigToPass = 4;
  const int mode = preset.bulletCount;
  if (mode == kBack) return skill.lastTeleportPos;
  const UnitEntity* target = Target();
  if (!target || (mode != kBeforeTarget && mode != kBehindTarget)) return std::nullopt;

  // With both sizes 1, the caster lands 3 units from the target's centre. A target of size 4 or
  // more is not passed, so even `kBehindTarget` then ends in front of it.
  const Vec3 beyond = approach * (caster.size + target->size + kGap);
  const bool goesBehind = mode == kBehindTarget && target->size < kTooBigToPass;
  return target->Position() + (goesBehind ? beyond : -beyond);
}

void Teleport::SetHidden(bool isHidden) {
  caster.SetModelHidden(UnitEntity::HideReason::Skill, isHidden);
}

bool Burrow::Update() {
  constexpr float kRecoverSeconds = 0.53f;
  switch (step) {
    // Dive has already set the step to Tunnel, so the first stretch is covered in this same frame.
    case Step::Dive: Dive(); [[fallthrough]];
    case Step::Tunnel: Tunnel(); return false;
    case Step::Surface:
      DisposeEffect(tempEffect);
      Look::Of(&caster, preset.fireEffect).On(caster).Play(Look::kShortBurstSeconds);
      SetStep(Step::Recover);
      return false;
    case Step::Recover:
      if (!WaitStep(kRecoverSeconds)) return false;
      break;
  }
  if (IsOutOfLife()) skill.StopSkill();
  return true;
}

void Burrow::Dive() {
  skill.PlayCustomAnimation(preset);
  const float percent = skill.GetSharedValueByLevel(preset, 1);
  auto heal = std::make_shared<BuffDotHeal>(TunnelTime(),
                                            caster.combat->CurrentLifePointMax() * percent * 0.01f);
  heal->effectName = "Rovavorar_Skill1_B_Heal";
  caster.buff->ApplyBuff(std::move(heal), &caster);
  tempEffect = Look::Of(&caster, preset.hitEffect).TurningWith(caster.GetTransform()).Play(0);
  SetStep(Step::Tunnel);
}

void Burrow::Tunnel() {
  const bool isTimeUp = WaitStep(TunnelTime());
  UnitEntity* target = Target();
  // When only the time is up, the caster still moves in this last frame. Reaching the target does
  // not end the step: the caster keeps still beside it until the time runs out.
  if (isTimeUp || !target || IsOutOfLife()) SetStep(Step::Surface);
  if (!target || IsOutOfLife()) return;

  caster.LookAt(target->GroundPosition());
  const Vec3 way = Flat(target->Position() - caster.Position());
  if (Length(way) <= caster.size + target->size) return;
  const float stride = preset.SharedValue(0, 0) * deltaTime;
  Displace(caster, MoveTowards(caster.Position(), caster.Position() + way, stride));
}

bool Burrow::IsOutOfLife() const { return caster.combat->CurrentLifePoint() <= 0; }

}  // namespace kv::Presets
