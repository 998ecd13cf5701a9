/*
 * Strikes units either within one call or spread over several updates. The free functions finish
 * at once, while RapidHit and RandomHit are stepped, and RandomHit keeps its pending strikes in a
 * list between steps. Damage takes one of three paths: the skill's common hit, one draw shared by
 * all links of a chain, or StrikeDirectly, which draws afresh for each victim and lays the timed
 * effect itself. Detonations read the running effects from copied lists, because stopping them and
 * hitting units can change the originals.
 */
#include "combat/skills/presets/hit_presets.h"

#include "app/game_manager.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/area_effects.h"
#include "combat/buffs/buff.h"
#include "combat/look.h"
#include "combat/skills/skill_cues.h"
#include "combat/skills/skill_shapes.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "foundation/util/zun_extension_method.h"

namespace kv::Presets {
namespace {

using Code = BuffDefine::Code;
using Preset = Data::SkillPreset;

// Needs the area's range and centre, so BuffExplosion calls it before stopping the effect. The
// burst plays once at the centre, even when no enemy was inside.
void DetonateArea(SkillSpecialAttack& skill, const Preset& preset, const BuffDamageArea& area) {
  skill.unitEntity->ForEachEnemy([&](UnitEntity& enemy) {
    if (enemy.IsAlive() && area.CheckInRangeUnit(enemy)) skill.SetNormalHit(preset, &enemy);
  });
  Look::Of(skill.unitEntity, preset.customBuffEffect).At(area.center).Play(Look::kLongBurstSeconds);
}

void DetonatePoisons(SkillSpecialAttack& skill, const Preset& preset) {
  skill.unitEntity->ForEachEnemy([&](UnitEntity& enemy) {
    for (const std::shared_ptr<BuffBase>& effect : Buff::List(enemy.buff->ActiveBuffList())) {
      if (!effect->IsActive() || effect->buffCode != Code::Poisoning) continue;
      // Poisons laid by other units are left running. Each of the caster's own is stopped and
      // gives its own hit, so an enemy carrying three takes three hits.
      if (effect->Shooter() != skill.unitEntity) continue;
      effect->StopBuffing();
      skill.SetNormalHit(preset, &enemy);
    }
  });
}

}  // namespace

void NormalHit(SkillSpecialAttack& skill, const Preset& preset) {
  skill.SetNormalHit(preset, skill.target);
}

void Earthquake(SkillSpecialAttack& skill, const Preset& preset) {
  constexpr float kShakeSeconds = 0.5f;
  NormalHit(skill, preset);
  if (Camera* camera = Camera::Main()) {
    ZunExtensionMethod::Shake(*camera, kShakeSeconds, preset.bulletSpeed);
  }
  Log::Info("earthQuake");
}

void ChainingHit(SkillSpecialAttack& skill, const Preset& preset) {
  UnitEntity& caster = *skill.unitEntity;
  const SkillSpecialAttack::Units units = skill.CollectingTargetUnits(preset, &caster);
  if (units.empty()) return;

  // Drawn once before the loop, so every link deals the same damage.
  const SkillSpecialAttack::Damage damage = skill.DrawDamage(preset);
  // The chain is no longer than the units found: a `bulletCount` of 5 with 3 units gives 3 links.
  const int linkCount = std::min(preset.bulletCount, static_cast<int>(units.size()));
  Vec3 from = caster.Hitted().Position();
  for (int index = 0; index < linkCount; ++index) {
    UnitEntity& victim = *units[index];
    skill.ApplyDamge(victim, damage);

    const Look link = Look::Of(&caster, preset.customBuffEffect);
    // Skips only the drawing of the link, as the damage has already been dealt.
    if (!link.Effect()) continue;
    const Vec3 to = victim.Hitted().Position();
    // The mesh is stretched along its z axis to span the gap, and the turn below points that axis
    // at the victim.
    link.Effect()->meshEffect->SetLocalScale({1, 1, Distance(from, to)});
    link.At(from).TurnedTo(LookRotation(to - from)).Play(Look::kLongBurstSeconds);
    // The next link starts at this victim instead of at the caster.
    from = to;
  }
}

void BuffExplosion(SkillSpecialAttack& skill, const Preset& preset) {
  const auto code = static_cast<Code>(ToInt(preset.bulletSize));
  // The hits may lay new effects on the caster.
  const Buff::List effects = skill.unitEntity->buff->ActiveBuffList();
  for (const std::shared_ptr<BuffBase>& effect : effects) {
    // The list is a copy, so an effect in it may have been ended by an earlier hit in this loop.
    if (!effect->IsActive() || effect->buffCode != code) continue;
    if (code == Code::DamageArea) {
      // The cast relies on effects with this code being BuffDamageArea objects.
      DetonateArea(skill, preset, static_cast<BuffDamageArea&>(*effect));
    }
    effect->StopBuffing();
  }
  // Poisons lie on the enemies, not on the caster, so the loop above cannot find them.
  if (code == Code::Poisoning) DetonatePoisons(skill, preset);
}

void RapidHit::Act(UnitEntity& target) {
  constexpr float kStandOff = 2;
  if (preset.bulletSize == 1) {
    // Keeps the caster's own height, so a step toward a higher or lower target does not lift or
    // sink it.
    const Vec3 level(target.Position().x, caster.Position().y, target.Position().z);
    // The gap is measured against the caster's facing: facing along +x with the target at x = 10,
    // it lands at x = 8.
    Displace(caster, level - caster.FacingDirection() * kStandOff);
  }
  skill.SetNormalHit(preset, &target);
}

bool RandomHit::Update() {
  if (pickCount < preset.bulletCount && WaitStep(preset.bulletSpeed)) {
    stepTime = 0;
    // Counted before the pick is tried, so a pick that finds nobody is used up too and the run can
    // still end.
    ++pickCount;
    if (!Pick()) return false;
  }
  StrikeDueTargets();
  // Done only when all picks are made and the last pending strike has been dealt with.
  return pickCount >= preset.bulletCount && tempTargetList.empty();
}

bool RandomHit::Pick() {
  const SkillSpecialAttack::Units units =
      skill.CollectingTargetUnits(preset, &caster, skill.SkillInfo().range);
  if (units.empty()) return false;
  // The same unit can be drawn again while an earlier strike on it is still pending. The upper
  // bound is the list's size, so it has to be exclusive.
  UnitEntity* picked = units[GameManager::RandomInt(0, static_cast<int>(units.size()))];
  tempTargetList.push_back({picked, preset.bulletSize});
  Look::Of(&caster, preset.hitEffect).On(*picked).Play(Look::kLongBurstSeconds);
  return true;
}

void RandomHit::StrikeDueTargets() {
  // Runs backward so that erasing an entry does not shift those still to be visited. The run is
  // checked again at each entry, as a strike may have ended it.
  for (int index = static_cast<int>(tempTargetList.size()) - 1; index >= 0 && !IsRunOver();
       --index) {
    RandomTarget& pending = tempTargetList[index];
    // A pick made in this same update is counted down at once: a delay of 0.5 with steps of 0.25
    // strikes in the update after the pick.
    pending.delayTime -= deltaTime;
    if (pending.delayTime > 0) continue;
    // The unit may have died or gone during the delay. Its entry is then dropped without a strike.
    if (pending.entity && pending.entity->IsAlive()) StrikeDirectly(skill, preset, *pending.entity);
    tempTargetList.erase(tempTargetList.begin() + index);
  }
}

void StrikeDirectly(SkillSpecialAttack& skill, const Preset& preset, UnitEntity& victim) {
  skill.ApplyPlainDamage(victim, skill.DrawDamage(preset));
  skill.SetBuffAffect(preset, victim);
  PlayHitSound(preset.hitSound, victim);
}

}  // namespace kv::Presets
