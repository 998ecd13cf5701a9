/*
 * Builds a flat box collider of its own on creation, then in each late frame casts a ray from the
 * camera against that box alone. The hit becomes both the object's position and the point that the
 * static Position returns.
 */
#include "battle/presentation/top_down_audio_listener.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace kv {
namespace {

constexpr float kLongestRay = 1000;
// Larger than the map, with its top at height 0.
const Vec3 kFloorSize(100, 1, 100);
// The box is 1 high, so a centre at -0.5 puts its top at 0.
const Vec3 kFloorCentre(0, -0.5f, 0);

}  // namespace

KV_COMPONENT(TopDownAudioListener);

Vec3 TopDownAudioListener::Position() { return instance ? instance->listenPosition : kZero; }

void TopDownAudioListener::Describe(Fields& fields) { fields.Reference("mainCamera", mainCamera); }

void TopDownAudioListener::OnCreated() {
  instance = this;
  GameObject* ground = GameObject::Create("Floor");
  ground->GetTransform().SetPosition(kFloorCentre);
  floor = ground->AddComponent<BoxCollider>();
  floor->size = kFloorSize;
}

// After the rig has moved for this frame.
void TopDownAudioListener::OnLateFrame() {
  if (!mainCamera || !floor) return;
  const Transform& eye = mainCamera->GetTransform();
  const std::optional<RaycastHit> hit =
      floor->Raycast(Ray{eye.Position(), eye.Forward()}, kLongestRay);
  // A camera that looks past the floor, or above the horizon, puts the listen point at the origin.
  listenPosition = hit ? hit->point : kZero;
  GetTransform().SetPosition(listenPosition);
}

void TopDownAudioListener::OnDestroyed() {
  // A newer listener may already have taken the slot, and must keep it.
  if (instance == this) instance = nullptr;
  if (floor) floor->Object().Destroy();
}

}  // namespace kv
