/*
 * Puts its object on the target whenever OnPlace runs, and hides its renderers while the unit
 * found at or above that target is not visible. Target and unit are held separately, so hiding can
 * outlast following.
 */
#include "battle/presentation/effects/transform_mover.h"

#include "battle/world/unit_entity.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace kv {

void TransformMover::SetTarget(Transform* target, Vec3 newOffset, float newTowardsCamera) {
  attachedTarget = target;
  offset = newOffset;
  towardsCamera = newTowardsCamera;
  followedUnit = target ? target->Object().GetComponentInParent<UnitEntity>() : nullptr;
  Follow();
}

void TransformMover::SetTargetWithRotate(Transform* target, bool isRotate) {
  // Set first, because SetTarget places the object at once.
  followRotate = isRotate;
  SetTarget(target);
}

void TransformMover::OnAttached() {
  for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>(Include::Inactive)) {
    renderers.emplace_back(renderer);
  }
}

void TransformMover::Follow() {
  // Comes before the target check so that it still runs after Detach, which keeps followedUnit.
  Conceal(followedUnit && !followedUnit->isUIVisible);
  if (!attachedTarget) return;

  Vec3 position = attachedTarget->Position();
  // While rotation is followed, neither the offset nor the pull towards the camera is applied.
  if (followRotate) {
    GetTransform().SetRotation(attachedTarget->Rotation());
  } else {
    position += offset;
    position += PullTowardsCamera(position);
  }
  GetTransform().SetPosition(position);
}

Vec3 TransformMover::PullTowardsCamera(Vec3 position) {
  if (towardsCamera == 0) return kZero;
  if (!cameraTr && Camera::Main()) cameraTr = &Camera::Main()->GetTransform();
  return cameraTr ? Normalized(cameraTr->Position() - position) * towardsCamera : kZero;
}

void TransformMover::Conceal(bool conceal) {
  // Renderers are touched only when the state changes.
  if (std::exchange(concealed, conceal) == conceal) return;
  for (Renderer* renderer : renderers) {
    if (renderer) renderer->SetConcealed(conceal);
  }
}

}  // namespace kv
