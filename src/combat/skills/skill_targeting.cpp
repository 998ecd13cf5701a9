// How an active skill finds its victims and hits them.
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/buff_summon.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/missiles/missile_factory.h"
#include "combat/passives/passive_skill.h"
#include "combat/skills/presets/projectile_presets.h"
#include "combat/skills/skill_cues.h"
#include "combat/skills/skill_shapes.h"
#include "combat/skills/skill_special_attack.h"
#include "combat/unit_walks.h"
#include "engine/core/time.h"

namespace kv {
namespace {

using PresetType = Data::SkillPresetType;
using Preset = SkillSpecialAttack::Preset;
using Units = SkillSpecialAttack::Units;
using State = BasisBuffDefine::Type;

// CheckCollectableCondition uses the same test, so missiles and presets agree on who can be
// collected.
bool IsCollectable(const UnitEntity& unit) { return unit.IsAlive() && !unit.IsStructure(); }

// The living allies or enemies that pass the test. Structures are never collected.
template <class Test>
Units CollectSide(const UnitEntity& caster, int whom, Test isInside) {
  Units units;
  const auto collect = [&](UnitEntity& unit) {
    if (IsCollectable(unit) && isInside(unit)) units.push_back(&unit);
  };
  // Any other value of `whom` gives an empty list.
  if (whom == SkillSpecialAttack::kEnemies) caster.ForEachEnemy(collect);
  if (whom == SkillSpecialAttack::kAllies) {
    for (UnitEntity* ally : caster.GetAllyList()) collect(*ally);
  }
  return units;
}

Units SummonsOf(const UnitEntity& caster) {
  Units units;
  for (const std::shared_ptr<BuffBase>& effect : caster.buff->ActiveBuffList()) {
    // The code must be checked before the cast below, which does not verify the type itself.
    if (!effect->IsActive() || effect->buffCode != BuffSummon::kCode) continue;
    for (UnitEntity* unit : static_cast<const BuffSummon&>(*effect).summonUnit) {
      // Entries can be empty, and callers use the returned pointers without a check.
      if (unit) units.push_back(unit);
    }
  }
  return units;
}

// Where the common hit shows its effect. Each preset type spells this in its own spare fields.
struct HitPlacement {
  // Other victims are still hurt and can still sound; they just show no effect.
  bool onTargetOnly = false;
  // At the unit's own position instead of its Hitted point.
  bool atRoot = false;
};

HitPlacement PlacementOf(const Preset& preset) {
  constexpr int kTargetOnlyFlag = 1;
  constexpr int kAtRootFlag = 2;
  const bool onTargetOnly = preset.firePosition.x == 1;
  switch (preset.type) {
    case PresetType::NormalHit:
    case PresetType::PullingHit:
    case PresetType::Earthquake: return {onTargetOnly, preset.firePosition.z == 1};
    case PresetType::DashHit: return {};
    case PresetType::NormalFire:
    case PresetType::FallingFire:
      // For the two fire types, x = 1 takes precedence and `bulletCount` is ignored. Otherwise
      // `bulletCount` is a set of flags: 2 shows every victim's effect at its root, and 3 shows
      // the target's alone, at its root.
      if (onTargetOnly) return {true, false};
      return {(preset.bulletCount & kTargetOnlyFlag) != 0, (preset.bulletCount & kAtRootFlag) != 0};
    default: return {onTargetOnly, false};
  }
}

float ConditionFactor(const Preset& preset, const UnitEntity& victim) {
  const bool punishesStun = preset.type == PresetType::ConditionHit && preset.bulletCount == 0;
  // For a ConditionHit with `bulletCount` 0, `bulletSize` is a percentage: 150 deals one and a
  // half times the damage to a stunned victim.
  return punishesStun && victim.IsBuffActive(State::Stunned) ? preset.bulletSize * 0.01f : 1;
}

// Lets one cue through every tenth of a second, so that a hit on a crowd is not a din.
bool PassesThrottle(double& latestTime) {
  constexpr double kQuietSeconds = 0.1;
  // Only a cue that passes moves the time stamp. After one at 0.00, a cue at 0.05 is dropped and
  // one at 0.12 passes.
  if (Time::Now() - latestTime <= kQuietSeconds) return false;
  latestTime = Time::Now();
  return true;
}

PassiveSkill* ChargedAmplifier(const UnitEntity& caster) {
  PassiveSkill* passive = caster.combat->GetPassiveByType(PassiveSkill::Type::AmplifiedSkill);
  return passive && passive->IsAmplifiedSkill() ? passive : nullptr;
}

}  // namespace

Units SkillSpecialAttack::CollectingTargetUnits(const Preset& preset, UnitEntity* hitTarget) const {
  return CollectingTargetUnits(preset, hitTarget, preset.radius);
}

Units SkillSpecialAttack::CollectingTargetUnits(const Preset& preset, UnitEntity* hitTarget,
                                                float radius) const {
  // An AreaHit takes its size from the preset, so the `radius` argument has no effect on it.
  if (preset.type == PresetType::AreaHit) return CollectingAreaUnit(preset, hitTarget);
  // Summons and the caster are found without a hit target and whatever the radius, so these cases
  // must precede the null check.
  if (preset.targetType == kSummons) return SummonsOf(*unitEntity);
  if (preset.targetType == kCaster) return {unitEntity};
  if (!hitTarget) return {};
  if (radius > 0) {
    const Vec3 center = hitTarget->Position();
    return CollectSide(*unitEntity, preset.targetType, [&](const UnitEntity& unit) {
      return CheckUnitInBound(unit, center, radius, preset.degree);
    });
  }
  // A caster that stands in for a missing target is not its own enemy.
  if (preset.targetType == kEnemies && hitTarget == unitEntity) return {};
  // With no radius the target is returned untested, even if it is dead or a structure. Callers
  // that need a living unit must check for themselves.
  return {hitTarget};
}

Units SkillSpecialAttack::CollectingAreaUnit(const Preset& preset,
                                             const UnitEntity* hitTarget) const {
  if (!hitTarget) return {};
  const float length = preset.radius;
  // An AreaHit uses `radius` as the box's length and `degree` as its width. The centre lies half a
  // length ahead: with a length of 8 it is 4 ahead, so the box starts at the caster when aim and
  // facing agree.
  const GroundBox box{unitEntity->Position() + unitEntity->FacingDirection() * (length / 2),
                      AimAt(hitTarget), length, preset.degree};
  return CollectSide(*unitEntity, preset.targetType, [&](const UnitEntity& unit) {
    // Enemies under Hide are passed over, but hidden allies are still taken.
    const bool isHiddenEnemy = preset.targetType == kEnemies && unit.IsBuffActive(State::Hide);
    return !isHiddenEnemy && box.Touches(unit);
  });
}

bool SkillSpecialAttack::CheckUnitInBound(const UnitEntity& unit, Vec3 center, float range,
                                          float degree) const {
  if (!IsWithin(unit, center, range)) return false;
  if (degree <= 0) return true;
  const Vec3 bearing = Normalized(unit.Position() - unitEntity->Position());
  // The circle lies around `center`, but the fan is measured from the caster. With 45 degrees the
  // limit is about 0.71: a unit 30 degrees off the facing scores 0.87 and is in, one 60 degrees
  // off scores 0.5 and is out.
  return Dot(unitEntity->FacingDirection(), bearing) >= std::cos(degree * kDegToRad);
}

Vec3 SkillSpecialAttack::AimAt(const UnitEntity* unit) const {
  const Vec3 aim = unit ? Normalized(unit->Position() - unitEntity->Position()) : kZero;
  // No direction is left when `unit` is null, is the caster, or stands straight above or below.
  // The result otherwise keeps its vertical part.
  return Flat(aim) != kZero ? aim : unitEntity->FacingDirection();
}

bool SkillSpecialAttack::HasUnitsBuff(const Units& units) {
  return std::ranges::any_of(units, [](const UnitEntity* unit) {
    return unit->buff->IsBuffActive(BuffDefine::Code::ChangeStatus);
  });
}

Units SkillSpecialAttack::SetNormalHit(const Preset& preset, UnitEntity* hitTarget) {
  PlayCustomAnimation(preset);
  Units victims = CollectingTargetUnits(preset, hitTarget);
  // One draw serves the whole hit, so differences between victims come from ConditionFactor and
  // from what happens in the damage calls.
  const Damage base = DrawDamage(preset);
  const auto option = preset.Coefficient(4) == 1 ? Affect::AdditionalOption::ForceCriricalHit
                                                 : Affect::AdditionalOption::None;
  float total = 0;
  for (UnitEntity* victim : victims) {
    // The list was made before the first blow, and an earlier hit may have killed a later victim.
    // The returned list still includes such units.
    if (!victim->IsAlive()) continue;
    total +=
        ApplyDamge(*victim, {base.amount * ConditionFactor(preset, *victim), base.type}, option);
    ShowHit(preset, *victim, hitTarget);
    SetBuffAffect(preset, *victim);
  }

  const bool drainsLife = preset.type == PresetType::NormalHit && preset.bulletCount != 0;
  if (drainsLife && total > 0) {
    // `bulletSpeed` is the base percentage and `bulletSize` the gain per level. With 10 and 2 at
    // level 4 that is 16 percent, so 500 damage dealt heals 80.
    const float percent = preset.bulletSpeed + preset.bulletSize * static_cast<float>(level - 1);
    Affect::ApplyHeal(unitEntity, *unitEntity, total * percent * 0.01f);
  }
  // Called once after the loop, so that the charge is not used up before the last victim is hit.
  // It is called even when nobody was collected.
  UseAmplifiedSkill();
  return victims;
}

// A missile can land after its caster has fallen.
void SkillSpecialAttack::PlayCustomAnimation(const Preset& preset) {
  if (preset.customAnimation != Data::AnimationDefine::None && unitEntity->IsAlive()) {
    unitEntity->PlayAnimation(preset.customAnimation);
  }
}

void SkillSpecialAttack::ShowHit(const Preset& preset, UnitEntity& victim,
                                 const UnitEntity* hitTarget) {
  const HitPlacement placement = PlacementOf(preset);
  const bool isShown =
      !preset.hitEffect.empty() && (!placement.onTargetOnly || &victim == hitTarget);
  // The throttle is asked last because passing it uses up the interval; an effect that is not
  // shown must not silence the next one.
  if (isShown && PassesThrottle(latestPlayEffectTime)) {
    const Vec3 towardCaster = Flat(unitEntity->Position() - victim.Position());
    Look::Of(unitEntity, preset.hitEffect)
        .At(placement.atRoot ? victim.Position() : victim.Hitted().Position())
        .TurnedTo(preset.firePosition.y != 0 ? LookRotation(towardCaster) : kNoRotation)
        .Play(Look::kBurstSeconds);
  }
  if (!preset.hitSound.empty() && PassesThrottle(latestPlaySoundTime)) {
    PlayHitSound(preset.hitSound, victim);
  }
}

float SkillSpecialAttack::ApplyDamge(UnitEntity& victim, Damage damage,
                                     Affect::AdditionalOption option) {
  // A hit of 0 ends here, so the victim's passives do not hear of it.
  if (damage.amount == 0) return 0;
  if (const PassiveSkill* amplifier = ChargedAmplifier(*unitEntity)) {
    // The amplified path takes over the whole hit and is given the amount alone, without the
    // damage type or the option.
    return amplifier->ApplyAplifiedSkillDamage(unitEntity, victim, damage.amount);
  }
  return ApplyPlainDamage(victim, damage, option);
}

float SkillSpecialAttack::ApplyPlainDamage(UnitEntity& victim, Damage damage,
                                           Affect::AdditionalOption option) {
  const float finalDamage =
      Affect::ApplyAffect(unitEntity, victim, damage.amount, damage.type, option);
  victim.combat->BeAttackedForPassive();
  return finalDamage;
}

void SkillSpecialAttack::UseAmplifiedSkill() {
  if (PassiveSkill* amplifier = ChargedAmplifier(*unitEntity)) amplifier->UseAplifiedSkill();
}

bool SkillSpecialAttack::CheckCollectableCondition(UnitEntity& unit) { return IsCollectable(unit); }

void SkillSpecialAttack::UnitCollectorHasChanged(MissileEntityCollector& collector) {
  // A dash's missile goes back to the pool as soon as one of these hits stops the dash.
  const MissileHandle missile = collector.selfMissile.GetUse();
  if (!missile || !missile->skillPreset) return;
  // Taken before the hits, because the loop still reads the preset when `missile` may already be
  // empty.
  const Preset& preset = *missile->skillPreset;
  const bool isTrap = preset.type == PresetType::SplashTrap;

  const Damage damage = DrawDamage(preset);
  for (UnitEntity* victim : collector.RecentEnteredList()) {
    if (!victim->IsAlive()) continue;
    ApplyDamge(*victim, damage);
    // A trap shows a single burst at its own place after the loop, instead of one on each victim.
    if (!isTrap) {
      Look::Of(unitEntity, preset.hitEffect)
          .TurningWith(victim->Hitted())
          .Play(Look::kBurstSeconds);
    }
    SetBuffAffect(preset, *victim);
  }
  // Comes before the missile is checked again, so the charge is used even if the hits sent the
  // missile back.
  UseAmplifiedSkill();

  if (!missile) return;
  if (isTrap) {
    Look::Of(unitEntity, Presets::ForSideOf(*unitEntity, preset.hitEffect))
        .At(missile->Position())
        .Play(Look::kBurstSeconds);
  }
  // These two types are spent after one round of hits. Other missiles stay active here and can hit
  // units that enter later.
  if (isTrap || preset.type == PresetType::DispersalFire) {
    MissileFactory::Singleton().DeactiveMissile(missile.Get());
  }
}

}  // namespace kv
