// Ending a battle, however it ends.
#pragma once

namespace kv {

// Stops the battle's routines and drops its units, pools, HUD and world. The scene's objects stay
// until the next scene is loaded, but nothing steps them. Harmless outside a battle.
void DestroyBattle();

}  // namespace kv
