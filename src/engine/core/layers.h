// Named layers, by which cameras and ray casts choose objects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kv {

// In a layout: a list of layer names, or "Everything".
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask Everything() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(int layer) const { return bits >> layer & 1; }
  LayerMask operator~() const { return {~bits}; }
  LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

struct Layers {
  static constexpr int kDefault = 0;

  // A name takes the next free number at its first use, and keeps it for the whole run.
  static int Index(std::string_view name);
};

}  // namespace kv
