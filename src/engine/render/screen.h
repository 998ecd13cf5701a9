// The size of the picture that the player sees and touches, in pixels from the bottom left. With no
// window it is a nominal size, so that projection works all the same.
#pragma once

#include "engine/core/math.h"

namespace kv {

class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(Width(), Height()); }
  static float Aspect() { return Size().x / Size().y; }

  // Pixels per inch.
  static float Dpi();

  // The part that no notch or rounded corner covers.
  static Rect SafeArea();

  // Draws the 3D picture with that share of the present size's pixels. The window, the UI and the
  // touch mapping stay as they are.
  static void SetResolution(int width, int height);
  static float ResolutionScale();

  // For the window, and for tests.
  static void Resize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeInsets(float left, float bottom, float right, float top);
};

}  // namespace kv
