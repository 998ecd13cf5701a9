// The base of the controls that are pressed. It catches touches in its whole rectangle, sinks with
// all its descendants under a finger, and greys them out while it is not interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_element.h"

namespace kv {

class Selectable : public UiElement, public PointerHandler {
 public:
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  bool IsPressed() const { return fingers > 0; }

  bool CatchesTouches() const override { return true; }
  void AdjustPaint(PaintState& state) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  bool interactable = true;
  float sink = 0;  // In canvas units; 0 shows no sign of a press.
  int fingers = 0;
};

}  // namespace kv
