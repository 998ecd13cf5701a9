// The movement switch: a unit stops in the first frame in which no action keeps its order alive, so
// a tree may abandon a move anywhere without cleaning up after it.
#pragma once

#include "engine/core/math.h"

namespace kv {

class UnitEntity;

class PathfindingControlMachine {
 public:
  enum class State { Idle, Active, NotActive };

  explicit PathfindingControlMachine(UnitEntity& unit) : unit(unit) {}

  // With `isInit` these give the order; without, they only keep it alive for this frame.
  void GoToPosition(Vec3 position, bool isInit);
  void FollowTarget(UnitEntity* target, bool isInit);

  // Once a frame, after the tree's tick.
  void CalculateOut();
  void Init() { currentState = State::Idle; }

  // Stops the unit now, and takes it out of its run.
  void Halt();

 private:
  UnitEntity& unit;
  State currentState = State::Idle;
};

}  // namespace kv
