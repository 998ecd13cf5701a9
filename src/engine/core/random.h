// A small seedable generator that gives the same numbers with every compiler and library.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace kv {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  // The engine's own generator, for what game logic draws apart from its seeded one. Drawing must
  // not use it, or a window would change a match: a particle system keeps a generator of its own.
  static Random& Engine();

  uint32_t Next();

  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

  // From 0 up to but not including 1.
  float Value();

  Vec3 InsideUnitSphere();

 private:
  uint64_t state;
};

}  // namespace kv
