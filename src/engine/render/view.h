// From where, through what lens and in what light something is drawn.
#pragma once

#include "engine/core/math.h"

namespace kv {

class Fields;

struct Lighting {
  Vec3 direction{-0.52f, 0.72f, -0.46f};  // Towards the sun.
  Color sun{1.05f, 1, 0.92f, 1};
  Color shade{0.73f, 0.72f, 0.88f, 1};

  void Describe(Fields& fields);
};

struct View {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Mat4 projection{1};
  Lighting lighting;

  // World units are the screen's pixels, from the bottom left.
  static View OfScreen();

  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }
  bool IsOrthographic() const { return projection[2][3] == 0; }

  // The direction from a point back to the eye.
  Vec3 TowardsEye(Vec3 point) const;

  Mat4 WorldToCamera() const;
  Mat4 WorldToClip() const { return projection * WorldToCamera(); }
};

// The part of space that a world-to-clip matrix shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip);

  // Errs on the side of yes.
  bool Sees(const Bounds& bounds) const;

 private:
  Vec4 planes[6];
};

// The axis-aligned box round a box that has been moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
Bounds BoundsBetween(Vec3 min, Vec3 max);

}  // namespace kv
