// A soft round shadow. All those in view take one draw together.
#pragma once

#include "engine/render/renderer.h"

namespace kv {

// On the default layer it stays on the ground, at y = 0, however high its object flies. On any
// other layer, such as a menu's stage, it lies at its object's feet.
class GroundShadow final : public Renderer {
 public:
  GroundShadow() : Renderer("Materials/Shadow") {}

  float radius = 0.6f;
  Color color{0.05f, 0.09f, 0.2f, 0.42f};

  void Describe(Fields& fields) override;

  Bounds WorldBounds() const override;
  void Draw(const View& view) override;
};

}  // namespace kv
