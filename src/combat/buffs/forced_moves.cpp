/*
 * Moves units by writing their position, or by walking them, while an effect runs. Knockback and
 * backstep fix a clipped end point at the start and then only interpolate towards it by elapsed
 * time, so their frames need no wall test. Dazzle and grab can cross walls, so they note open
 * ground as they go and return to it when they end. Fear tests each step instead, and an airborne
 * unit changes only its height.
 */
#include "combat/buffs/forced_moves.h"

#include <cmath>

#include "battle/map/blocking_point.h"
#include "battle/map/vex_tile_util.h"
#include "battle/world/entity_animation.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/control_effects.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/missiles/missile_object.h"
#include "engine/core/random.h"

namespace kv {

using Data::AnimationDefine;

namespace {

// The end of a straight move, cut short before the first wall or structure.
Vec3 ClippedEnd(Vec3 start, Vec3 offset) {
  Vec3 end;
  VexUtility::CalcBlockingPoint(start, start + offset, end);
  return end;
}

void SetHeight(UnitEntity& unit, float height) {
  unit.SetPosition(Flat(unit.Position()) + kUp * height);
}

// The stun clip loops, and a unit with nothing to do asks for no other.
void StopReeling(UnitEntity& unit) {
  // The dead keep their pose, and a unit that is still stunned by something else keeps reeling.
  const bool isFree = unit.isAlive && !unit.IsBuffActive(BasisBuffDefine::Type::Stunned);
  if (isFree && unit.selfAnimation->RequestedAnimation() == AnimationDefine::Stun) {
    unit.PlayAnimation(AnimationDefine::Idle);
  }
}

}  // namespace

void BuffKnockback::OnBuffAffectStart() {
  // A dazzle walks the bearer towards its caster and would pull against the slide.
  parent->RemoveBuff(Code::Dazzle);
  startPos = victim->Position();
  const Vec3 direction =
      shooter ? Normalized(startPos - shooter->Position()) : victim->BackDirection();
  // The clip shortens the way but not the time, so a slide that meets a wall is slower, not
  // briefer.
  deltaPos = ClippedEnd(startPos, direction * Shortened(distance)) - startPos;
  Hold(State::Stunned);
  victim->PlayAnimation(AnimationDefine::Stun);
}

void BuffKnockback::OnBuffAffectProcess(float /*deltaTime*/) {
  // The distance left halves this many times over the whole slide.
  constexpr float kHalvings = 10;
  // The slide is steep at first: halfway through the time 1 - 2^-5, about 97 percent, is covered,
  // and at the end about 99.9 percent.
  const float covered = 1 - std::exp2(-kHalvings * elapsedTime / totalDuration);
  // The height is left alone: the unit may be in the air, and falling.
  victim->SetPosition(Flat(startPos + deltaPos * covered) + kUp * victim->Position().y);
}

void BuffKnockback::OnBuffAffectEnd() { StopReeling(*victim); }

// Only computes a position and moves nothing. At half the time it gives 0.5 * 1.5, which is 75
// percent of the way.
Vec3 BuffKnockback::EaseOutQuad() const {
  const float progress = Clamp01(elapsedTime / totalDuration);
  return startPos + Flat(deltaPos) * (progress * (2 - progress));
}

BuffAirborne::BuffAirborne(float duration) : BuffBase(kCode, duration) {
  constexpr float kUpSpeedPerSecond = 9;
  // The speed grows with the duration so that the curve in OnBuffAffectProcess, t * (upSpeed - 9.8
  // * t), is back at zero after 9 / 9.8 of it, about 92 percent. Changing this speed or the
  // gravity alone moves the landing.
  upSpeed = kUpSpeedPerSecond * duration;
}

void BuffAirborne::SetStun(float time) {
  if (time <= 0) return;
  isStun = true;
  stunTime = time;
}

void BuffAirborne::OnBuffAffectStart() {
  constexpr float kMinUpSpeed = 0.1f;
  parent->RemoveBuff(Code::Dazzle);
  upSpeed = std::max(kMinUpSpeed, Shortened(upSpeed));
  Hold(State::Stunned);
  victim->PlayAnimation(AnimationDefine::Stun);
  floorHeight = victim->GroundPosition().y;
}

void BuffAirborne::OnBuffAffectProcess(float /*deltaTime*/) {
  constexpr float kGravity = -9.8f;
  constexpr float kHeightScale = 1.6f;
  float height = victim->Position().y;
  if (height >= floorHeight && !setLand) {
    const float t = elapsedTime;
    height = (t * (kGravity * t) + t * upSpeed) * kHeightScale;
  }
  // A throw that comes down in this frame lands in it, not a frame later from under the ground.
  if (height < floorHeight) return Land();
  SetHeight(*victim, height);
}

void BuffAirborne::OnBuffAffectEnd() {
  SetHeight(*victim, floorHeight);
  // A short throw can run out between two frames without having been seen to come down.
  if (stopReason == StopReason::Timeout) Land();
  // Comes after Land, so that a stun applied there is taken into account before the clip is
  // dropped.
  StopReeling(*victim);
}

void BuffAirborne::Land() {
  SetHeight(*victim, floorHeight);
  // Both the frame that comes down and the end of the effect can call this, and the stun must
  // follow only once.
  if (std::exchange(setLand, true)) return;
  if (isStun) parent->Apply<BuffStunned>(shooter, stunTime);
}

void BuffBackstep::OnBuffAffectStart() {
  start = victim->GroundPosition();
  destination = Flat(ClippedEnd(start, Flat(dir) * distance));
}

void BuffBackstep::OnBuffAffectProcess(float /*deltaTime*/) {
  victim->SetPosition(Lerp(start, destination, elapsedTime / totalDuration));
}

// Puts the bearer at the end point even if the last frame fell short of it or the leap was stopped
// early.
void BuffBackstep::OnBuffAffectEnd() { victim->SetPosition(destination); }

void BuffDrag::NoteOpenGround() {
  if (VexTileUtil::IsMovableTile(victim->Position())) lastOpenGround = victim->GroundPosition();
}

void BuffDrag::ReturnToOpenGround() {
  if (lastOpenGround && !VexTileUtil::IsMovableTile(victim->Position())) {
    victim->SetPosition(*lastOpenGround);
  }
}

void BuffDazzle::OnBuffAffectStart() {
  constexpr float kSpeedPercent = -80;
  // Must come before the Hold below, which would itself make the bearer count as stunned. A dazzle
  // refused here has not yet registered its stop handler, so it does not idle a unit that
  // something else controls.
  if (victim->IsBuffActive(State::Stunned) || parent->GetActiveBuff(Code::Tempt)) {
    return StopBuffing();
  }
  ShortenDuration();
  Hold(State::Stunned);
  HoldPercent(Stat::MoveSpeed, kSpeedPercent);
  Wear(Look::Shared("Public/daze").On(victim->Hitted()));
  NoteOpenGround();
  OnStop([this] {
    ReturnToOpenGround();
    if (victim->isAlive) victim->Idle();
  });
}

void BuffDazzle::OnBuffAffectProcess(float /*deltaTime*/) {
  constexpr float kGap = 0.5f;
  NoteOpenGround();
  const Vec3 way = shooter ? shooter->Position() - victim->Position() : kZero;
  const float contact = (shooter ? shooter->size : 0) + victim->size + kGap;
  // With no caster the way is zero and the gap keeps contact above zero, so the bearer idles and
  // Normalized never sees a zero vector.
  if (SqrLength(way) > contact * contact) {
    victim->Move(Normalized(way));
  } else {
    victim->Idle();
  }
}

void BuffGrab::OnBuffAffectStart() {
  Hold(State::Stunned);
  NoteOpenGround();
}

void BuffGrab::OnBuffAffectProcess(float /*deltaTime*/) {
  // The duration is unlimited, so the loss of the missile is what ends the drag from within.
  if (!targetEntity) return StopBuffing();
  victim->SetPosition(targetEntity->GroundPosition());
  NoteOpenGround();
}

void BuffGrab::OnBuffAffectEnd() {
  ReturnToOpenGround();
  StopReeling(*victim);
}

void BuffFear::OnBuffAffectStart() {
  constexpr float kSpeedPercent = -50;
  victim->combat->StopSkill();
  ShortenDuration();
  Hold(State::Stunned);
  HoldPercent(Stat::MoveSpeed, kSpeedPercent);
  dir = victim->BackDirection();
  victim->PlayAnimation(AnimationDefine::Run);
}

void BuffFear::OnBuffAffectProcess(float deltaTime) {
  constexpr float kTermTime = 1;
  accumTime += deltaTime;
  if (accumTime > kTermTime) {
    // A point inside the sphere, not on it, so the length varies between 0 and 1 and some seconds
    // are slower than others.
    dir = Flat(Random::Engine().InsideUnitSphere());
    // Subtracting keeps the remainder: 1.02 leaves 0.02, and the turns do not drift.
    accumTime -= kTermTime;
  }
  victim->GetTransform().LookAlong(dir);
  const Vec3 next = victim->Position() + victim->combat->CurrentMoveSpeed() * dir * deltaTime;
  // A blocked step is dropped whole, so the bearer runs on the spot until a new direction leads to
  // open ground.
  if (VexTileUtil::IsMovableTile(next)) victim->SetPosition(next);
}

void BuffFear::OnBuffAffectEnd() {
  if (victim->isAlive) victim->Idle();
}

void BuffFear::OnBuffVisualStart() { Wear(Look::Shared("fear").On(victim->Top())); }

void BuffFixedPosition::OnBuffAffectStart() { position = victim->GroundPosition(); }

void BuffFixedPosition::OnBuffAffectProcess(float /*deltaTime*/) {
  parent->RemoveEveryBuff(Code::Knockback);
}

}  // namespace kv
