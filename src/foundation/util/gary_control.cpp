/*
 * Writes the amount into the material again on every frame update, so a change to the field shows
 * without any further call.
 */
#include "foundation/util/gary_control.h"

#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace kv {

KV_COMPONENT(GaryControl);

void GaryControl::Describe(Fields& fields) { fields.Value("garyValue", garyValue); }

void GaryControl::OnFrame() {
  const auto* image = GetComponent<RawImage>();
  if (image && image->GetMaterial()) image->GetMaterial()->SetFloat(kAmountProperty, garyValue);
}

}  // namespace kv
