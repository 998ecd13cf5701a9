#include "battle/presentation/controls/ui_joystick.h"

#include "engine/core/fields.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace kv {
namespace {

constexpr float kKnobReach = 0.55f;  // Of the radius.
constexpr float kInchToCm = 2.54f;

}  // namespace

KV_COMPONENT(UIJoystick);
KV_COMPONENT(DragThresholdControl);

void UIJoystick::Describe(Fields& fields) {
  fields.Reference("touch", touch);
  fields.Reference("pad", pad);
}

void UIJoystick::OnCreated() { radius = touch->SizeDelta().x / 2; }

// The knob moves half as far as the finger.
void UIJoystick::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = touch->ScreenToLocal(event.position);
  if (!point) return;
  const Vec2 offset = *point / touch->SizeDelta() * radius;
  vector = Normalized(offset);
  pad->SetAnchoredPosition(vector * std::min(Length(offset), radius * kKnobReach));
}

void UIJoystick::OnPointerUp(const PointerEvent&) {
  vector = Vec2(0);
  pad->SetAnchoredPosition(vector);
}

void DragThresholdControl::Describe(Fields& fields) {
  fields.Reference("eventSystem", eventSystem);
  fields.Value("dragThresholdCM", dragThresholdCM);
}

void DragThresholdControl::SetDragThreshold() {
  if (eventSystem)
    EventSystem::SetDragThreshold(ToInt(dragThresholdCM * Screen::Dpi() / kInchToCm));
}

}  // namespace kv
