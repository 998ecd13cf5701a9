/*
 * Plays a beam as one routine: the inner child is stretched to the target, held, then shrunk while
 * its parent travels to the target. UpdateTransform looks up the children and records the resting
 * offset, and must succeed before Launch. SetTarget only aims; a launch comes from SetEndPosition,
 * or from OnEnabled if the target is already set.
 */
#include "battle/presentation/effects/beam_effect.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace kv {

KV_COMPONENT(BeamEffect);

void BeamEffect::Describe(Fields& fields) {
  fields.Value("beamSpeed", beamSpeed);
  // Run divides by this speed to get its durations.
  if (beamSpeed <= 0) fields.Fail("a beam needs a speed above 0");
  fields.Value("steadyTime", steadyTime);
  fields.Value("EffectTestMode", effectTestMode);
  fields.Reference("target", target);
}

void BeamEffect::SetTarget(Transform* newTarget) {
  target = newTarget;
  UpdateTransform();
}

void BeamEffect::SetEndPosition(Vec3 position) {
  endPosition = position;
  if (UpdateTransform()) Launch();
}

void BeamEffect::OnEnabled() {
  if (effectTestMode) UpdateTransform();
  if (target && childTr) return Launch();

  // With nothing to reach for, the length of the last use must not show.
  const GameObject* subChild = Object().Child(0);
  if (subChild && subChild->Child(0)) subChild->Child(0)->GetTransform().SetLocalScale(kZero);
}

void BeamEffect::OnDisabled() {
  StopAllRoutines();
  RestoreOffset();
  // Outside test mode the next use must set its own target before it is enabled, or OnEnabled
  // launches nothing.
  if (!effectTestMode) target = nullptr;
}

bool BeamEffect::UpdateTransform() {
  GameObject* subChild = Object().Child(0);
  if (!target || !subChild || !subChild->Child(0)) return false;
  // This must precede the reading of the local position below. Otherwise a beam caught while
  // retracting would record its displaced position as the resting offset.
  RestoreOffset();
  subChildTr = &subChild->GetTransform();
  childTr = &subChild->Child(0)->GetTransform();
  startPosition = GetTransform().Position();
  endPosition = target->Position();
  offsetPosition = subChildTr->LocalPosition();
  GetTransform().LookAlong(endPosition - startPosition);
  return true;
}

void BeamEffect::Launch() {
  // Two runs at once would both write the same scale and position.
  StopAllRoutines();
  StartRoutine(Run());
}

Routine BeamEffect::Run() {
  const float seconds = 1 / beamSpeed;
  // The w of 0 turns and scales the offset without adding the sub-child's position.
  const Vec3 worldOffset = subChildTr->WorldMatrix() * Vec4(offsetPosition, 0);
  startPosition = GetTransform().Position();
  Vec3 fullSize = FullSize(worldOffset);

  for (float elapsed = 0; elapsed < seconds;) {
    // Time is added before it is used, so the last pass reaches full size. At speed 10 and 0.04 s
    // a frame, the fractions are 0.4, 0.8 and 1.
    elapsed += Time::Delta();
    childTr->SetLocalScale(fullSize * Clamp01(elapsed / seconds));
    co_await NextFrame();
  }
  for (float elapsed = 0; elapsed < steadyTime; elapsed += Time::Delta()) {
    // Measured again on each frame, so that the length and the aim follow a moving target.
    fullSize = FullSize(worldOffset);
    childTr->SetLocalScale(fullSize);
    GetTransform().LookAlong(endPosition + worldOffset - startPosition);
    co_await NextFrame();
  }
  // Set before the first move, so that an interruption at any later point still puts the sub-child
  // back.
  displaced = true;
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    const Vec3 goal = target ? target->Position() : endPosition + worldOffset;
    subChildTr->SetPosition(Lerp(startPosition, goal, elapsed / seconds) + worldOffset);
    childTr->SetLocalScale(Lerp(fullSize, kZero, elapsed / seconds));
    co_await NextFrame();
  }
  RestoreOffset();
}

// A target that has gone leaves the end where it was last seen.
Vec3 BeamEffect::FullSize(Vec3 worldOffset) {
  // The offset is taken out here because the beam starts that far from the root; Run adds it again
  // wherever it needs the target's own place.
  if (target) endPosition = target->Position() - worldOffset;
  const Vec3 scale = GetTransform().LocalScale();
  return {scale.x, Distance(startPosition, endPosition), scale.z};
}

void BeamEffect::RestoreOffset() {
  if (std::exchange(displaced, false) && subChildTr) subChildTr->SetLocalPosition(offsetPosition);
}

}  // namespace kv
