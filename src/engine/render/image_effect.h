// Components that rework the picture of the camera they sit on. A disabled one costs nothing.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace kv {

class Material;
class RenderTexture;
class Texture;

class ImageEffect : public Component {
 public:
  // Must fill `destination` (null for the window) with Graphics::Blit.
  virtual void OnRenderImage(const Texture& source, RenderTexture* destination) = 0;
};

// Drains the colour from its camera's picture.
class GrayscaleEffect final : public ImageEffect {
 public:
  void OnRenderImage(const Texture& source, RenderTexture* destination) override;

 private:
  std::shared_ptr<Material> material;
};

}  // namespace kv
