// Where a unit enters the field.
#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace kv {

struct Placement {
  // The place and the turn of a map anchor.
  static Placement At(const Transform& anchor) {
    return {anchor.Position(), anchor.LocalRotation()};
  }

  Vec3 position{};
  Quat rotation = kNoRotation;
};

}  // namespace kv
