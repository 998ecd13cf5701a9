/*
 * Steps a 64-bit state and derives integers, floats and points from its mixed upper half; a global
 * reset returns the shared generator to seed 0.
 */
#include "engine/core/random.h"

#include "engine/core/global_reset.h"

namespace kv {
namespace {

const GlobalReset kReset([] { Random::Engine() = Random(); });

}  // namespace

Random& Random::Engine() {
  static Random generator;
  return generator;
}

// SplitMix64: every seed is a good one, neighbouring ones included.
uint32_t Random::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the difference of two ints can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // Scales by the top bits instead of a remainder: for 0 to 10, a draw of 2^31 gives 5.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) {
  // Written as a negation so that a NaN bound also returns `min`.
  if (!(max > min)) return min;
  // Rounding can carry the sum up to `max` itself.
  return std::min(min + (max - min) * Value(), std::nextafter(max, min));
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

Vec3 Random::InsideUnitSphere() {
  // Points in the cube but outside the sphere are drawn again, so the number of draws used varies.
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SqrLength(point) <= 1) return point;
  }
}

}  // namespace kv
