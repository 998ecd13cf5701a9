/*
 * Holds a grid of premultiplied colours that can be painted, layered and averaged down, and turns
 * them into straight alpha only when Png encodes them.
 */
#include "assets/picture/picture.h"

#include <stb/stb_image_write.h>

#include <glm/gtc/type_precision.hpp>
#include <stdexcept>

namespace kv::art {

Picture::Picture(int width, int height, Vec4 fill)
    : width(width), height(height), pixels(width * height, fill) {}

void Picture::Shade(const std::function<Vec4(Vec2, Vec4)>& shade) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Measures from pixel centres: in a width of 4, x runs -0.75, -0.25, 0.25, 0.75. Both axes
      // are divided by the width, so shapes keep their proportions.
      At(x, y) = shade(Vec2(2 * x + 1 - width, height - 2 * y - 1) / float(width), At(x, y));
    }
  }
}

void Picture::Draw(const Picture& over, int left, int top) {
  for (int y = std::max(0, top); y < std::min(height, top + over.height); ++y) {
    for (int x = std::max(0, left); x < std::min(width, left + over.width); ++x) {
      At(x, y) = Over(over.At(x - left, y - top), At(x, y));
    }
  }
}

Picture Picture::Shrunk(int factor) const {
  // Columns and rows that do not fill a whole block are dropped: width 10 by factor 4 gives 2.
  Picture small(width / factor, height / factor);
  for (int y = 0; y < small.height * factor; ++y) {
    for (int x = 0; x < small.width * factor; ++x) {
      small.At(x / factor, y / factor) += At(x, y) / float(factor * factor);
    }
  }
  return small;
}

std::string Picture::Png() const {
  std::vector<glm::u8vec4> straight;
  for (const Vec4& pixel : pixels) {
    // Undoes the premultiplying, so (0.25, 0, 0, 0.5) is stored as red 0.5. Clear pixels skip the
    // division by zero.
    const Vec4 colour = pixel.a > 0 ? Vec4(Vec3(pixel) / pixel.a, pixel.a) : Vec4(0);
    straight.push_back(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f));
  }
  std::string bytes;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &bytes, width, height, 4, straight.data(), width * 4)) {
    throw std::runtime_error("the picture cannot be written as PNG");
  }
  return bytes;
}

}  // namespace kv::art
