// Tests against a turned rectangle on the ground, the shape of swings and beams.
#pragma once

#include "engine/core/math.h"

// Points are (x, z). The rectangle's `width` runs along `angle`, in radians from +x toward +z,
// and its `height` across it.
namespace kv::OBB2D {

// Whether the point lies strictly inside.
bool PointInBox(Vec2 center, float width, float height, float angle, Vec2 point);

// Whether the circle touches or overlaps the rectangle.
bool CircleInBox(Vec2 center, float width, float height, float angle, Vec2 circle, float radius);

}  // namespace kv::OBB2D
