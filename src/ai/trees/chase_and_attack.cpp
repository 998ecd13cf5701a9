#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
namespace {

constexpr int kFightLoop = 7992;

// Succeeds if the condition holds; otherwise ends the fight.
NodeOutline Require(NodeOutline condition) {
  return Selector({std::move(condition), Sequence({Do(EndLoop, kFightLoop), Do(BooleanFalse)})});
}

// A watcher that ends the whole fight, not just the chase.
NodeOutline GiveUpWhen(BLUnitAI::ActionType wait) {
  return Not(Sequence({Do(wait), Do(EndLoop, kFightLoop)}));
}

// The fight of the two in-sight trees, which differ in what they do once in range.
NodeOutline FightInSight(NodeOutline attack) {
  return Loop(kFightLoop, Sequence({
      Require(Sequence({Do(IsTargetAlive), Do(IsTargetOnSightRange)})),
      Selector({
          std::move(attack),
          Parallel({Until(ChaseTarget),
                    Until(SetTrueWhenTargetOnAttackRange),
                    GiveUpWhen(SetTrueWhenTargetIsDead),
                    GiveUpWhen(SetTrueWhenTargetOutOfSightRange)})})}));
}

}  // namespace

// Follows the target anywhere, and swings whenever it is in range.
const NodeOutline& BTUnitAIT0() {
  static const NodeOutline outline = Sequence({
      Do(StartLoop, kFightLoop),
      Not(Decorator(DecoratorType::WhileLoop, kFightLoop, Sequence({
          Require(Do(IsTargetAlive)),
          Selector({
              Sequence({Do(IsTargetOnAttackRange), Do(NormalAttack)}),
              Parallel({Until(ChaseTarget),
                        Until(SetTrueWhenTargetOnAttackRange),
                        GiveUpWhen(SetTrueWhenTargetIsDead)})})})))});
  return outline;
}

// The same, against enemies only.
const NodeOutline& BTUnitAIT1() {
  static const NodeOutline outline = Loop(kFightLoop, Sequence({
      Require(Do(IsTargetEnemy)),
      Require(Do(IsTargetAlive)),
      Selector({
          Sequence({Do(IsTargetOnAttackRange), Do(NormalAttack)}),
          Parallel({Until(ChaseTarget),
                    Until(SetTrueWhenTargetOnAttackRange),
                    Until(SetTrueWhenTargetIsDead)})})}));
  return outline;
}

// Follows the target for as long as it is in sight.
const NodeOutline& BTUnitAIT2() {
  static const NodeOutline outline =
      Not(FightInSight(Sequence({Do(IsTargetOnAttackRange), Do(NormalAttack)})));
  return outline;
}

// The same, trying one skill before each swing.
const NodeOutline& BTUnitAIT3() {
  static const NodeOutline outline = FightInSight(Sequence({
      Do(IsTargetOnAttackRange),
      Selector({
          Sequence({Do(UseSkillIfItsPossible), Do(InitializeAttackCounter), Do(PickSkillPattern)}),
          Do(BooleanTrue)}),
      Do(NormalAttack),
      Do(IncrementAttackCounter)}));
  return outline;
}
// clang-format on

}  // namespace kv::outlines
