#include "engine/ui/controls/slider.h"

#include "engine/core/fields.h"

namespace kv {

KV_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
  newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
  if (std::exchange(value, newValue) == newValue) return;
  ShowValue();
  onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = GetRect().LocalRect();
  const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
  if (IsInteractable() && point && track.width > 0)
    SetValue(Lerp(min, max, (point->x - track.x) / track.width));
}

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Value("value", value);
  fields.Value("min", min);
  fields.Value("max", max);
  fields.Value("wholeNumbers", wholeNumbers);
  fields.Reference("fill", fill);
  fields.Reference("knob", knob);
  fields.Listeners("onValueChanged", onValueChanged);
  if (min >= max) fields.Fail("a slider's max must be above its min");
}

void Slider::ShowValue() {
  const float share = Clamp01((value - min) / (max - min));
  if (fill) fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
  if (knob) knob->SetAnchors({share, knob->AnchorMin().y}, {share, knob->AnchorMax().y});
}

}  // namespace kv
