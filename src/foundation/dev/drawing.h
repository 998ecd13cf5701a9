// Straight lines over the developer panels, in pixels from the top left. Call these from OnGui.
#pragma once

#include "engine/debug_gui/gui.h"

namespace kv::Drawing {

// The colour of the panels' own text.
inline constexpr Color kContentColor = kWhite;

inline void DrawLine(Vec2 pointA, Vec2 pointB, Color color = kContentColor, float width = 1) {
  Gui::Line(pointA, pointB, color, width);
}
inline void DrawLine(Vec2 pointA, Vec2 pointB, float width) {
  DrawLine(pointA, pointB, kContentColor, width);
}

// The rectangle's diagonal.
inline void DrawLine(Rect rect, Color color = kContentColor, float width = 1) {
  DrawLine(rect.Min(), rect.Max(), color, width);
}
inline void DrawLine(Rect rect, float width) { DrawLine(rect, kContentColor, width); }

}  // namespace kv::Drawing
