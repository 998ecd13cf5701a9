// Hands each finger's events to the UI object that it pressed.
//
// A component receives them by also deriving from PointerHandler, DragHandler or WheelHandler. Each
// kind goes to the nearest object, from the one under the finger upward, that has such a component.
#pragma once

#include "engine/core/component.h"

namespace kv {

// In screen pixels; RectTransform::ScreenToLocal converts them.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  // Since the last event.
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}

  // Follows every press: also when the window loses focus, the object is deactivated, or another
  // object takes the finger for a drag.
  virtual void OnPointerUp(const PointerEvent&) {}

  // After OnPointerUp, if the finger was lifted over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// A drag begins once the finger has passed the drag threshold, and goes on anywhere on the screen.
class DragHandler {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// Events flow with or without this component; a scene carries one for others to refer to.
class EventSystem final : public Component {
 public:
  // In pixels.
  static int DragThreshold();
  static void SetDragThreshold(int pixels);

  // The topmost object that catches touches at that screen point.
  static GameObject* ObjectAt(Vec2 screenPoint);

  // Whether a touch at that point would go to `object` or one of its descendants.
  static bool Reaches(Vec2 screenPoint, const GameObject& object);

  // Delivers this frame's input.
  static void Dispatch();

  // Takes the fingers off objects that have been deactivated.
  static void ReleaseHidden();
};

}  // namespace kv
