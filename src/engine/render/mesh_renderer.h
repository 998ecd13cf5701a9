// Draws a mesh that does not bend.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace kv {

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() : Renderer("Materials/Scenery") {}

  void Describe(Fields& fields) override;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<Mesh> newMesh);

  // A copy for this renderer alone, made at the first call; null when there is no mesh.
  Mesh* OwnMesh();

  Bounds WorldBounds() const override;
  void Advance() override;
  void Draw(const View& view) override;

 private:
  std::shared_ptr<Mesh> mesh;
  std::string unloadedModel;  // Waits for the first frame that is drawn, which headless is never.
  bool ownsMesh = false;
};

}  // namespace kv
