/*
 * Fires, lays and throws missiles, and holds what happens when they get where they are going. A
 * preset takes a missile from the pool, gives it a mover or a timer, and installs one of the
 * callbacks near the top, which lands the hit and hands the missile back. Missiles that strike
 * along their way, and armed traps, hit through their collector instead. The preset travels with
 * the missile by pointer, so a callback reads its numbers there and not from the action that fired
 * it.
 */
#include "combat/skills/presets/projectile_presets.h"

#include "app/game_manager.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/forced_moves.h"
#include "combat/look.h"
#include "combat/missiles/missile_factory.h"
#include "combat/unit_walks.h"

namespace kv::Presets {
namespace {

using Preset = Data::SkillPreset;
using Units = SkillSpecialAttack::Units;

// Trap places, as (x, z) from the caster: the first along the world's axes, the second with x
// ahead.
const std::array<Vec2, 11> kSplashPos11 = {{{3, 0},
                                            {-3, 0},
                                            {0, 3},
                                            {0, -3},
                                            {-2.1f, 2.1f},
                                            {2.1f, 2.1f},
                                            {-2.1f, -2.1f},
                                            {2.1f, -2.1f},
                                            {0.23f, 0.97f},
                                            {-1.2f, -0.74f},
                                            {0.74f, -1.2f}}};
// Used in this order, so a count of 1 throws just the one straight ahead.
const std::array<Vec2, 3> kSplashPos3 = {{{3, 0}, {2, 2}, {2, -2}}};

// Lands the common hit on the unit that the missile was sent after, if any, and returns its
// victims.
Units CloseToTarget(SkillSpecialAttack& skill, MissileObject& missile) {
  constexpr float kBulletLingerSeconds = 0.3f;
  const Preset& preset = *missile.skillPreset;
  // Missiles from FireAtPoint get no target there, so Penetration and Dispersal shots land no hit
  // here and just go back to the pool. RapidShot sets the target itself.
  Units victims = missile.mover.target ? skill.SetNormalHit(preset, missile.mover.target) : Units();
  const bool isBullet = preset.type == Data::SkillPresetType::DispersalFire ||
                        preset.type == Data::SkillPresetType::RapidShot;
  MissileFactory::Singleton().DeactiveMissile(&missile, isBullet ? kBulletLingerSeconds : 0);
  return victims;
}

// CloseToTarget does the hitting and gives the missile back; its returned victims, who may be more
// than the unit struck, are then thrown up. The floor effect comes first, while the missile still
// holds its target.
void CloseToTargetForFaillingFire(SkillSpecialAttack& skill, MissileObject& missile) {
  const Preset& preset = *missile.skillPreset;
  if (UnitEntity* struck = missile.mover.target) {
    Look::Of(skill.unitEntity, preset.fireEffect)
        .OnFloorUnder(*struck)
        .Play(Look::kShortBurstSeconds);
  }
  for (UnitEntity* victim : CloseToTarget(skill, missile)) {
    victim->buff->Apply<BuffAirborne>(skill.unitEntity, preset.SharedValue(1, 3));
  }
}

// The hook has reached its target. It flies back whether or not it has caught hold.
void CloseToTargetRetruning(SkillSpecialAttack& skill, MissileObject& hook) {
  const Preset& preset = *hook.skillPreset;
  UnitEntity* caster = skill.unitEntity;
  // Kept apart because the mover is about to be pointed at the caster, after which it no longer
  // names the victim.
  const Handle<UnitEntity> caught = hook.mover.target;
  skill.SetNormalHit(preset, caught);
  // Asked after the hit, which may have killed the victim. A living one becomes the skill's
  // target, so whatever aims at that target next goes for the unit on the hook.
  if (caught && caught->IsAlive()) {
    caught->buff->Apply<BuffGrab>(caster, hook);
    skill.target = caught;
  }

  hook.mover.InitFollowTargetMover(*caster, preset.bulletSpeed);
  // Replaces the callback of the outward flight, so the next arrival is the one at the caster. The
  // victim may be gone by then, or its grab already over, hence both null checks. Only the grab
  // from this caster is ended.
  hook.SetReceiver([caught, caster](MissileObject& returned) {
    BuffGrab* grab = caught ? caught->buff->GetActiveFrom<BuffGrab>(caster) : nullptr;
    if (grab) grab->StopBuffing();
    MissileFactory::Singleton().DeactiveMissile(&returned);
  });
}

// Runs when the bomb's timer ends. Damage is drawn anew for each enemy within `radius`, and hidden
// ones are passed over. The bomb goes back to the pool even when the skill is not one that hurts
// enemies.
void CloseToTargetBomb(SkillSpecialAttack& skill, MissileObject& bomb) {
  const Preset& preset = *bomb.skillPreset;
  if (skill.TargetType()->enemy && preset.targetType != SkillSpecialAttack::kAllies) {
    const Vec3 center = bomb.Position();
    skill.unitEntity->ForEachEnemy([&](UnitEntity& enemy) {
      if (!skill.CheckCollectableCondition(enemy) || !IsWithin(enemy, center, preset.radius) ||
          enemy.IsBuffActive(BasisBuffDefine::Type::Hide)) {
        return;
      }
      skill.ApplyPlainDamage(enemy, skill.DrawDamage(preset));
      skill.SetBuffAffect(preset, enemy);
    });
  }
  MissileFactory::Singleton().DeactiveMissile(&bomb);
}

// Runs when the trap's timer ends. Until then the trap has no collector at work and hits nobody;
// from here on it wears its armed effect and strikes within `bulletSize`.
void OnGroundTrap(SkillSpecialAttack& skill, MissileObject& trap) {
  const Preset& preset = *trap.skillPreset;
  trap.RemoveEffect();
  trap.SetEffect(ForSideOf(*skill.unitEntity, preset.fireEffect));
  StartCollecting(skill, trap, preset.bulletSize);
}

// The missile keeps its skill alive through a callback, so a reference is enough.
template <auto handler>
MissileObject::CloseToTargetCallback Calling(SkillSpecialAttack& skill) {
  return [&skill](MissileObject& missile) { handler(skill, missile); };
}

// Shows the effect where the missile is now, so the fire position has to be set first.
void ShowMuzzle(const SkillSpecialAttack& skill, const MissileObject& missile) {
  Look::Of(skill.unitEntity, missile.skillPreset->fireEffect)
      .At(missile.Position())
      .TurnedTo(skill.unitEntity->Rotation())
      .Play(Look::kBurstSeconds);
}

// A shot that follows the skill's target; null when there is none.
MissileObject* FireAtTarget(SkillSpecialAttack& skill, const Preset& preset) {
  if (!skill.target) return nullptr;
  MissileObject& missile = TakeMissile(skill, preset);
  missile.mover.InitFollowTargetMover(*skill.target, preset.bulletSpeed);
  missile.SetFirePosition(*skill.unitEntity, preset.firePosition);
  ShowMuzzle(skill, missile);
  return &missile;
}

// Leaves the mover without a target unit: a caller that wants a hit on arrival sets one, and the
// others start the collector. The offset is separate from the preset's `firePosition` because some
// callers scatter or replace it.
MissileObject& FireAtPoint(SkillSpecialAttack& skill, const Preset& preset, Vec3 point,
                           Vec3 offset) {
  MissileObject& missile = TakeMissile(skill, preset);
  missile.mover.InitMoveToPointMover(point, preset.bulletSpeed);
  missile.SetFirePosition(*skill.unitEntity, offset);
  missile.SetReceiver(Calling<CloseToTarget>(skill));
  missile.SetEffect(preset.projectileEffect);
  return missile;
}

}  // namespace

// The preset is stored by address and must outlive the missile. Mover, position, callback and
// effect are left to the caller.
MissileObject& TakeMissile(SkillSpecialAttack& skill, const Preset& preset) {
  MissileObject& missile = MissileFactory::Singleton().GetNewMissile();
  missile.SetOwner(skill.weak_from_this());
  missile.skillPreset = &preset;
  return missile;
}

void StartCollecting(SkillSpecialAttack& skill, MissileObject& missile, float size) {
  missile.collector.SetForce(skill.unitEntity->force);
  missile.collector.SetRadius(size);
  missile.collector.StartCollecting(skill);
}

// An empty name stays empty, so that a preset without an effect does not ask for one called just
// "A" or "B". For Blue, "Trap" becomes "TrapA".
std::string ForSideOf(const UnitEntity& caster, std::string_view effectName) {
  if (effectName.empty()) return {};
  return std::string(effectName) + (caster.force == Team::Blue ? "A" : "B");
}

void NormalFire(SkillSpecialAttack& skill, const Preset& preset) {
  MissileObject* missile = FireAtTarget(skill, preset);
  if (!missile) return;
  missile->SetReceiver(Calling<CloseToTarget>(skill));
  missile->SetEffect(Look::Of(skill.unitEntity, preset.projectileEffect).Effect());
}

void FallingFire(SkillSpecialAttack& skill, const Preset& preset) {
  MissileObject* missile = FireAtTarget(skill, preset);
  if (!missile) return;
  // The shot comes down from above, so its height must be free to change.
  missile->mover.fixedAxisY = false;
  missile->SetReceiver(Calling<CloseToTargetForFaillingFire>(skill));
  missile->SetEffect(preset.projectileEffect);
}

void PenetrationFire(SkillSpecialAttack& skill, const Preset& preset) {
  // `bulletCount` is a distance here: 8 sends the missile to a point 8 units along the aim. The
  // collector does the hitting on the way.
  const auto distance = static_cast<float>(preset.bulletCount);
  const Vec3 point = skill.unitEntity->Position() + skill.AimAt(skill.target) * distance;
  MissileObject& missile = FireAtPoint(skill, preset, point, preset.firePosition);
  StartCollecting(skill, missile, preset.bulletSize);
  ShowMuzzle(skill, missile);
}

void DispersalFire(SkillSpecialAttack& skill, const Preset& preset) {
  const Vec3 flight = skill.AimAt(skill.target) * skill.SkillInfo().range;
  for (int bullet = 0; bullet < preset.bulletCount; ++bullet) {
    // The step is `degree / bulletCount`, counted from the left end of the range: 60 degrees and 3
    // bullets give -30, -10 and 10.
    const float angle = -preset.degree / 2 + static_cast<float>(bullet) * preset.degree /
                                                 static_cast<float>(preset.bulletCount);
    const Vec3 point = skill.unitEntity->Position() + AngleAxis(angle, kUp) * flight;
    StartCollecting(skill, FireAtPoint(skill, preset, point, kUp), preset.bulletSize);
  }
}

void ReturningFire(SkillSpecialAttack& skill, const Preset& preset) {
  // This hero's first skill throws a second form of its projectile.
  constexpr int kSecondFormHero = 10;
  MissileObject* hook = FireAtTarget(skill, preset);
  if (!hook) return;
  // Serves the outward flight only; on arrival it installs another callback for the way back.
  hook->SetReceiver(Calling<CloseToTargetRetruning>(skill));
  const bool isSecondForm = skill.unitEntity->code == kSecondFormHero && skill.identifier == 1;
  hook->SetEffect(preset.projectileEffect + (isSecondForm ? "_2" : ""));
}

void TimeBomb(SkillSpecialAttack& skill, const Preset& preset) {
  UnitEntity* place =
      preset.targetType == SkillSpecialAttack::kCaster ? skill.unitEntity : skill.target.Get();
  if (!place) return;
  MissileObject& bomb = TakeMissile(skill, preset);
  // The place is read once, so the bomb stays where it was laid when the unit walks on.
  // `bulletSize` is its fuse in seconds, not a size.
  bomb.SetPosition(place->GroundPosition());
  bomb.SetTimer(preset.bulletSize, Calling<CloseToTargetBomb>(skill));
  bomb.SetEffect(preset.projectileEffect);
}

void RapidShot::Act(UnitEntity& target) {
  constexpr float kSideScatter = 1;
  constexpr float kHeightScatter = 0.5f;
  // Fixed by the first shot, one unit above the ground, and kept for the rest even if the target
  // moves.
  if (count == 0) aimPoint = target.GroundPosition() + kUp;
  const float side = GameManager::RandomFloat(-kSideScatter, kSideScatter);
  const float height = GameManager::RandomFloat(-kHeightScatter, kHeightScatter);
  const Vec3 offset = preset.firePosition + Vec3(side, height, 0);
  // The flight goes to the fixed point, but naming the target lets CloseToTarget hit the unit
  // wherever it stands by then.
  FireAtPoint(skill, preset, aimPoint, offset).mover.target = &target;
}

// Throws everything in the first frame, then lasts another `degree` seconds, the same time that
// the traps take to arm.
bool SplashTrap::Update() {
  if (hasThrown) return WaitStep(preset.degree);
  hasThrown = true;
  // The list lives in the skill, so it still holds the traps of an earlier use. It is emptied here
  // before Throw fills it with the new ones.
  for (const MissileHandle& trap : std::exchange(skill.trapList, {})) {
    MissileFactory::Singleton().DeactiveMissile(trap.Get());
  }
  for (const Vec3 offset : Offsets()) Throw(caster.GroundPosition() + offset);
  return false;
}

std::vector<Vec3> SplashTrap::Offsets() const {
  std::vector<Vec3> offsets;
  // Exactly 11 selects the ring, which ignores the caster's facing. Any other count takes from the
  // three places ahead, so 2 gives two traps and 5 gives three.
  if (preset.bulletCount == std::ssize(kSplashPos11)) {
    for (const Vec2 point : kSplashPos11) offsets.emplace_back(point.x, 0, point.y);
    return offsets;
  }
  const Vec3 ahead = caster.FacingDirection();
  const Vec3 left = Cross(ahead, kUp);
  for (const Vec2 point : kSplashPos3) {
    if (std::ssize(offsets) < preset.bulletCount) {
      // For a caster facing along +z, the place (2, 2) becomes the offset (-2, 0, 2).
      offsets.push_back(ahead * point.x + left * point.y);
    }
  }
  return offsets;
}

void SplashTrap::Throw(Vec3 point) {
  MissileObject& trap = TakeMissile(skill, preset);
  trap.mover.InitMoveToPointMover(point, preset.bulletSpeed);
  trap.SetPosition(caster.GroundPosition());
  // Arming goes by this timer and not by arrival, so `bulletSpeed` does not change when the trap
  // becomes active.
  trap.SetTimer(preset.degree, Calling<OnGroundTrap>(skill));
  trap.SetEffect(ForSideOf(caster, preset.projectileEffect));
  skill.trapList.push_back(trap.GetUse());
}

}  // namespace kv::Presets
