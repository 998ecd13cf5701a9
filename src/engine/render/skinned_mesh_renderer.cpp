#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/fields.h"
#include "engine/render/graphics.h"

namespace kv {
namespace {

// How far a clip may carry a part from the model's middle, relative to the farthest part at rest.
// Only for a model whose joints say nothing of where their vertices lie.
constexpr float kReach = 1.6f;

}  // namespace

KV_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Resource("model", model);
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() const {
  if (!model) return nullptr;
  const auto baked = std::make_shared<Mesh>(*model->mesh);
  const std::vector<Mat4> joints = JointMatrices();
  if (joints.empty()) return baked;

  for (MeshVertex& vertex : baked->vertices) {
    Mat4 skin(0);
    for (int slot = 0; slot < model->jointsPerVertex; ++slot) {
      skin += joints[vertex.joints[slot]] * (vertex.weights[slot] / 255.0f);
    }
    vertex.position = skin * Vec4(vertex.position, 1);
    vertex.normal = Normalized(glm::mat3(skin) * vertex.normal);
  }
  baked->Apply();
  return baked;
}

// Of the present pose, so that a unit just off the screen is not sent. A vertex that two joints
// share lies between the places they give it, so within the box round both.
Bounds SkinnedMeshRenderer::WorldBounds() const {
  const Mat4& toWorld = GetTransform().WorldMatrix();
  if (model && !model->jointBounds.empty()) {
    const std::vector<Mat4> joints = JointMatrices();
    Vec3 low(kInfinity);
    Vec3 high(-kInfinity);
    for (size_t joint = 0; joint < std::min(joints.size(), model->jointBounds.size()); ++joint) {
      const Bounds& moved = model->jointBounds[joint];
      if (moved.extents.x < 0) continue;
      const Bounds posed = Transformed(moved, joints[joint]);
      low = glm::min(low, posed.Min());
      high = glm::max(high, posed.Max());
    }
    if (low.x <= high.x) return Transformed(BoundsBetween(low, high), toWorld);
  }
  Bounds bounds = model ? model->mesh->GetBounds() : Bounds();
  bounds.extents = Vec3(Length(bounds.extents) * kReach);
  return Transformed(bounds, toWorld);
}

void SkinnedMeshRenderer::Draw(const View&) {
  if (!model) return;
  const std::vector<Mat4> joints = JointMatrices();
  Graphics::DrawMesh(*model->mesh, *SharedMaterial(), GetTransform().WorldMatrix(),
                     {joints, model->jointsPerVertex});
}

std::vector<Mat4> SkinnedMeshRenderer::JointMatrices() const {
  return model->Pose(poser ? poser->CurrentPose() : std::vector<PoseLayer>());
}

}  // namespace kv
