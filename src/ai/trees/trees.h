// The outlines of the twelve trees, and the branches that several of them share.
//
// A selector never looks back at an earlier branch while a later one runs. So each long branch has
// watchers beside it that make it fail; the tree then ends, and the next tick decides afresh.
#pragma once

#include "ai/runtime/outline.h"

namespace kv::outlines {

// Fights with the current target. They run only as references.
const NodeOutline& BTUnitAIT0();  // Succeeds when the target is gone.
const NodeOutline& BTUnitAIT1();  // Fails when it is gone, or is no enemy.
const NodeOutline& BTUnitAIT2();  // Succeeds when it is gone or out of sight.
const NodeOutline& BTUnitAIT3();  // With skills. Fails when it is gone or out of sight.

const NodeOutline& BTUnitAIT4();   // An AI hero.
const NodeOutline& BTUnitAIT5();   // A unit that fights structures only.
const NodeOutline& BTUnitAIT6();   // A minion.
const NodeOutline& BTUnitAIT7();   // A neutral monster.
const NodeOutline& BTUnitAIT8();   // The walk along a lane.
const NodeOutline& BTUnitAIT9();   // The player's commands.
const NodeOutline& BTUnitAIT10();  // A tower.
const NodeOutline& BTUnitAIT11();  // The root of every unit.

// Ends the parallel that it stands in once the wait succeeds.
inline NodeOutline Until(BLUnitAI::ActionType wait) { return Not(Do(wait)); }

// Stands for as long as its parallel runs.
inline NodeOutline Stand() { return Not(Sequence({Do(PlayAnim, "Stand"), Do(AlwaysRunning)})); }

// Fails at once if the unit is not silenced, and otherwise when the silence ends.
inline NodeOutline StandWhileSilenced() {
  return Sequence(
      {Not(Do(IsSelfAttackAvailable)), Parallel({Stand(), Until(SetTrueWhenSelfAttackAvailable)})});
}

// Repeats the body until it has run EndLoop, then runs it once more for the loop's result.
inline NodeOutline Loop(int key, NodeOutline body) {
  return Sequence({Do(StartLoop, key), Decorator(DecoratorType::WhileLoop, key, std::move(body))});
}

}  // namespace kv::outlines
