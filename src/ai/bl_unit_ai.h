// The library of the twelve behaviour trees.
#pragma once

#include <memory>

#include "ai/runtime/outline.h"

namespace kv {

class BehaviorTree;
class VexAIBase;

namespace BLUnitAI {

enum class TreeType {
  AICollection_ChaseAndAttack = 1,
  AICollection_ChaseAndAttackBackUp,
  AICollection_ChaseAndAttackOnlyInSight,
  AICollection_ChaseAndAttackOnlyInSightHero,
  AICollection_Hero,
  AICollection_Vevuzevo,
  AICollection_Minion,
  AICollection_Monster,
  AICollection_MoveListOfPath,
  AICollection_PlayerControl,
  AICollection_Tower,
  AICollection_UnitBase,
  Unknown
};

// No tree keeps records.
enum class RecordType { Unknown = 14 };
inline const std::vector<RecordType> er;

// Null for a type that names no tree.
std::unique_ptr<BehaviorTree> InstantiateTree(TreeType treeType, VexAIBase& agent);

}  // namespace BLUnitAI
}  // namespace kv
