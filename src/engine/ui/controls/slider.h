// A control that picks a number by a place along its width.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace kv {

class Slider : public Selectable, public DragHandler {
 public:
  Event<float> onValueChanged;

  float Value() const { return value; }
  void SetValue(float newValue);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { ShowValue(); }
  void ShowValue();

  float value = 0;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Handle<RectTransform> fill;  // Its right anchor follows the value.
  Handle<RectTransform> knob;  // Both its anchors do.
};

}  // namespace kv
