// Pixels in memory, read from and written to picture files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kv {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // Row 0 is the bottom one.

  // PNG, JPEG, or SVG at the size that it states.
  static std::optional<Picture> Decode(std::string_view bytes, std::string& error);

  // Logs a failure.
  bool SavePng(const std::filesystem::path& file) const;

  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void Premultiply();
};

}  // namespace kv
