// VexUtility's helpers that work on cameras and scene objects.
#include "foundation/util/vex_utility.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace kv::VexUtility {

Vec3 TowardsCamera(Vec3 originVec, float value) {
  const Camera* camera = Camera::Main();
  if (!camera) return originVec;
  // The step is not capped at the camera: with the camera 3 units away and a `value` of 5, the
  // result lies 2 units beyond it.
  return originVec + Normalized(camera->GetTransform().Position() - originVec) * value;
}

bool IsPositionVisibleToCamera(Vec3 position) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 point = camera->WorldToViewportPoint(position);
  // The edges count as visible, so a point at exactly 0 or 1 passes.
  return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

Transform* FindTransform(Transform& tr, std::string_view name) {
  GameObject* found = tr.Object().FindDescendant(name);
  return found ? &found->GetTransform() : nullptr;
}

void InitShader(GameObject& effect) {
  // Inactive parts are included, and the shared material is changed, so other renderers using that
  // material change too.
  for (Renderer* renderer : effect.GetComponentsInChildren<Renderer>(Include::Inactive)) {
    Material& material = *renderer->SharedMaterial();
    if (!material.GetShader()) continue;
    // A name that finds no shader leaves the material as it was.
    if (auto shader = Shader::Find(material.GetShader()->Name())) material.SetShader(shader);
  }
}

void ChangeLayersRecursively(Transform& trans, std::string_view name) {
  trans.Object().SetLayerRecursively(Layers::Index(name));
}

}  // namespace kv::VexUtility
