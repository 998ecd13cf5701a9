#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
namespace {

NodeOutline AttackCommand() {
  constexpr int kNextEnemyLoop = 3612;
  return Sequence({
      Do(IsCommandChaseTargetToAttack),
      Do(SetIndicatorOnTarget),
      Reference(BTUnitAIT0()),
      // This fails once the target is gone, so the hero rests after a kill.
      Reference(BTUnitAIT1()),
      Selector({
          Sequence({Do(StartLoop, kNextEnemyLoop),
                    Decorator(DecoratorType::WhileLoop, kNextEnemyLoop, Selector({
                        Sequence({Do(CheckEnemyOnAttackRange_All), Do(IsTargetAlive),
                                  Do(SetIndicatorOnTarget), Reference(BTUnitAIT2())}),
                        Do(EndLoop, kNextEnemyLoop)})),
                    Do(CleanCommand)}),
          Do(CleanCommand)})});
}

// Approaches until the skill is in range or the approach ends, then tells the skill.
NodeOutline SkillCommand(BLUnitAI::ActionType isCommand, BLUnitAI::ActionType isInRange,
                     BLUnitAI::ActionType approach, BLUnitAI::ActionType waitForRange) {
  return Sequence({
      Do(isCommand),
      Selector({Do(isInRange), Not(Parallel({Until(approach), Until(waitForRange)}))}),
      Do(ReportBackSkillOnRange),
      Do(CleanCommand)});
}

}  // namespace

// Carries out the active command. A new command, a skill or a swing ends the run; the next run
// waits for the skill, and takes the new command or resumes the old.
const NodeOutline& BTUnitAIT9() {
  static const NodeOutline outline = Selector({
      Not(Do(SetTrueWhenSpecialSkillIsNotInProcess)),
      Sequence({
          Selector({Not(Do(IsNewCommandAcquired)), Do(ApplyNewCommand)}),
          Parallel({
              Not(Selector({
                  Sequence({Do(IsCommandMove), Do(MoveToDestination), Do(CleanCommand)}),
                  AttackCommand(),
                  SkillCommand(IsCommandSkillAreaMove, IsAreaSkillOnRange, MoveToDestination,
                               SetTrueWhenAreaSkillOnRange),
                  SkillCommand(IsCommandSkillChase, IsTargetSkillOnRange, ChaseTarget,
                               SetTrueWhenTargetSkillOnRange),
                  Sequence({Do(IsCommandTownPortal), Do(UseTownPortal), Do(CleanCommand)}),
                  Sequence({Do(PlayAnim, "Stand"), Do(Printf, "RestingNow"), Do(AlwaysRunning)})})),
              Until(SetTrueWhenNewCommandReceive),
              Until(SetTrueWhenSpecialSkillIsInProcess)})})});
  return outline;
}
// clang-format on

}  // namespace kv::outlines
