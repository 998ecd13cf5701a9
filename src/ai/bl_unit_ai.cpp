/*
 * Builds the behaviour tree for a type by looking it up in a fixed table that pairs each tree's
 * name with the function giving its outline.
 */
#include "ai/bl_unit_ai.h"

#include "ai/runtime/behavior_tree.h"
#include "ai/trees/trees.h"

namespace kv::BLUnitAI {

std::unique_ptr<BehaviorTree> InstantiateTree(TreeType treeType, VexAIBase& agent) {
  using namespace outlines;
  // In the order of TreeType.
  static constexpr std::pair<std::string_view, const NodeOutline& (*)()> kTrees[] = {
      {"AICollection/ChaseAndAttack", BTUnitAIT0},
      {"AICollection/ChaseAndAttackBackUp", BTUnitAIT1},
      {"AICollection/ChaseAndAttackOnlyInSight", BTUnitAIT2},
      {"AICollection/ChaseAndAttackOnlyInSightHero", BTUnitAIT3},
      {"AICollection/Hero", BTUnitAIT4},
      {"AICollection/Vevuzevo", BTUnitAIT5},
      {"AICollection/Minion", BTUnitAIT6},
      {"AICollection/Monster", BTUnitAIT7},
      {"AICollection/MoveListOfPath", BTUnitAIT8},
      {"AICollection/PlayerControl", BTUnitAIT9},
      {"AICollection/Tower", BTUnitAIT10},
      {"AICollection/UnitBase", BTUnitAIT11}};

  // TreeType starts at 1, so AICollection_Hero, 5, reads index 4. Unknown, 13, gives 12, the
  // table's size, and a 0 wraps round to a huge index; both yield null.
  const size_t index = static_cast<size_t>(treeType) - 1;
  if (index >= std::size(kTrees)) return nullptr;
  return std::make_unique<BehaviorTree>(kTrees[index].first, kTrees[index].second(), agent);
}

}  // namespace kv::BLUnitAI
