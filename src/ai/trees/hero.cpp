#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
// Looks after itself first; then fights what it sees, or walks its lane.
const NodeOutline& BTUnitAIT4() {
  static const NodeOutline outline = Selector({
      // Shop at the base.
      Sequence({Do(IsCurrentUnitCloseToBase),
                Sequence({Do(DoHeroNeedToBuyItem), Do(BuyItemRelatedToHeroType)}),
                Do(BooleanFalse)}),

      // Return to where a fight began that drew it too far.
      Sequence({Do(DidGoneTooFar), Do(SetRetreatPosition), Do(MoveToDestination),
                Do(ClearRetreatPoint)}),

      // Leave the range of a tower that is hurting it.
      Sequence({Do(InDangerByTower), Do(SetBaseAsDestination), Do(EscapeTowerRange)}),

      // Go home and heal.
      Sequence({Do(IsHPBelow40),
                Do(SetBaseAsDestination),
                Yield(Selector({Do(MoveToBase), Do(TryTownPortal)})),
                Do(WaitForHPToBeFull),
                Do(PathIndexToZero)}),

      StandWhileSilenced(),

      // Fight the nearest enemy.
      Sequence({Do(CheckEnemyOnSight_All),
                Do(RecordCurrentPosition),
                Parallel({Reference(BTUnitAIT3()),
                          Until(SetTrueWhenHPBelow40),
                          Until(SetTrueWhenGoneTooFar),
                          Until(SetTrueWhenSelfAttackNotAvailable),
                          Until(SetTrueWhenAttackByTower)},
                         Completion::Any)}),

      // Walk the lane.
      Sequence({Not(Do(IsOnFinalPath)),
                Parallel({Not(Reference(BTUnitAIT8())),
                          Until(SetTrueWhenEnemyOnSight_HeroLast),
                          Until(SetTrueWhenHPBelow40),
                          Until(SetTrueWhenAttackByTower)})}),

      Parallel({Stand(),
                Until(SetTrueWhenEnemyOnSight_HeroLast),
                Until(SetTrueWhenOnFinalPath),
                Until(SetTrueWhenHPBelow40),
                Until(SetTrueWhenAttackByTower)})});
  return outline;
}
// clang-format on

}  // namespace kv::outlines
