// Arithmetic on numbers that came from a table or over the network, and may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kv {

// Stops at the limits of an int.
inline int SaturatingAdd(int total, int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(total + amount, Limits::min(), Limits::max()));
}

// 0 when there is no whole.
inline float Ratio(int64_t part, int64_t whole) {
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace kv
