/*
 * Turns the begin, move and end of one finger into a touch state and calls to the EventScreenTouch
 * hooks. Begin zeroes the gesture's travel and time, moves add to them, and the end weighs both
 * against the limits that Initialize has set. Reset marks the last point invalid, so a move that
 * follows it starts afresh.
 */
#include "battle/presentation/gestures/vex_touch_event_handler.h"

#include "engine/core/time.h"
#include "foundation/util/vex_utility.h"

namespace kv {

bool VexTouchEventHandler::Initialize() {
  if (!initialized) {
    customTapSenseRange = kTapSenseRange;
    time_CheckTapJitter = tapSeconds;
    initialized = true;
  }
  return true;
}

void VexTouchEventHandler::OnTouchBegin(Vec2 position, const Ray& ray) {
  beforeTouchCoord = position;
  isMouseMoving = true;
  currentTouchState = TouchState::Begin;
  EventScreenTouchDown(ray);
  originalTouchCoord = position;
  accumulateTouchDelta = Vec2(0);
  elapsedTouchTime = 0;
}

void VexTouchEventHandler::OnTouchMoving(Vec2 position, const Ray& ray) {
  // A finger that was down through a reset starts from where it is now.
  if (beforeTouchCoord == VexUtility::kInvalidVector2) beforeTouchCoord = position;

  const Vec2 delta = position - beforeTouchCoord;
  // A steady frame leaves beforeTouchCoord alone, so drift too small to count in one frame adds up
  // until it does.
  if (VexUtility::EqualEpsilon(delta.x, 0.0f) && VexUtility::EqualEpsilon(delta.y, 0.0f)) {
    currentTouchState = TouchState::Steady;
    EventScreenTouchSteady(position, ray);
  } else {
    currentTouchState = TouchState::Moving;
    EventScreenTouchMoved(position, delta, ray);
    beforeTouchCoord = position;
    // The sum is a vector: 200 pixels right and 200 back leave zero, which is within a tap's
    // range.
    accumulateTouchDelta += delta;
  }
  elapsedTouchTime += Time::Delta();
}

void VexTouchEventHandler::OnTouchEnd(const Ray& ray) {
  const bool tapped = elapsedTouchTime < time_CheckTapJitter &&
                      SqrLength(accumulateTouchDelta) < CurrentTapSenseRangeSqrt();
  isMouseMoving = false;
  elapsedTouchTime = 0;
  accumulateTouchDelta = Vec2(0);
  currentTouchState = TouchState::Ended;
  EventScreenTouchUp(tapped, ray);
}

void VexTouchEventHandler::Reset() {
  currentTouchState = TouchState::Invalid;
  isMouseMoving = false;
  beforeTouchCoord = originalTouchCoord = VexUtility::kInvalidVector2;
  elapsedTouchTime = 0;
}

}  // namespace kv
