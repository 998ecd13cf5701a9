// The three ways to show the fog: on a plane over the map, on the minimap, or over a camera's
// picture.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/image_effect.h"

namespace kv {

class Mesh;
class Renderer;
class Shader;

// A flat grid of quads centred on its origin, in the x-z plane or, when `vertical`, the x-y plane.
// Each side has 1 to 254 segments of a whole-number length.
std::shared_ptr<Mesh> CreatePlaneMesh(std::string name, int widthSegments, int heightSegments,
                                      int width, int height, bool vertical);

// Keeps the fog's texture on its object's renderer.
class FogPlane : public Component {
 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;

  Handle<Renderer> renderer;
  const Texture* shown = nullptr;
};

class FogAnalystic final : public FogPlane {
 public:
  Vec3 fogPos{};

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
};

// Gives its mesh renderer a square of 10 x 10 in the x-z plane.
class MinimapFog final : public FogPlane {
 public:
  // The texture coordinates of the corners: south-west, south-east, north-west, north-east.
  std::array<Vec2, 4> cuv{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
};

// Switches itself off when it has no shader, or the battle no fog.
class FogCameraEffect final : public ImageEffect {
 public:
  std::shared_ptr<Shader> shader;
  Color unexploredColor{0.45f, 0.5f, 0.62f, 1};
  Color exploredColor{0.45f, 0.5f, 0.62f, 1};

  void OnRenderImage(const Texture& source, RenderTexture* destination) override;
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnDisabled() override { material.reset(); }

  std::shared_ptr<Material> material;
};

}  // namespace kv
