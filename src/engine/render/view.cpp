/*
 * Turns a viewpoint into matrices and tests boxes against what it shows. A view's projection and
 * pose give one world-to-clip matrix, and a frustum takes its planes from such a matrix. Boxes are
 * kept as a centre and half sizes throughout.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fields.h"
#include "engine/render/screen.h"

namespace kv {

void Lighting::Describe(Fields& fields) {
  fields.Value("direction", direction);
  fields.Value("sun", sun);
  fields.Value("shade", shade);
}

View View::OfScreen() {
  constexpr float kDepth = 10000;
  const Vec2 size = Screen::Size();
  View view;
  view.projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kDepth, kDepth);
  return view;
}

Vec3 View::TowardsEye(Vec3 point) const {
  return IsOrthographic() ? -Forward() : Normalized(position - point);
}

Mat4 View::WorldToCamera() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Frustum::Frustum(const Mat4& toClip) {
  for (int axis = 0; axis < 3; ++axis) {
    // Inside means -w <= x <= w in clip space, and likewise for y and z. The planes stay
    // unnormalized, as only the sign of a distance counts.
    planes[2 * axis] = glm::row(toClip, 3) + glm::row(toClip, axis);
    planes[2 * axis + 1] = glm::row(toClip, 3) - glm::row(toClip, axis);
  }
}

bool Frustum::Sees(const Bounds& bounds) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    return Dot(plane, bounds.center) + Dot(glm::abs(plane), bounds.extents) + plane.w >= 0;
  });
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
  Vec3 extents(0);
  // Absolute values keep turned axes from cancelling out: a quarter turn about z makes extents (3,
  // 1, 1) into (1, 3, 1).
  for (int axis = 0; axis < 3; ++axis)
    extents += glm::abs(Vec3(matrix[axis])) * bounds.extents[axis];
  return {matrix * Vec4(bounds.center, 1), extents};
}

Bounds BoundsBetween(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

}  // namespace kv
