#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
// Helps a hero that calls; otherwise fights what it sees, heroes last, or walks its lane.
const NodeOutline& BTUnitAIT6() {
  static const NodeOutline outline = Selector({
      StandWhileSilenced(),

      // Answer a call for help, and drop the call however that fight ends.
      Sequence({Do(IsNearHeroAbused),
                Do(Printf, "OurHeroBeenAbused"),
                Sequence({Do(SetAbusingHeroAsTarget),
                          Selector({Do(IsTargetOnSightRange),
                                    Sequence({Do(FinishHelpingHero), Do(BooleanFalse)})}),
                          Not(Parallel({Not(Reference(BTUnitAIT2())),
                                        Until(SetTrueWhenSelfAttackNotAvailable)},
                                       Completion::Any))}),
                Do(FinishHelpingHero),
                Yield(Do(Printf, "WeDontNeedToHelpHim")),
                Do(BooleanFalse)}),

      // Fight.
      Sequence({Do(CheckEnemyOnSight_HeroLast),
                Do(RecordCurrentPosition),
                Parallel({Not(Reference(BTUnitAIT2())),
                          Until(SetTrueWhenNearHeroBeenAbused),
                          Until(SetTrueWhenSelfAttackNotAvailable)},
                         Completion::Any)}),

      // Walk the lane.
      Sequence({Not(Do(IsOnFinalPath)),
                Do(SuperChecker),
                Parallel({Not(Reference(BTUnitAIT8())),
                          Until(SetTrueWhenNearHeroBeenAbused),
                          Until(SetTrueWhenEnemyOnSight_HeroLast)})}),

      Parallel({Stand(),
                Until(SetTrueWhenNearHeroBeenAbused),
                Until(SetTrueWhenEnemyOnSight_HeroLast),
                Until(SetTrueWhenOnFinalPath)})});
  return outline;
}
// clang-format on

}  // namespace kv::outlines
