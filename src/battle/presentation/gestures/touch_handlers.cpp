/*
 * Turns touch events into state that others read: a pan or pinch, a point on the floor, or a
 * picked unit. The screen handler works in pixels and its mode keeps pan and zoom apart; the other
 * two cast the touch's ray against colliders. Their isHit lasts until Update or CheckEventAsUsed
 * clears it.
 */
#include "battle/presentation/gestures/touch_handlers.h"

#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/gestures/floor.h"
#include "battle/presentation/gestures/vex_click_land_and_move.h"
#include "battle/world/entity_manager.h"
#include "battle/world/unit_entity.h"

namespace kv {
namespace {

constexpr float kSenseLandDistance = 1000;
constexpr float kSenseUnitDistance = 100;

}  // namespace

void VexScreenTouchHandler::Reset() {
  VexTouchEventHandler::Reset();
  currentScreenTouchState = SceenTouchState::Invalid;
}

void VexScreenTouchHandler::EventScreenTouchDown(const Ray&) {
  // Does nothing during a pinch, because ChangeMode only leaves None; the later steady and moved
  // events are then ignored.
  ChangeMode(Mode::MoveCamera);
  currentScreenTouchState = SceenTouchState::Down;
  deltaValue = Vec2(0);
}

void VexScreenTouchHandler::EventScreenTouchSteady(Vec2 position, const Ray&) {
  if (currentMode != Mode::MoveCamera) return;
  currentScreenTouchState = SceenTouchState::Steady;
  curPos = position;
  deltaValue = Vec2(0);
}

void VexScreenTouchHandler::EventScreenTouchMoved(Vec2 position, Vec2 delta, const Ray&) {
  if (currentMode != Mode::MoveCamera) return;
  currentScreenTouchState = SceenTouchState::Moving;
  curPos = position;
  deltaValue = delta;
}

void VexScreenTouchHandler::EventScreenTouchUp(bool /*tapped*/, const Ray&) {
  currentScreenTouchState = SceenTouchState::Up;
  deltaValue = Vec2(0);
}

void VexScreenTouchHandler::ZoomBegin(Vec2 first, Vec2 second) {
  // Assigned directly, since ChangeMode would refuse to turn a pan already begun into a zoom.
  // Reset below leaves the mode alone, so it stays until ReleaseMode.
  currentMode = Mode::ZoomCamera;
  Reset();
  sqrZoomSpan = SqrLength(first - second);
}

void VexScreenTouchHandler::ZoomProcess(Vec2 first, Vec2 second) {
  VexCameraManager* rig = VexCameraManager::Singleton();
  if (currentMode != Mode::ZoomCamera || !rig) return;
  const float span = SqrLength(first - second);
  // Squared spans compare just as the spans do: fingers going from 100 to 110 pixels apart give
  // 10000 and 12100, which zooms in. Each call asks for one zoom step however far they moved, and
  // an equal span asks for none.
  if (span > sqrZoomSpan) rig->ZoomIn();
  if (span < sqrZoomSpan) rig->ZoomOut();
  sqrZoomSpan = span;
}

void VexScreenTouchHandler::ZoomEnd(Vec2 first, Vec2 second) {
  if (currentMode == Mode::ZoomCamera) sqrZoomSpan = SqrLength(first - second);
}

bool VexLandTouchHandler::Land(const Ray& ray) {
  // Looked up on first use, and again for as long as no floor is found.
  if (!floorCollider) floorCollider = FindFloor("floorCollider is null : ");
  if (!floorCollider) return false;
  const std::optional<RaycastHit> hit = floorCollider->Raycast(ray, kSenseLandDistance);
  // A miss leaves the last point standing.
  if (hit) hittedPosition = Flat(hit->point);
  return hit.has_value();
}

void VexLandTouchHandler::EventScreenTouchDown(const Ray& ray) {
  if (!Land(ray)) return;
  deltaValue = kZero;
  touchStarted = true;
}

void VexLandTouchHandler::EventScreenTouchMoved(Vec2, Vec2, const Ray& ray) {
  const Vec3 before = hittedPosition;
  // Measured from the last point on the floor, so a finger that slid off it and came back reports
  // the whole gap at once.
  if (Land(ray)) deltaValue = hittedPosition - before;
}

void VexLandTouchHandler::EventScreenTouchUp(bool tapped, const Ray& ray) {
  // The end of a drag is not a hit, nor is a tap that misses the floor.
  if (!tapped || !Land(ray)) return;
  deltaValue = kZero;
  touchStarted = false;
  isHit = true;
}

// While a skill is being aimed, the end of a drag picks a unit too.
void VexObjectTouchHandler::EventScreenTouchUp(bool tapped, const Ray& ray) {
  const VexClickLandAndMove* landClick = VexClickLandAndMove::Singleton();
  // A tap always goes on. A drag does so only while target selecting is off.
  if (!tapped && (!landClick || landClick->TargetSelecting())) return;

  currentSelectedUnit = nullptr;
  float nearest = kInfinity;
  for (EntityObject* entity : EntityManager::Singleton().entityList) {
    auto* unit = dynamic_cast<UnitEntity*>(entity);
    if (!unit || !unit->selfCollider || (delegateObject && !delegateObject(*unit))) continue;
    const std::optional<RaycastHit> hit = unit->selfCollider->Raycast(ray, kSenseUnitDistance);
    // The nearest unit along the ray wins, whatever the list order: hits at 12 and then 9 leave
    // the one at 9. At equal distance the earlier one stays.
    if (!hit || hit->point.y <= 0 || hit->distance >= nearest) continue;
    nearest = hit->distance;
    currentSelectedUnit = unit;
    isHit = true;
  }
}

}  // namespace kv
