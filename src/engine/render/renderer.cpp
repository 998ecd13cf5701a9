#include "engine/render/renderer.h"

#include "engine/core/fields.h"

namespace kv {
namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

std::span<Renderer* const> Renderer::All() { return enabledRenderers; }

void Renderer::Describe(Fields& fields) {
  fields.Resource("material", material);
  fields.Value("sortingOrder", sortingOrder);
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() {
  if (!material) material = Resources::Load<Material>(defaultMaterial);
  if (!material) material = std::make_shared<Material>(nullptr);
  return material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
  material = std::move(shared);
  ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
  if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(*SharedMaterial());
  return *material;
}

void Renderer::OnEnabled() {
  place = enabledRenderers.size();
  enabledRenderers.push_back(this);
}

void Renderer::OnDisabled() {
  enabledRenderers[place] = enabledRenderers.back();
  enabledRenderers[place]->place = place;
  enabledRenderers.pop_back();
}

}  // namespace kv
