// The on-screen stick, and the distance that a finger travels before it counts as dragging.
#pragma once

#include "engine/ui/event_system.h"

namespace kv {

class RectTransform;

class UIJoystick final : public Component, public PointerHandler, public DragHandler {
 public:
  // Of unit length while the stick is held off its centre, however slightly; otherwise zero.
  Vec2 vector{0};

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  RectTransform* touch = nullptr;  // The touch area: square, with its pivot at the centre.
  RectTransform* pad = nullptr;    // The knob.
  float radius = 0;
};

// Makes the drag threshold the same length on every screen, whatever its pixels.
class DragThresholdControl final : public Component {
 public:
  void SetDragThreshold();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { SetDragThreshold(); }

  Handle<EventSystem> eventSystem;
  float dragThresholdCM = 0.18f;
};

}  // namespace kv
