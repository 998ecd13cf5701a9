/*
 * Registers the component and lists its two fields under their own member names.
 */
#include "battle/world/vex_stage_initializer.h"

#include "engine/core/fields.h"

namespace kv {

KV_COMPONENT(VexStageInitializer);

void VexStageInitializer::Describe(Fields& fields) {
  fields.Value("player", player);
  fields.Value("enable", enable);
}

}  // namespace kv
