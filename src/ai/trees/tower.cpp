#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
namespace {

constexpr int kHelpLoop = 9969;
constexpr int kDefenceLoop = 9989;

// A tower keeps its target for as long as that lives and is in range.
NodeOutline ShootTarget(int loop) {
  return Loop(loop, Selector({
      Sequence({Do(IsTargetAlive), Do(IsTargetOnAttackRange), Do(NormalAttack)}),
      Do(EndLoop, loop)}));
}

}  // namespace

// Answers a hero's call for help first; otherwise shoots the nearest enemy, heroes last.
const NodeOutline& BTUnitAIT10() {
  static const NodeOutline outline = Selector({
      Sequence({Do(IsNearHeroAbused),
                Sequence({Do(SetAbusingHeroAsTarget),
                          Selector({Sequence({Do(IsTargetOnSightRange), Do(IsTargetAlive)}),
                                    Sequence({Do(FinishHelpingHero), Do(BooleanFalse)})}),
                          ShootTarget(kHelpLoop),
                          Do(FinishHelpingHero),
                          Do(BooleanFalse)})}),

      Decorator(DecoratorType::WhileHeroNotAbused, Selector({
          Sequence({Do(CheckEnemyOnAttackRange_HeroLast), ShootTarget(kDefenceLoop)}),
          Decorator(DecoratorType::WhileEnemyNotOnAttackRange_HeroLast, Do(AlwaysRunning))}))});
  return outline;
}
// clang-format on

}  // namespace kv::outlines
