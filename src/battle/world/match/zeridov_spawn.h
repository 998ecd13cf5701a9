// The schedule of a sleeping boss: it is announced, wakes, fights, and goes back to sleep.
#pragma once

#include "engine/core/handle.h"

namespace kv {

class GameObject;
class UnitEntity;

class ZeridovSpawn {
 public:
  enum class State {
    Invalid,
    ThirtySecondRemaining,  // Announced.
    TenSecondRemaining,     // Waking.
    Spawned,
    WaitForSuperMinionDeath,
    Delay,  // Asleep.
  };

  Handle<UnitEntity> zeridovUnit;
  Handle<GameObject> sleepZerIdov;  // The sleeping model.

  // The seconds before its first waking, and before each later one.
  void SetInitialInfo(float preDelayTime, float delayTime);
  void StartZeridov();
  void UpdateStep(float delta);
  void ChangeState(State state);
  State CurrentState() const { return currentState; }

 private:
  void Wake();

  State currentState = State::Invalid;
  float preDelay = 0;
  float lateDelay = 0;
  float delay = 0;
  float elapsedTime = 0;
};

}  // namespace kv
