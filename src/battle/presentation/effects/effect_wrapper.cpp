/*
 * Carries one pooled effect through its uses: parked under the container, started, placed or
 * attached, then returned and parked again. The inUse flag decides whether StartEffect and Dispose
 * act at all. Timed work runs as routines on the container, and their handles are kept here so
 * that ReturnNow can stop them before the next use. Parts are held by handles and tested before
 * use, since the object can be destroyed while the wrapper lives on.
 */
#include "battle/presentation/effects/effect_wrapper.h"

#include "app/game_manager.h"
#include "battle/presentation/effects/beam_effect.h"
#include "battle/presentation/effects/transform_mover.h"
#include "battle/world/unit_entity.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "foundation/data/skill_data.h"

namespace kv {
namespace {

// Long enough for the effect to be placed, so that no trail is drawn from where it was parked.
constexpr float kTrailResetSeconds = 0.1f;
constexpr float kClearedTrail = -1;

template <class T>
std::vector<Handle<T>> PartsOf(const GameObject& object) {
  const std::vector<T*> parts = object.GetComponentsInChildren<T>();
  return {parts.begin(), parts.end()};
}

}  // namespace

EffectWrapper::EffectWrapper(GameObject& object, Component& container)
    : meshEffect(&object.GetTransform()),
      container(container),
      restingScale(meshEffect->LocalScale()),
      animatorArray(PartsOf<Animator>(object)),
      particleArray(PartsOf<ParticleSystem>(object)),
      rendererArray(PartsOf<Renderer>(object)) {
  for (TrailRenderer* trail : PartsOf<TrailRenderer>(object)) {
    // The original trail time is recorded once, before ResetTrails ever changes it. A reset that
    // is cut short therefore cannot lose it.
    trailInfoArray.push_back({trail, trail->TrailTime()});
  }
  for (ParticleSystem* system : particleArray) {
    // The player's particle setting replaces the limit of each system when the instance is made.
    system->maxParticles = static_cast<int>(GameManager::Singleton().particleOption);
  }
  Park();
}

EffectWrapper::~EffectWrapper() { StopRoutines(); }

void EffectWrapper::StartEffect(float delay, float scale) {
  // An effect that is already running ignores a second start, including its delay and scale.
  if (inUse) return;
  timeScale = scale;
  inUse = true;
  if (meshEffect) meshEffect->Object().SetActive(true);

  waitCoroutine = container.StartRoutine(PlayParticlesNextFrame());
  if (scale != 1) SetEffectTimeScale(scale);
  if (!trailInfoArray.empty()) tailCoroutine = container.StartRoutine(ResetTrails());
  // Must come after inUse is set, or Dispose would return at once. With a delay of 0 no timer
  // starts, and the effect runs until someone disposes of it.
  if (delay > 0) Dispose(delay);
}

void EffectWrapper::Dispose(float delay) {
  if (!inUse) return;
  if (delay == 0) return ReturnNow();

  // Moves the object out from under a borrowed parent, so that it does not go with that parent
  // while the delay runs.
  if (meshEffect) meshEffect->Object().SetParent(&container.Object());
  const RoutineHandle timer =
      container.StartRoutine(ownerEntity ? ReturnAfterOrWithOwner(delay) : ReturnAfter(delay));
  // Several timers may run side by side; the first to finish returns the effect, and that stops
  // the rest.
  if (timer) disposeCoroutin.push_back(timer);
}

void EffectWrapper::Destroy() {
  // Returns the effect first if it is in use, so that its routines are stopped before the object
  // goes.
  Dispose();
  if (meshEffect) meshEffect->Object().Destroy();
}

// Applies the speed without storing it in timeScale, which holds only what StartEffect was given.
void EffectWrapper::SetEffectTimeScale(float scale) {
  for (Animator* animator : animatorArray) {
    if (animator) animator->SetSpeed(scale);
  }
  for (ParticleSystem* system : particleArray) {
    if (system) system->SetSimulationSpeed(scale);
  }
}

void EffectWrapper::SetRendererLayer(int layer) {
  for (Renderer* renderer : rendererArray) {
    if (renderer) renderer->Object().SetLayer(layer);
  }
}

void EffectWrapper::SetEffectPosition(const Data::EffectTrigger& info, UnitEntity* owner,
                                      UnitEntity* target, float detachTime) {
  // Any target value other than 0 selects the target unit. If the chosen unit is missing, the
  // effect stays where it is.
  const UnitEntity* host = info.target != 0 ? target : owner;
  if (!host || !meshEffect) return;

  Transform& anchor =
      info.socket.empty() ? host->GetTransform() : host->GetSocketOrRoot(info.socket);
  if (info.attach) {
    // Passing the owner along is what lets a later Dispose with a delay end early when the owner
    // dies.
    SetToAttachOnTargetWithRotate(&anchor, info.forward, owner);
  } else {
    meshEffect->SetPosition(anchor.Position());
    if (info.forward && owner) meshEffect->LookAlong(owner->FacingDirection());
  }
  // Kept with the dispose timers so that a return cancels it. Otherwise it could detach the next
  // use of this wrapper.
  if (detachTime > 0) disposeCoroutin.push_back(container.StartRoutine(DetachAfter(detachTime)));
}

void EffectWrapper::SetEffectPositionOnFloor(const UnitEntity* target, bool isRotate) {
  if (!target || !meshEffect) return;
  meshEffect->SetPosition(Flat(target->Position()));
  meshEffect->LookAlong(isRotate ? target->FacingDirection() : kForward);
}

void EffectWrapper::SetToAttachOnTarget(Transform* target, float towardsCamera) {
  SetToAttachOnTarget(target, kZero, towardsCamera);
}

void EffectWrapper::SetToAttachOnTarget(Transform* target, Vec3 offset, float towardsCamera) {
  if (TransformMover* mover = Attacher()) mover->SetTarget(target, offset, towardsCamera);
}

void EffectWrapper::SetToAttachOnTargetWithRotate(Transform* target, bool isRotate) {
  if (TransformMover* mover = Attacher()) mover->SetTargetWithRotate(target, isRotate);
}

void EffectWrapper::SetToAttachOnTargetWithRotate(Transform* target, bool isRotate,
                                                  UnitEntity* owner) {
  // Set even if no mover can be attached, and cleared again by ReturnNow.
  ownerEntity = owner;
  SetToAttachOnTargetWithRotate(target, isRotate);
}

void EffectWrapper::SetBeamTarget(Transform* target) {
  auto* beam = meshEffect ? meshEffect->Object().GetComponent<BeamEffect>() : nullptr;
  if (beam) beam->SetTarget(target);
}

TransformMover* EffectWrapper::Attacher() {
  // The mover is added on first need and kept for later uses; Park only clears its target.
  if (!attacher && meshEffect) attacher = meshEffect->Object().AddComponent<TransformMover>();
  return attacher;
}

void EffectWrapper::ReturnNow() {
  inUse = false;
  Park();
  // Restores normal speed only if StartEffect had set another one, and resets timeScale for the
  // next use.
  if (std::exchange(timeScale, 1) != 1) SetEffectTimeScale(1);
  ownerEntity = nullptr;
  StopRoutines();
  ExpireHandles();
}

// Leaves nothing of the last use for the next to inherit.
void EffectWrapper::Park() {
  if (!meshEffect) return;
  GameObject& object = meshEffect->Object();
  object.SetActive(false);
  if (attacher) attacher->SetTargetWithRotate(nullptr, false);
  if (object.Parent() != &container.Object())
    object.SetParent(&container.Object(), Keep::LocalPose);
  meshEffect->SetLocalPosition(kZero);
  meshEffect->SetLocalRotation(kNoRotation);
  meshEffect->SetLocalScale(restingScale);
}

void EffectWrapper::StopRoutines() {
  waitCoroutine.Stop();
  tailCoroutine.Stop();
  for (const RoutineHandle& timer : disposeCoroutin) timer.Stop();
  disposeCoroutin.clear();
}

Routine EffectWrapper::PlayParticlesNextFrame() {
  co_await NextFrame();
  for (ParticleSystem* system : particleArray) {
    if (!system) break;
    system->Play();
  }
}

Routine EffectWrapper::ResetTrails() {
  // Runs up to the first wait as soon as the routine starts, then gives each trail its recorded
  // time back after 0.1 s.
  for (const TrailInfo& trail : trailInfoArray) {
    if (trail.trailRenderer) trail.trailRenderer->SetTrailTime(kClearedTrail);
  }
  co_await WaitSeconds(kTrailResetSeconds);
  for (const TrailInfo& trail : trailInfoArray) {
    if (trail.trailRenderer) trail.trailRenderer->SetTrailTime(trail.trailtime);
  }
}

Routine EffectWrapper::ReturnAfter(float seconds) {
  co_await WaitSeconds(seconds);
  ReturnNow();
}

Routine EffectWrapper::ReturnAfterOrWithOwner(float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    // Checked before each wait, so an owner who is already dead ends the effect without a further
    // frame. An owner that no longer exists counts as dead. With 2 seconds and frames of 0.5 s, a
    // living owner gives four waits.
    if (!ownerEntity || ownerEntity->IsDead()) break;
    co_await NextFrame();
  }
  ReturnNow();
}

Routine EffectWrapper::DetachAfter(float seconds) {
  co_await WaitSeconds(seconds);
  if (attacher) attacher->Detach();
}

void DisposeEffect(EffectHandle& effect, float delay) {
  // The caller's handle is emptied first, so a second call does nothing, even while a delayed
  // return is still pending.
  if (EffectWrapper* running = std::exchange(effect, nullptr)) running->Dispose(delay);
}

}  // namespace kv
