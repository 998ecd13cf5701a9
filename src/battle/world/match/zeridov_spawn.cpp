/*
 * Runs a boss through a repeating cycle of sleep, announcement, waking, fight and a wait for the
 * super minions. UpdateStep decides when a state ends, and ChangeState does what entering the next
 * one needs; both work on one clock, elapsedTime measured against delay. SetInitialInfo must come
 * before StartZeridov, which takes the first wait from it.
 */
#include "battle/world/match/zeridov_spawn.h"

#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/presentation/hud/vex_ui_label_play_message.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/anim/animator.h"

namespace kv {
namespace {

// Before the end of the sleep.
constexpr float kAnnounceSeconds = 10;
constexpr float kWakeSeconds = 2;

}  // namespace

void ZeridovSpawn::SetInitialInfo(float preDelayTime, float delayTime) {
  preDelay = preDelayTime;
  lateDelay = delayTime;
}

void ZeridovSpawn::StartZeridov() {
  delay = preDelay;
  ChangeState(State::Delay);
}

void ZeridovSpawn::ChangeState(State state) {
  currentState = state;
  if (state == State::Delay) {
    elapsedTime = 0;
    if (sleepZerIdov) sleepZerIdov->SetActive(true);
  } else if (state == State::ThirtySecondRemaining) {
    // The clock is set to the exact mark, so a long frame does not shorten what follows. With a
    // delay of 60 the announcement comes after 50 seconds, the waking at 58 and the fight at 60. A
    // delay of 5 announces at once and sets the clock to -5, which still leaves the full 10
    // seconds.
    elapsedTime = delay - kAnnounceSeconds;
  } else if (state == State::TenSecondRemaining) {
    elapsedTime = delay - kWakeSeconds;
    Animator* animator = sleepZerIdov ? sleepZerIdov->GetComponentInChildren<Animator>() : nullptr;
    if (animator) animator->Play("Wakeup");
  }
}

void ZeridovSpawn::UpdateStep(float delta) {
  GameWorld& world = *GameWorld::Singleton();
  switch (currentState) {
    case State::Delay:
      if (elapsedTime <= delay - kAnnounceSeconds) break;
      if (VexUILabel_PlayMessage* announcer = UIEventGamePlay::Singleton().playMessageView) {
        announcer->PlayMessage(VexUILabel_PlayMessage::Type::AwakeZeridov);
      }
      ChangeState(State::ThirtySecondRemaining);
      break;
    case State::ThirtySecondRemaining:
      if (elapsedTime > delay - kWakeSeconds) ChangeState(State::TenSecondRemaining);
      break;
    case State::TenSecondRemaining:
      if (elapsedTime >= delay) Wake();
      break;
    case State::Spawned:
      // A boss that no longer exists counts as dead, so the cycle goes on.
      if (!zeridovUnit || !zeridovUnit->isAlive) ChangeState(State::WaitForSuperMinionDeath);
      break;
    case State::WaitForSuperMinionDeath:
      // The flag must be up and the last super minion dead. Lowering the flag makes the next cycle
      // wait until it is raised again.
      if (!world.allowSpawnSuperMinion || world.aliveSuperMinionCount > 0) break;
      world.allowSpawnSuperMinion = false;
      delay = lateDelay;
      ChangeState(State::Delay);
      break;
    case State::Invalid: break;
  }
  elapsedTime += delta;
}

void ZeridovSpawn::Wake() {
  if (sleepZerIdov) sleepZerIdov->SetActive(false);
  if (zeridovUnit) {
    zeridovUnit->SetPosition(kZero);
    zeridovUnit->Activate();
  }
  ChangeState(State::Spawned);
}

}  // namespace kv
