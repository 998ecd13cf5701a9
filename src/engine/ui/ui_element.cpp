/*
 * Applies a group's fade and greying to the paint state.
 */
#include "engine/ui/ui_element.h"

#include "engine/core/fields.h"
#include "engine/ui/drawing/canvas_painter.h"

namespace kv {

KV_COMPONENT(RectMask);
KV_COMPONENT(CanvasGroup);

void CanvasGroup::AdjustPaint(PaintState& state) const {
  // Multiplied, so that nested fades combine: 0.5 within 0.5 gives 0.25.
  state.tint.a *= alpha;
  state.grey |= grey;
}

void CanvasGroup::Describe(Fields& fields) {
  fields.Value("alpha", alpha);
  fields.Value("grey", grey);
}

}  // namespace kv
