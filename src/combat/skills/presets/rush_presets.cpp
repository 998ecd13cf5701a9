/*
 * Rushes the caster into its enemies: a dash, a run out and back, and a chain of jumps between
 * victims. Each remembers positions at its start and slides the caster between them by the
 * progress of the current step, leaving height alone. Damage comes from the common hit, from
 * direct strikes, or from a collector missile carried along. Update returns true once the caster
 * is at its end point.
 */
#include "combat/skills/presets/rush_presets.h"

#include "battle/map/blocking_point.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/protective_states.h"
#include "combat/look.h"
#include "combat/missiles/missile_factory.h"
#include "combat/skills/presets/hit_presets.h"
#include "combat/skills/presets/projectile_presets.h"
#include "combat/skills/skill_shapes.h"
#include "engine/core/log.h"

namespace kv::Presets {
namespace {

// Nearer than this to its target, a dash has no direction worth following.
constexpr float kDashDeadZone = 1;
constexpr float kDashCollectorSize = 2;
constexpr float kDashCollectorHeight = 1.5f;

// Moves the unit over the ground; its height belongs to whatever may be lifting it.
void Slide(UnitEntity& unit, Vec3 to) { Displace(unit, {to.x, unit.Position().y, to.z}); }

}  // namespace

// The end point is refreshed before the caster is placed, so the dash bends after a moving target.
// The last frame puts the caster exactly on `end`. A fixed-length dash skips the closing hit, as
// its collector strikes on the way.
bool DashHit::Update() {
  if (!hasBegun) Begin();
  if (followsTarget) FollowTarget();

  if (!WaitStep(totalDashTime)) {
    Slide(caster, Lerp(start, end, Progress(totalDashTime)));
    caster.LookAt(end);
    if (tempMissile) tempMissile->SetPosition(caster.Position() + kUp * kDashCollectorHeight);
    return false;
  }
  LetGo();
  Slide(caster, end);
  if (!IsFixedLength()) skill.SetNormalHit(preset, Target());
  return true;
}

void DashHit::Begin() {
  hasBegun = true;
  // Both start here, so without a target, or with one inside the dead zone, a dash that is not of
  // fixed length stays on the spot.
  start = end = caster.Position();
  skill.PlayCustomAnimation(preset);

  const Vec3 toTarget = Target() ? Target()->Position() - start : kZero;
  const float fixedMoveSpeed = preset.firePosition.y;
  // A positive `firePosition.y` is a speed: 6 units at 12 take 0.5 seconds. Otherwise
  // `bulletSpeed` is the duration itself.
  totalDashTime = fixedMoveSpeed > 0 ? Length(toTarget) / fixedMoveSpeed : preset.bulletSpeed;
  followsTarget = !IsFixedLength() && Length(Flat(toTarget)) >= kDashDeadZone;

  if (IsFixedLength()) AimFixedDash();
  if (IsFixedLength() || preset.firePosition.x != 0) CarryCollector();
  if (HidesHealthField()) caster.infoUI->Hide();
}

void DashHit::AimFixedDash() {
  const Vec3 direction = Flat(skill.AimAt(Target()));
  Log::Info("Dir : ({:.1f}, {:.1f}, {:.1f})", direction.x, direction.y, direction.z);
  // The call fills in `end`; its result is only logged. `bulletSize` is the length of the dash.
  if (VexUtility::CalcBlockingPoint(start, start + direction * preset.bulletSize, end)) {
    Log::Info("Block !!!!!!!");
  }
}

// The missile does not move by itself: Update carries it along above the caster, and LetGo gives
// it back.
void DashHit::CarryCollector() {
  MissileObject& missile = TakeMissile(skill, preset);
  missile.mover.InitFixed(start);
  missile.SetPosition(start);
  StartCollecting(skill, missile, kDashCollectorSize);
  tempMissile = missile.GetUse();
}

// The dash ends touching the target, or coefficient 3 further off. From nearer than that it ends
// on the target itself.
void DashHit::FollowTarget() {
  const UnitEntity* target = Target();
  if (!target) return;
  const Vec3 away = Flat(caster.Position() - target->Position());
  const float distance = Length(away);
  // Keeps the last end point, and keeps the division by `distance` below away from zero.
  if (distance < kDashDeadZone) return;

  const float gap = std::max(preset.Coefficient(3), 0.0f);
  // With a gap of 2 and both sizes 1, a caster 6 away stops 4 from the target's centre. From 1.5
  // away, nearer than the gap, it goes to the centre. A negative coefficient counts as 0.
  const float standOff = distance >= gap ? gap + target->size + caster.size : 0;
  end = target->Position() + away * (standOff / distance);
}

void DashHit::LetGo() {
  MissileFactory::Singleton().DeactiveMissile(tempMissile.Get());
  if (HidesHealthField() && caster.IsAlive()) caster.infoUI->Show();
}

// Back passes the length of the first leg as time already spent, which lets the hit schedule run
// on across the turn.
bool MovingHit::Update() {
  switch (step) {
    case Step::Begin: Begin(); return false;
    case Step::Out: RunLeg(0, home, farEnd, Step::Back); return false;
    case Step::Back: RunLeg(LegTime(), farEnd, home, Step::Done); return false;
    case Step::Done: break;
  }
  return true;
}

void MovingHit::Begin() {
  const float duration = preset.firePosition.x;
  caster.buff->Apply<BuffInvincible>(&caster, duration);
  caster.buff->Apply<BuffImmune>(&caster, duration, BuffImmune::kEverything);
  home = caster.Position();
  farEnd = home + Flat(skill.AimAt(Target())) * (LegTime() * preset.bulletSpeed);
  SetStep(Step::Out);
}

// The hits keep one schedule over both legs.
void MovingHit::RunLeg(float earlierTime, Vec3 from, Vec3 to, Step next) {
  const bool hasArrived = WaitStep(LegTime());
  // Hit number `hitCount` is due at `bulletSize * hitCount`. With legs of 0.5 seconds and a
  // `bulletSize` of 0.3, the hit due at 0.6 falls 0.1 seconds into the way back. A frame lands at
  // most one.
  if (earlierTime + stepTime >= preset.bulletSize * static_cast<float>(hitCount)) {
    ++hitCount;
    skill.SetNormalHit(preset, Target());
    // The hit can end the run, and then the caster must be neither moved nor taken to the next
    // step.
    if (IsRunOver()) return;
  }
  Slide(caster, Lerp(from, to, Progress(LegTime())));
  if (hasArrived) SetStep(next);
}

bool MultiHit::Update() {
  constexpr float kLingerSeconds = 0.2f;
  switch (step) {
    case Step::Begin:
      if (preset.bulletCount < 1) return true;
      Begin();
      return false;
    case Step::Jump:
      // Jump is tried only once the wait is over. If it finds nobody, the caster goes straight
      // home without the linger of Return.
      if (!WaitStep(preset.bulletSpeed) || Jump()) return false;
      break;
    case Step::Strike:
      if (WaitStep(preset.bulletSize)) Strike();
      return false;
    case Step::Return:
      if (!WaitStep(kLingerSeconds)) return false;
      break;
  }
  Slide(caster, home);
  return true;
}

void MultiHit::Begin() {
  constexpr size_t kMaxVictims = 5;
  home = caster.Position();
  for (UnitEntity* unit : skill.CollectingTargetUnits(preset, &caster)) {
    if (collectingUnits.size() < kMaxVictims) collectingUnits.emplace_back(unit);
  }
  SetStep(Step::Jump);
  stepTime = preset.bulletSpeed;  // The first jump does not wait.
}

// False when there is nobody to jump to. With nobody collected, the skill's own target serves.
bool MultiHit::Jump() {
  // NextVictim needs a list that is not empty, as it divides by its size. When it finds nobody
  // alive, the target becomes null and the chain ends.
  if (!collectingUnits.empty()) skill.target = NextVictim();
  if (!Target() || Target() == &caster) return false;
  Slide(caster, Target()->Position());
  SetStep(Step::Strike);
  return true;
}

UnitEntity* MultiHit::NextVictim() const {
  // Victims take turns by hit number: with 3 collected, hit 4 starts at index 1 and moves on past
  // the dead. The upper bound stops the search when nobody is left.
  for (int turn = hitCount; turn <= 2 * preset.bulletCount; ++turn) {
    UnitEntity* unit = collectingUnits[turn % collectingUnits.size()];
    if (unit && unit->IsAlive()) return unit;
  }
  return nullptr;
}

// `customBuffEffect` names the caster's socket at which `hitEffect` shows.
void MultiHit::Strike() {
  if (Target()) StrikeDirectly(skill, preset, *Target());
  // A strike counts even if the target has vanished meanwhile, so the chain still ends. With
  // `bulletCount` 3, the first two strikes lead to another jump and the third to Return.
  SetStep(++hitCount < preset.bulletCount ? Step::Jump : Step::Return);
  if (preset.customBuffEffect.empty()) return;
  const Transform& socket = caster.GetSocketOrRoot(preset.customBuffEffect);
  Look::Of(&caster, preset.hitEffect)
      .At(socket.Position())
      .TurnedTo(socket.Rotation())
      .Play(Look::kLongBurstSeconds);
}

}  // namespace kv::Presets
