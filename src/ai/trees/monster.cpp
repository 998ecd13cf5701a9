#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
namespace {

NodeOutline WalkHomeHealing() {
  return Not(Parallel({Until(MoveToDestination), Do(MonsterRecoverTenPercentOfHPPerSecond)}));
}

}  // namespace

// Rests at its camp until it is hit, fights back within its leash, and walks home.
const NodeOutline& BTUnitAIT7() {
  static const NodeOutline outline = Selector({
      Sequence({Do(IsFarFromOriginalPosition), Do(SetDestinationAsRetreat), WalkHomeHealing(),
                Do(ClearHittedInfo)}),

      StandWhileSilenced(),

      Sequence({Do(IsSomeOneHittedMe),
                Do(SetSomeOneAsTarget),
                Not(Parallel({Not(Reference(BTUnitAIT0())),
                              Until(SetTrueWhenFarFromOriginalPosition),
                              Until(SetTrueWhenSelfAttackNotAvailable)},
                             Completion::Any)),
                Do(ClearHittedInfo),
                Selector({Do(WaitOneSecond),
                          Sequence({Do(SetDestinationAsRetreat), WalkHomeHealing()})})}),

      Parallel({Stand(),
                Until(SetTrueWhenSomeOneHitMe),
                Not(Do(MonsterRecoverTenPercentOfHPPerSecond))})});
  return outline;
}
// clang-format on

}  // namespace kv::outlines
