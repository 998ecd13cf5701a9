// Turns the on-screen stick into commands for the player's hero.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kv {

class GameObject;
class UIJoystick;
class UnitEntity;

class VexInputEvent_GamePlay {
 public:
  bool Initialize();
  // Binds afresh, for an owner that does not call Initialize itself.
  void Process() { Initialize(); }

  // Each frame that the battle is not paused, before the HUD and the world.
  void Update();

 private:
  static void Steer(UnitEntity& hero, Vec2 direction);
  static void Halt(UnitEntity& hero);

  Handle<UIJoystick> virtualPad;
  Handle<GameObject> pointer;
  bool isMoving = false;  // Until the frame that handles the stick's release.
};

}  // namespace kv
