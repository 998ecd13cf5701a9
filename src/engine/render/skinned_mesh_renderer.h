// Draws a model in the pose that an animator or a clip player gives it. The pose is worked out only
// when the model is drawn.
#pragma once

#include <vector>

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace kv {

// A component that knows which clips are playing.
class Poser : public Component {
 public:
  virtual std::vector<PoseLayer> CurrentPose() const = 0;
};

class SkinnedMeshRenderer final : public Renderer {
 public:
  SkinnedMeshRenderer() : Renderer("Materials/Character") {}

  std::shared_ptr<Model> model;
  Handle<Poser> poser;  // With none it stands in its rest pose.

  void Describe(Fields& fields) override;

  // The present pose as a mesh that does not move; null when there is no model.
  std::shared_ptr<Mesh> BakeMesh() const;

  Bounds WorldBounds() const override;
  void Draw(const View& view) override;

 private:
  std::vector<Mat4> JointMatrices() const;
};

}  // namespace kv
