// A picture that the builder paints, and its PNG file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace kv::art {

// Pixels are sRGB with premultiplied alpha, row 0 at the top.
class Picture {
 public:
  Picture(int width, int height, Vec4 fill = Vec4(0));

  int Width() const { return width; }
  int Height() const { return height; }
  Vec4& At(int x, int y) { return pixels[y * width + x]; }
  const Vec4& At(int x, int y) const { return pixels[y * width + x]; }

  // Replaces each pixel with what `shade` makes of it. Its place is measured from the picture's
  // middle, y up, in half widths.
  void Shade(const std::function<Vec4(Vec2 place, Vec4 pixel)>& shade);
  // Lays another picture over this one, its top left corner at (left, top).
  void Draw(const Picture& over, int left = 0, int top = 0);
  Picture Shrunk(int factor) const;

  std::string Png() const;

 private:
  int width;
  int height;
  std::vector<Vec4> pixels;
};

inline Vec4 Over(Vec4 top, Vec4 bottom) { return top + bottom * (1 - top.a); }

}  // namespace kv::art
