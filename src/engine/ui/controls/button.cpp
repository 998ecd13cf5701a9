/*
 * Passes presses and clicks on to its listeners as two separate events, each only while the
 * control is interactable at that moment.
 */
#include "engine/ui/controls/button.h"

#include "engine/core/fields.h"

namespace kv {

KV_COMPONENT(Button);

void Button::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) onPress.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Listeners("onClick", onClick);
  fields.Listeners("onPress", onPress);
}

}  // namespace kv
