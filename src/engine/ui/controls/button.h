// A control that calls its handlers when it is tapped.
#pragma once

#include "engine/ui/controls/selectable.h"

namespace kv {

class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPress;  // As soon as the finger is down, for controls that must not wait for its lift.

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;
};

}  // namespace kv
