#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
// Walks its lane past every unit, and attacks the structures that it meets.
const NodeOutline& BTUnitAIT5() {
  static const NodeOutline outline = Selector({
      StandWhileSilenced(),

      Sequence({Yield(Do(CheckEnemyOnSightStructure)),
                Do(RecordCurrentPosition),
                Parallel({Not(Reference(BTUnitAIT2())),
                          Until(SetTrueWhenNearHeroBeenAbused),
                          Until(SetTrueWhenGoneTooFar),
                          Until(SetTrueWhenSelfAttackNotAvailable)})}),

      Sequence({Not(Do(IsOnFinalPath)),
                Parallel({Reference(BTUnitAIT8()), Until(SetTrueWhenEnemyOnSightStructure)})}),

      Parallel({Stand(), Until(SetTrueWhenEnemyOnSight_HeroLast), Until(SetTrueWhenOnFinalPath)})});
  return outline;
}
// clang-format on

}  // namespace kv::outlines
