/*
 * Drags groups of units over several frames, either into a huddle around a point or to a spot
 * before the caster. Both presets pick their victims and the goal once, at the start, and keep the
 * units as handles, because a unit can die or vanish while it is being pulled. Each frame then
 * moves those still alive through Drag, with the step's progress as the share.
 */
#include "combat/skills/presets/pull_presets.h"

#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/control_effects.h"
#include "combat/skills/skill_shapes.h"

namespace kv::Presets {
namespace {

using State = BasisBuffDefine::Type;

// Outlasts the hold and the pull together, 0.3 + 0.5 = 0.8 seconds.
constexpr float kStunSeconds = 0.85f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kPullSeconds = 0.5f;
constexpr float kUnaimedReach = 6;
constexpr float kHuddleRadius = 1;
constexpr float kHaulGap = 1;

// Each frame covers a growing share of the way that is left, so a pull starts gently.
void Drag(UnitEntity& unit, Vec3 goal, float share) {
  // With 10 units left, a share of 0.1 moves 1 unit; a share of 0.2 next moves 1.8 of the
  // remaining 9. A share of 1 lands on the goal. Height is kept.
  const Vec3 from = unit.Position();
  Displace(unit, Lerp(from, {goal.x, from.y, goal.z}, share));
}

}  // namespace

bool PullingHit::Update() {
  switch (step) {
    case Step::Seize:
      if (!Target()) return true;
      Seize(*Target());
      SetStep(Step::Hold);
      return false;
    case Step::Hold:
      if (WaitStep(kHoldSeconds)) SetStep(Step::Pull);
      return false;
    case Step::Pull: Pull(); return false;
    case Step::Strike: break;
  }
  Strike();
  return true;
}

void PullingHit::Seize(const UnitEntity& target) {
  pullPoint = target.Position();
  // A caster that is its own target pulls toward a point 6 units ahead of it.
  if (&target == &caster) pullPoint += caster.FacingDirection() * kUnaimedReach;
  caster.ForEachEnemy([&](UnitEntity& enemy) {
    if (!enemy.IsAlive() || enemy.IsBuffActive(State::Hide) || enemy.IsBuffActive(State::Immune) ||
        SqrDistance(enemy.Position(), pullPoint) > preset.radius * preset.radius) {
      return;
    }
    collectingUnits.emplace_back(&enemy);
    enemy.buff->Apply<BuffStunned>(&caster, kStunSeconds, /*isEffect=*/false);
  });
}

void PullingHit::Pull() {
  // Tested before the time is added, so the frame that passes 0.5 seconds still drags with a full
  // share and the units reach their places.
  if (stepTime >= kPullSeconds) {
    SetStep(Step::Strike);
    return;
  }
  stepTime += deltaTime;
  for (UnitEntity* unit : collectingUnits) {
    if (!unit || !unit->IsAlive()) continue;
    // Each unit stops one unit from the point on the side it came from, so they do not pile up on
    // one spot.
    const Vec3 side = Normalized(unit->Position() - pullPoint);
    Drag(*unit, pullPoint + side * kHuddleRadius, Progress(kPullSeconds));
  }
}

void PullingHit::Strike() {
  // Drawn once, so all victims are dealt the same roll.
  const SkillSpecialAttack::Damage damage = skill.DrawDamage(preset);
  for (UnitEntity* unit : collectingUnits) {
    if (!unit || !unit->IsAlive()) continue;
    skill.ApplyDamge(*unit, damage);
    skill.SetBuffAffect(preset, *unit);
  }
}

bool PullingToMe::Update() {
  // An empty `pullPoint` marks the first frame. Once it is set, the pull no longer depends on the
  // target.
  if (!pullPoint) {
    if (!Target()) return true;
    Seize(*Target());
  }
  const bool hasArrived = WaitStep(preset.bulletSpeed);
  for (UnitEntity* unit : collectingUnits) {
    if (!unit || !unit->IsAlive() || unit->IsBuffActive(State::Immune)) continue;
    Drag(*unit, *pullPoint, Progress(preset.bulletSpeed));
  }
  return hasArrived;
}

void PullingToMe::Seize(UnitEntity& target) {
  const SkillSpecialAttack::Units units = skill.CollectingTargetUnits(preset, &target);
  collectingUnits.assign(units.begin(), units.end());
  // Has to come before the next line, which measures along the new facing. With both sizes 1 the
  // goal lies 3 units ahead.
  caster.LookAt(target.GroundPosition());
  pullPoint = caster.Position() + caster.FacingDirection() * (caster.size + target.size + kHaulGap);
}

}  // namespace kv::Presets
