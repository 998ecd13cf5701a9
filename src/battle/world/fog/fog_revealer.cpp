/*
 * Passes scenery's settings to the fog and its verdict back. One component copies its fields on
 * each step into a Revealer shared with the FogSystem, and the other conceals its renderers by
 * what the shown side sees at its position.
 */
#include "battle/world/fog/fog_revealer.h"

#include "battle/world/fog/fog_system.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"

namespace kv {

KV_COMPONENT(FogRevealer);
KV_COMPONENT(FogRenderers);
KV_COMPONENT(VexSightMapManager);

void FogRevealer::Describe(Fields& fields) {
  fields.Value("range", range);
  fields.Enum("lineOfSightCheck", lineOfSightCheck, {"None", "OnlyOnce", "EveryUpdate", "Fast"});
  fields.Value("isActive", isActive);
}

void FogRevealer::UpdateStep() {
  if (!FogSystem::Instance()) return;
  // Made on the first step that finds a fog system, even while inactive, and kept from then on.
  if (!revealer) revealer = FogSystem::Instance()->CreateRevealer();
  // SwitchOff also empties the cached cells, so an OnlyOnce revealer starts without old sight when
  // it is turned on again.
  if (!isActive) return revealer->SwitchOff();
  revealer->isActive = true;
  revealer->force = Revealer::kBlue | Revealer::kRed;
  revealer->los = lineOfSightCheck;
  revealer->pos = GetTransform().Position();
  revealer->inner = range.x;
  revealer->outer = range.y;
}

void FogRevealer::OnDestroyed() {
  if (FogSystem* fog = FogSystem::Instance()) fog->DeleteRevealer(revealer);
}

void FogRenderers::Rebuild() {
  const std::vector<Renderer*> found = Object().GetComponentsInChildren<Renderer>();
  renderers.assign(found.begin(), found.end());
}

void FogRenderers::UpdateStep() {
  const FogSystem* fog = FogSystem::Instance();
  // Without fog everything is drawn. Any showForce other than 0 reads side 1, so the index stays
  // within the two sides.
  isVisible = !fog || fog->IsVisible(fog->showForce == 0 ? 0 : 1, GetTransform().Position());
  for (Renderer* renderer : renderers) {
    if (renderer) renderer->SetConcealed(!isVisible);
  }
}

}  // namespace kv
