/*
 * Pairs an agent class with a tree for each kind of unit, and puts that agent under a top one that
 * runs AICollection_UnitBase. Each factory method goes through Create, which calls MakeAgent twice
 * for the same unit. The caller owns the top agent, which takes the other through SetUnitTree.
 */
#include "ai/vex_ai_builder.h"

#include "ai/bl_unit_ai.h"
#include "ai/runtime/behavior_tree.h"
#include "ai/vex_monster_ai.h"
#include "ai/vex_player_control_ai.h"
#include "ai/vex_vevuzevo_ai.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

using enum BLUnitAI::TreeType;

template <class Agent>
std::unique_ptr<VexUnitBaseAI> MakeAgent(UnitEntity& unit, BLUnitAI::TreeType tree) {
  // The agent has to exist before its tree, which is instantiated against it. Moving the
  // unique_ptr does not move the agent, so the tree's link to it still holds after the return.
  auto agent = std::make_unique<Agent>(unit);
  agent->SetTree(BLUnitAI::InstantiateTree(tree, *agent));
  return agent;
}

template <class Agent>
std::unique_ptr<VexUnitBaseAI> Create(UnitEntity& unit, BLUnitAI::TreeType tree) {
  auto top = MakeAgent<VexUnitBaseAI>(unit, AICollection_UnitBase);
  top->SetUnitTree(MakeAgent<Agent>(unit, tree));
  return top;
}

}  // namespace

// Minions, heroes and the Vevuzevo type share one agent class; the tree alone sets them apart
// here.
std::unique_ptr<VexUnitBaseAI> VexAIBuilder::CreateMinionAI(UnitEntity& unit) {
  return Create<VexVevuzevoAI>(unit, AICollection_Minion);
}

std::unique_ptr<VexUnitBaseAI> VexAIBuilder::CreateHeroAI(UnitEntity& unit) {
  return Create<VexVevuzevoAI>(unit, AICollection_Hero);
}

std::unique_ptr<VexUnitBaseAI> VexAIBuilder::CreateTowerAI(UnitEntity& unit) {
  return Create<VexUnitBaseAI>(unit, AICollection_Tower);
}

std::unique_ptr<VexUnitBaseAI> VexAIBuilder::CreateNeutralAI(UnitEntity& unit) {
  return Create<VexMonsterAI>(unit, AICollection_Monster);
}

std::unique_ptr<VexUnitBaseAI> VexAIBuilder::CreatePlayerControlAI(UnitEntity& unit) {
  return Create<VexPlayerControlAI>(unit, AICollection_PlayerControl);
}

std::unique_ptr<VexUnitBaseAI> VexAIBuilder::CreateVevuzevoAI(UnitEntity& unit) {
  if (BuildOptionDefine::useDebugLog) Log::Info("켈베로스AI");
  return Create<VexVevuzevoAI>(unit, AICollection_Vevuzevo);
}

}  // namespace kv
