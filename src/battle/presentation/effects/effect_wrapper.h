// One pooled visual effect. It counts as free, and may be handed out again, until it is started.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace kv {

namespace Data {
struct EffectTrigger;
}

class Animator;
class Component;
class GameObject;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class TransformMover;
class UnitEntity;

class EffectWrapper final : public Trackable {
 public:
  struct TrailInfo {
    Handle<TrailRenderer> trailRenderer;
    float trailtime = 0;
  };

  // `object` is a child of the container, which also runs the wrapper's routines.
  EffectWrapper(GameObject& object, Component& container);
  EffectWrapper(const EffectWrapper&) = delete;
  ~EffectWrapper();

  Handle<Transform> meshEffect;  // Empty once it has been destroyed along with a borrowed parent.
  bool inUse = false;
  Handle<TransformMover> attacher;
  float timeScale = 1;
  bool dontDestroy = false;
  Handle<UnitEntity> ownerEntity;  // Whose death cuts a delayed return short.

  // `delay` is its lifetime in seconds, 0 for until it is disposed; `scale` is its playback speed.
  void StartEffect(float delay, float scale = 1);

  // Returns it to the pool, at once or after `delay` seconds. Of several deadlines the earliest
  // holds. A delayed return takes it from a borrowed parent and leaves it where it is.
  void Dispose(float delay = 0);
  void Destroy();

  void SetEffectTimeScale(float scale);
  void SetRendererLayer(int layer);

  void SetEffectPosition(const Data::EffectTrigger& info, UnitEntity* owner, UnitEntity* target,
                         float detachTime);
  void SetEffectPositionOnFloor(const UnitEntity* target, bool isRotate);

  // `towardsCamera` pulls it that far out of its target, so that it draws in front.
  void SetToAttachOnTarget(Transform* target, float towardsCamera = 0);
  void SetToAttachOnTarget(Transform* target, Vec3 offset, float towardsCamera = 0);
  void SetToAttachOnTargetWithRotate(Transform* target, bool isRotate);
  void SetToAttachOnTargetWithRotate(Transform* target, bool isRotate, UnitEntity* owner);

  // Aims the effect's beam, if it has one. Call it between placing and starting.
  void SetBeamTarget(Transform* target);

 private:
  TransformMover* Attacher();
  void ReturnNow();
  void Park();
  void StopRoutines();

  Routine PlayParticlesNextFrame();
  Routine ResetTrails();
  Routine ReturnAfter(float seconds);
  Routine ReturnAfterOrWithOwner(float seconds);
  Routine DetachAfter(float seconds);

  Component& container;
  Vec3 restingScale;
  RoutineHandle waitCoroutine;
  RoutineHandle tailCoroutine;
  std::vector<RoutineHandle> disposeCoroutin;  // Every timer of this use.
  std::vector<TrailInfo> trailInfoArray;
  std::vector<Handle<Animator>> animatorArray;
  std::vector<Handle<ParticleSystem>> particleArray;
  std::vector<Handle<Renderer>> rendererArray;
};

// One use of an effect. It reads as empty once the effect has gone back to the pool, so an old
// holder cannot touch the next user's.
using EffectHandle = Handle<EffectWrapper>;

// Returns the effect if that use is still going on, and forgets it either way.
void DisposeEffect(EffectHandle& effect, float delay = 0);

}  // namespace kv
