/*
 * Redraws a camera's picture through a grayscale shader, with a material that the first call makes
 * and later calls reuse.
 */
#include "engine/render/image_effect.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace kv {

KV_COMPONENT(GrayscaleEffect);

void GrayscaleEffect::OnRenderImage(const Texture& source, RenderTexture* destination) {
  if (!material) material = std::make_shared<Material>(Shader::Require("Screen/Grayscale"));
  Graphics::Blit(&source, destination, material.get());
}

}  // namespace kv
