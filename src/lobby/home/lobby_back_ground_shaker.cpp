/*
 * Adds drags and tilts into one clamped offset and derives every sway target from it. Each target
 * is worked out from the camera pose taken in OnCreated and the present offset, not from the
 * previous target, so errors don't pile up.
 */
#include "lobby/home/lobby_back_ground_shaker.h"

#include "engine/core/fields.h"
#include "engine/input/input.h"

namespace kv {
namespace {

const Vec2 kWidestSway(0.5f, 1);
constexpr float kCameraTravel = 0.1f;
constexpr float kTravelPerLayer = 10;

}  // namespace

KV_COMPONENT(LobbyBackGroundShaker);

void LobbyBackGroundShaker::Describe(Fields& fields) {
  fields.Reference("bgHolderArray", bgHolderArray);
  fields.Reference("threeDCameraTr", threeDCameraTr);
  fields.Handler("OnTilt", &LobbyBackGroundShaker::OnTilt);
}

void LobbyBackGroundShaker::OnCreated() {
  if (threeDCameraTr) {
    destinationCameraRotate = originalCameraRotate = threeDCameraTr->Rotation();
    destinationCameraPosition = originalCameraPosition = threeDCameraTr->LocalPosition();
  }
  destinationRectPosArray.assign(bgHolderArray.size(), Vec2(0));
}

void LobbyBackGroundShaker::OnTilt() { Sway(Vec2(Input::Acceleration())); }

void LobbyBackGroundShaker::Sway(Vec2 by) {
  // The clamp acts on the running sum, so x stays within 0.5 and y within 1 however long the drag
  // lasts.
  delta = glm::clamp(delta + Vec2(-by.x, by.y), -kWidestSway, kWidestSway);

  const Vec3 angles = ToEuler(originalCameraRotate * Euler(delta.y, delta.x, 0));
  destinationCameraRotate = Euler(angles.x, angles.y, 0);
  destinationCameraPosition = originalCameraPosition + Vec3(delta * kCameraTravel, 0);
  for (size_t i = 0; i < destinationRectPosArray.size(); ++i) {
    // Layer 0 stays put. At the full x sway of 0.5, layer 3 shifts by 0.5 * 10 * 3 = 15.
    destinationRectPosArray[i] = delta * (kTravelPerLayer * static_cast<float>(i));
  }
}

}  // namespace kv
