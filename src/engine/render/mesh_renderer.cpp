/*
 * Places a rigid mesh in the world by its object's matrix. The mesh comes from a built-in shape, a
 * model file or SetMesh, and may be shared with other renderers until OwnMesh copies it. A model
 * marked to load when drawn leaves the mesh null until Advance fetches it, and Draw skips a null
 * mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/graphics.h"
#include "engine/render/model.h"

namespace kv {

KV_COMPONENT(MeshRenderer);

namespace {

std::string UnusableModel(const std::string& name) {
  const std::string fault = Resources::Fault<Model>(name);
  return fault.empty() ? "there is no usable model \"" + name + "\"" : fault;
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  std::string name;
  bool loadWhenDrawn = false;
  fields.Value("mesh", name);
  fields.Value("loadWhenDrawn", loadWhenDrawn);
  if (name.empty()) return;

  // Built-in names win over a model file of the same name, and are never put off.
  mesh = Mesh::Primitive(name);
  if (mesh) return;
  if (loadWhenDrawn) {
    unloadedModel = name;
    return;
  }
  const std::shared_ptr<Model> model = Resources::Load<Model>(name);
  if (!model) return fields.Fail(UnusableModel(name));
  mesh = model->mesh;
}

// A model that waits until it is drawn is as much a part of its scene as any other: the program
// cannot go on without it.
void MeshRenderer::Advance() {
  if (unloadedModel.empty()) return;
  // The name is cleared before loading, so a failure is reported once and not at each later call.
  const std::string name = std::exchange(unloadedModel, {});
  const std::shared_ptr<Model> model = Resources::Load<Model>(name);
  if (!model) return Runtime::Fail(fmt::format("{}: {}", Object().Path(), UnusableModel(name)));
  mesh = model->mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> newMesh) {
  // A model still waiting would otherwise replace the new mesh at the next Advance.
  unloadedModel.clear();
  mesh = std::move(newMesh);
  // The caller may share this mesh with others, so the next OwnMesh must copy again.
  ownsMesh = false;
}

Mesh* MeshRenderer::OwnMesh() {
  // With no mesh the flag stays untouched, so a mesh that arrives later is still copied.
  if (mesh && !std::exchange(ownsMesh, true)) mesh = std::make_shared<Mesh>(*mesh);
  return mesh.get();
}

Bounds MeshRenderer::WorldBounds() const {
  return Transformed(mesh ? mesh->GetBounds() : Bounds(), GetTransform().WorldMatrix());
}

void MeshRenderer::Draw(const View&) {
  if (mesh) Graphics::DrawMesh(*mesh, *SharedMaterial(), GetTransform().WorldMatrix());
}

}  // namespace kv
