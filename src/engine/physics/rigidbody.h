// Moves its object by a velocity, under gravity. It collides with nothing.
#pragma once

#include "engine/core/component.h"

namespace kv {

class Rigidbody final : public Component {
 public:
  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // Degrees per second about each world axis.
  bool useGravity = true;

  void Describe(Fields& fields) override;

  void AddVelocityChange(Vec3 change) { velocity += change; }

 private:
  void OnFixedStep() override;
};

}  // namespace kv
