#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
namespace {

constexpr int kAliveLoop = 9911;

// Runs the unit's own tree. A stun, death or deactivation ends the loop, and the branch fails.
NodeOutline WhileAlive() {
  return Sequence({
      Parallel({Do(IsUnitAlive), Do(IsUnitActive)}, Completion::Any),
      Do(IsUnitAliveAndActive),
      Do(OnUnitAliveProcess),
      Loop(kAliveLoop, Selector({
          Parallel({
              Not(Selector({Sequence({Do(IsOnStun), Do(WaitForStunToHeal)}),
                            Decorator(DecoratorType::OnNotStunned, Do(ProcessUnitTree))})),
              Not(Do(SetFalseWhenNotAliveOrNotActive)),
              Parallel({Not(Do(SetFalseWhenNotActive)), Not(Do(SetFalseWhenNotAlive))},
                       Completion::All, TreeResult::Success)}),
          Sequence({Do(EndLoop, kAliveLoop), Do(Printf, "LoopEnded")})})),
      Do(BooleanFalse)});
}

// Fails as soon as the unit is alive or active.
NodeOutline WhileDead() {
  return Parallel({
      Not(Sequence({Do(PlayAnim, "Die"), Do(AlwaysRunning)})),
      Parallel({Not(Do(SetFalseWhenAlive)), Not(Do(SetFalseWhenActive))},
               Completion::Any, TreeResult::Success),
      Not(Do(SetFalseWhenAliveAndActive))});
}

}  // namespace

// Lets a unit act while it is alive, active and not stunned. It never ends.
const NodeOutline& BTUnitAIT11() {
  static const NodeOutline outline = Sequence({
      Do(IsGameActive),
      Decorator(DecoratorType::WhileGameActive,
                Selector({WhileAlive(), WhileDead(), Do(Printf, "GettingAlive")}))});
  return outline;
}
// clang-format on

}  // namespace kv::outlines
