/*
 * Moves a camera in one of two ways, chosen each late frame. While active, FrameGroup centres it
 * on the units near the target and backs away as they spread out; otherwise Trail follows the
 * target from the recorded pose. Trail needs that pose, so nothing moves in that mode until
 * SetActiveGameCameraMovemenet has recorded one.
 */
#include "battle/presentation/camera/camera_movement.h"

#include "battle/world/entity_manager.h"
#include "battle/world/game_world.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace kv {
namespace {

constexpr size_t kMaxMergeUnitCount = 40;
constexpr float kGroupRadius = 30;
constexpr float kTightestFrame = 8;
constexpr float kWidestFrame = 32;
constexpr float kRestingFrame = 18;  // The frame that the recorded pose shows.
constexpr float kTrailingFrame = 40;
constexpr float kDistancePerFrame = 1.1f;
constexpr float kCatchUpPerSecond = 2;

// How far the camera stands forward of its recorded pose to show a frame of that size.
float Approach(float frame) { return (kRestingFrame - frame) * kDistancePerFrame; }

// The share of the remaining gap closed this frame: at 0.02 seconds a frame it is 0.04, so the
// camera slows as it gets near.
float CatchUp() { return kCatchUpPerSecond * Time::Delta(); }

}  // namespace

KV_COMPONENT(CameraMovement);

void CameraMovement::Describe(Fields& fields) {
  fields.Value("cameraZoomFactor", cameraZoomFactor);
  fields.Value("battleModeCameraOffset", battleModeCameraOffset);
  fields.Reference("targetTransform", targetTransform);
  fields.Handler("SetActiveGameCameraMovemenet", &CameraMovement::SetActiveGameCameraMovemenet);
}

void CameraMovement::SetActiveGameCameraMovemenet(bool value) {
  active = value;
  // The exchange is reached only when switching off with a target, so a call without one does not
  // use up the single recording.
  if (active || !targetTransform || std::exchange(isRecorded, true)) return;
  originPosition =
      targetTransform->InverseTransformPoint(GetTransform().Position()) + battleModeCameraOffset;
  originRotation = glm::inverse(targetTransform->Rotation()) * GetTransform().Rotation();
}

void CameraMovement::OnLateFrame() {
  if (!GameWorld::Singleton() || !targetTransform) return;
  if (active) {
    FrameGroup();
  } else if (isRecorded) {
    Trail();
  }
}

void CameraMovement::FrameGroup() {
  std::vector<Vec3> positions;
  Vec3 mean = kZero;
  float largest = 0;
  for (const EntityObject* entity : EntityManager::Singleton().entityList) {
    // Entities are taken in list order, so those after the fortieth match do not affect the frame.
    if (positions.size() == kMaxMergeUnitCount) break;
    if (!entity->IsActivated() ||
        Distance(entity->Position(), targetTransform->Position()) >= kGroupRadius)
      continue;
    mean += positions.emplace_back(entity->Position());
    largest = std::max(largest, entity->size);
  }
  if (positions.empty()) return;
  // Until this line mean holds a sum; the test above keeps the count from being zero.
  mean /= static_cast<float>(positions.size());

  float spread = 0;
  for (const Vec3 position : positions) spread = std::max(spread, Distance(position, mean));
  // With a largest size of 1, a spread of 10 and a factor of 1.5 the frame is 15, which puts the
  // camera 3.3 forward. A lone entity has no spread and gets the tightest frame.
  const float frame = std::clamp(largest * spread * cameraZoomFactor, kTightestFrame, kWidestFrame);

  Transform& camera = GetTransform();
  const Vec3 offset = targetTransform->TransformPoint(originPosition) - targetTransform->Position();
  camera.SetPosition(
      Lerp(camera.Position(), mean + offset + camera.Forward() * Approach(frame), CatchUp()));
}

void CameraMovement::Trail() {
  const Vec3 angles = targetTransform->EulerAngles();
  // This changes the target itself, clearing its rotation about x. It comes before the goal is
  // worked out, so that the camera follows the levelled target.
  targetTransform->SetEulerAngles({0, angles.y, angles.z});

  Transform& camera = GetTransform();
  const Vec3 goal =
      targetTransform->TransformPoint(originPosition) + camera.Forward() * Approach(kTrailingFrame);
  camera.SetPosition(Lerp(camera.Position(), goal, CatchUp()));
  camera.SetRotation(
      Lerp(camera.Rotation(), targetTransform->Rotation() * originRotation, CatchUp()));
}

}  // namespace kv
