// How a unit's model is drawn: plainly, flashing from a hit, see-through, or not at all.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/handle.h"

namespace kv {

class Renderer;
class Shader;

class UnitLook {
 public:
  enum class Style { Plain, Flash, SeeThrough };

  explicit UnitLook(std::span<const Handle<Renderer>> renderers);

  void SetStyle(Style next) {
    if (next != style) Restyle(next);
  }
  // The model is drawn only while no reason holds. Reasons are numbered from 0.
  void SetHidden(int reason, bool isHidden);
  void Reset();

 private:
  struct Part {
    Handle<Renderer> renderer;
    std::shared_ptr<Shader> plainShader;  // Null for a part that takes no style, such as a shadow.
  };

  void Restyle(Style next);
  void SetHiddenReasons(unsigned reasons);

  std::array<std::shared_ptr<Shader>, 3> shaders;  // By style; Plain has none of its own.
  std::vector<Part> parts;
  Style style = Style::Plain;
  unsigned hiddenReasons = 0;
};

}  // namespace kv
