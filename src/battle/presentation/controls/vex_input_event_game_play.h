// Turns the on-screen stick into commands for the player's hero.
#pragma once

#include "engine/core/handle.h"

namespace kv {

class GameObject;

class VexInputEvent_GamePlay {
 public:
  bool Initialize();
  // Each frame that the battle is not paused, before the HUD and the world.
  void Update() {}

 private:
  Handle<GameObject> pointer;
};

}  // namespace kv
