#include "engine/ui/controls/selectable.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fields.h"
#include "engine/ui/drawing/canvas_painter.h"

namespace kv {
namespace {

constexpr Color kPressedTint{0.84f, 0.84f, 0.88f, 1};

}  // namespace

void Selectable::AdjustPaint(PaintState& state) const {
  if (!interactable) {
    state.grey = true;
  } else if (IsPressed() && sink > 0) {
    const Vec3 down = Vec3(GetTransform().WorldMatrix()[1]) * -sink;
    state.worldToScreen = glm::translate(state.worldToScreen, down);
    state.tint = state.tint * kPressedTint;
  }
}

void Selectable::OnPointerDown(const PointerEvent&) { ++fingers; }
void Selectable::OnPointerUp(const PointerEvent&) { fingers = std::max(fingers - 1, 0); }

void Selectable::Describe(Fields& fields) {
  fields.Value("interactable", interactable);
  fields.Value("sink", sink);
  fields.Handler("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace kv
