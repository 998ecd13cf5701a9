/*
 * Both tests turn the point into the rectangle's own axes and compare it with half the width and
 * height, so no corners are needed.
 */
#include "battle/map/obb2d.h"

#include <algorithm>
#include <cmath>

namespace kv::OBB2D {
namespace {

// How far the point lies beyond the rectangle's sides, along and across it; negative inside.
Vec2 Overhang(Vec2 center, float width, float height, float angle, Vec2 point) {
  const Vec2 offset = point - center;
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  // The absolute values fold the four quadrants into one. Width 4, height 2, angle 0 and offset
  // (3, 0) give (1, -1).
  return {std::abs(offset.x * cosine + offset.y * sine) - width / 2,
          std::abs(-offset.x * sine + offset.y * cosine) - height / 2};
}

}  // namespace

bool PointInBox(Vec2 center, float width, float height, float angle, Vec2 point) {
  const Vec2 overhang = Overhang(center, width, height, angle, point);
  return overhang.x < 0 && overhang.y < 0;
}

bool CircleInBox(Vec2 center, float width, float height, float angle, Vec2 circle, float radius) {
  const Vec2 overhang = Overhang(center, width, height, angle, circle);
  // A negative overhang counts as 0, which leaves the distance to the nearest point of the
  // rectangle: (1, -1) becomes (1, 0), just reached by radius 1.
  const Vec2 gap(std::max(overhang.x, 0.0f), std::max(overhang.y, 0.0f));
  return gap.x * gap.x + gap.y * gap.y <= radius * radius;
}

}  // namespace kv::OBB2D
