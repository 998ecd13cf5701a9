// Measures how much ground one pixel covers, so that a drag can move the camera with the finger.
#pragma once

#include "engine/core/math.h"

namespace kv {

class VexCalculateScreenToWorldRatio {
 public:
  // World units to a pixel, along the screen's x and y.
  static inline Vec2 raito{0};

  // False in a scene without a floor or a main camera.
  static bool GetRatio();
};

}  // namespace kv
