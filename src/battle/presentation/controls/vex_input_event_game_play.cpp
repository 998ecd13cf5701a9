#include "battle/presentation/controls/vex_input_event_game_play.h"

#include "battle/world/game_play_scene.h"

namespace kv {

bool VexInputEvent_GamePlay::Initialize() {
  pointer = GamePlayScene::Singleton()->Object().Find("Prefabs/DirPointer");
  return true;
}

}  // namespace kv
