/*
 * Keeps a list of the enabled renderers and finds a renderer's material when it is first asked
 * for. OnEnabled and OnDisabled hold `place` equal to the renderer's index in that list, so that
 * removal needs no search. OwnMaterial puts a copy in place of the shared material.
 */
#include "engine/render/renderer.h"

#include "engine/core/fields.h"
#include "engine/core/runtime.h"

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
  if (material) return material;
  // Without it the renderer would show nothing, and its object would be missing from the scene.
  const std::string fault = Resources::Fault<Material>(defaultMaterial);
  Runtime::Fail(fmt::format(
      "{}: {}", Object().Path(),
      fault.empty() ? fmt::format("there is no usable material \"{}\"", defaultMaterial) : fault));
  material = std::make_shared<Material>(nullptr);
  return material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
  material = std::move(shared);
  // Makes the next OwnMaterial call copy again, or it would change the material shared here.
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
  // The last renderer fills the gap: when A leaves A, B, C, the list becomes C, B.
  enabledRenderers[place] = enabledRenderers.back();
  enabledRenderers[place]->place = place;
  enabledRenderers.pop_back();
}

}  // namespace kv
