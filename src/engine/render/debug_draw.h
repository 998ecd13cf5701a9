// Coloured lines and shapes for developer scenes, shown by the main camera for one frame.
#pragma once

#include "engine/core/math.h"

namespace kv {

class DebugDraw {
 public:
  static void Line(Vec3 from, Vec3 to, Color color);
  static void Box(Vec3 center, Vec3 size, Color color);
  static void WireBox(Vec3 center, Vec3 size, Color color);
  static void WireSphere(Vec3 center, float radius, Color color);

  // For the engine and the Compositor.
  static void Clear();
  static void Draw();
};

}  // namespace kv
