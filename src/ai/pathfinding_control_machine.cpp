/*
 * Keeps a unit's move order alive from frame to frame. An order sets Active, the CalculateOut
 * after the tick lowers that to NotActive, and if nothing has raised it again by the next
 * CalculateOut, the unit halts.
 */
#include "ai/pathfinding_control_machine.h"

#include "battle/world/entity_animation.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_pathfinder.h"
#include "combat/basis_buff_define.h"

namespace kv {

void PathfindingControlMachine::GoToPosition(Vec3 position, bool isInit) {
  if (isInit) unit.PathAISystem()->SetGoToDestination(position);
  currentState = State::Active;
}

void PathfindingControlMachine::FollowTarget(UnitEntity* target, bool isInit) {
  if (isInit) unit.PathAISystem()->SetChaseTarget(target);
  currentState = State::Active;
}

void PathfindingControlMachine::CalculateOut() {
  if (currentState == State::Active) {
    currentState = State::NotActive;
  } else if (currentState == State::NotActive) {
    Halt();
  }
}

void PathfindingControlMachine::Halt() {
  // In Idle, CalculateOut does nothing, so an abandoned order halts the unit once and not in each
  // later frame.
  currentState = State::Idle;
  if (VexComponent_Pathfinder* pathfinder = unit.PathAISystem()) pathfinder->Stop();

  const bool isRunning =
      unit.selfAnimation && unit.selfAnimation->RequestedAnimation() == Data::AnimationDefine::Run;
  // Only a run is replaced; another animation plays on.
  if (isRunning && unit.isAlive && !unit.IsBuffActive(BasisBuffDefine::Type::Stunned)) {
    unit.PlayAnimation(Data::AnimationDefine::Idle);
  }
}

}  // namespace kv
