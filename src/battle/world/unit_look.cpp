/*
 * Switches the parts of a model between shaders by style, and conceals them by a set of reasons.
 * The constructor notes the toon shader of each part, which Restyle puts back for Plain, the one
 * style with a null entry in the table. Hiding runs separately through a bit mask.
 */
#include "battle/world/unit_look.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace kv {
namespace {

bool IsToon(const Material& material) {
  return material.GetShader() && material.GetShader()->Name().starts_with("Toon/");
}

}  // namespace

UnitLook::UnitLook(std::span<const Handle<Renderer>> renderers)
    : shaders{nullptr, Shader::Require("Toon/Flash"), Shader::Require("Toon/Transparent")} {
  for (Renderer* renderer : renderers) {
    const Material& material = *renderer->SharedMaterial();
    parts.push_back({renderer, IsToon(material) ? material.GetShader() : nullptr});
  }
}

void UnitLook::Restyle(Style next) {
  style = next;
  const std::shared_ptr<Shader>& special = shaders[static_cast<size_t>(style)];
  for (const Part& part : parts) {
    if (part.renderer && part.plainShader) {
      part.renderer->OwnMaterial().SetShader(special ? special : part.plainShader);
    }
  }
}

void UnitLook::SetHidden(int reason, bool isHidden) {
  // With reasons 0 and 1 set the mask is 3; clearing reason 0 leaves 2, so the model stays
  // concealed.
  const unsigned bit = 1u << reason;
  SetHiddenReasons(isHidden ? hiddenReasons | bit : hiddenReasons & ~bit);
}

void UnitLook::Reset() {
  SetStyle(Style::Plain);
  SetHiddenReasons(0);
}

void UnitLook::SetHiddenReasons(unsigned reasons) {
  hiddenReasons = reasons;
  for (const Part& part : parts) {
    if (part.renderer) part.renderer->SetConcealed(reasons != 0);
  }
}

}  // namespace kv
