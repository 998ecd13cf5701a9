/*
 * Initializes three handlers, retrying each frame until all have succeeded, and updates them
 * whether or not that is done. ProcessInputTouch2 turns two fingers into the begin, process and
 * end calls of a zoom on the screen handler. The static getters read the input directly and need
 * no instance.
 */
#include "battle/presentation/gestures/vex_touch_korvane.h"

#include "engine/input/input.h"
#include "foundation/util/vex_utility.h"

namespace kv {

KV_COMPONENT(VexTouchKorvane);

void VexTouchKorvane::OnFrame() {
  // The chain stops at the first handler that fails, and the next frame asks again from the land
  // handler on.
  if (!initialized)
    initialized =
        landHandler.Initialize() && objectHandler.Initialize() && screenHandler.Initialize();
  screenHandler.Update();
  landHandler.Update();
  objectHandler.Update();
}

void VexTouchKorvane::OnDestroyed() {
  // A later instance may have taken the slot in OnCreated, and must keep it.
  if (singleton == this) singleton = nullptr;
}

void VexTouchKorvane::StopTouch() {
  screenHandler.Reset();
  landHandler.Reset();
  objectHandler.Reset();
}

void VexTouchKorvane::ProcessInputTouch2() {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() != 2) StopTouch();
  if (touches.size() < 2) return;

  const Touch& first = touches[0];
  const Touch& second = touches[1];
  if (screenHandler.CurrentMode() != VexScreenTouchHandler::Mode::ZoomCamera) {
    screenHandler.ZoomBegin(first.position, second.position);
  }
  // With either finger at rest the zoom is not processed.
  if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved) {
    screenHandler.ZoomProcess(first.position, second.position);
  }
  if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) {
    screenHandler.ZoomEnd(first.position, second.position);
    screenHandler.Reset();
    screenHandler.ReleaseMode();
  }
}

// The mouse is a finger too, so with nothing down there is no point to give.
Vec2 VexTouchKorvane::GetCurrentInputCoord2() {
  return Input::TouchCount() > 0 ? Input::Touches()[0].position : Vec2(0);
}

Vec3 VexTouchKorvane::GetCurrentInputCoord3() {
  return {Input::TouchCount() > 0 ? Input::Touches()[0].position : VexUtility::kInvalidVector2, 0};
}

Vec2 VexTouchKorvane::GetCurrentTouchCoord2(int index) {
  if (index < 0 || index >= Input::TouchCount()) return VexUtility::kInvalidVector2;
  return Input::Touches()[index].position;
}

}  // namespace kv
