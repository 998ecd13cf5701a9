// Steering by taps on the ground.
#pragma once

#include "engine/core/component.h"

namespace kv {

class UnitEntity;

class VexClickLandAndMove final : public Component {
 public:
  // The unit that is steered; the match sets it to the player's hero.
  static inline Handle<UnitEntity> unitEntity;
};

}  // namespace kv
