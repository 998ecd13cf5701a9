/*
 * Ties a new component to the unit on its own object or on the parent, and names the slot types.
 */
#include "battle/world/vex_component_base.h"

#include "battle/world/unit_entity.h"

namespace kv {

std::string_view VexComponentBase::ToString(Type type) {
  // In the order of Type, whose value is the index.
  static constexpr std::string_view kNames[] = {
      "None", "Achievement", "TileUpdator", "AiBase", "Ai", "Path", "InfoUI", "Fog", "Max"};
  return kNames[static_cast<size_t>(type)];
}

void VexComponentBase::OnCreated() {
  // Must come first, because the type picks the slot below.
  SetType();
  unitEntity = GetComponent<UnitEntity>();
  if (const GameObject* parent = Object().Parent(); !unitEntity && parent) {
    unitEntity = parent->GetComponent<UnitEntity>();
  }
  if (!unitEntity) return;
  unitEntity->componentList[static_cast<size_t>(type)] = this;
  if (unitEntity->initialized) Initialize();
}

}  // namespace kv
