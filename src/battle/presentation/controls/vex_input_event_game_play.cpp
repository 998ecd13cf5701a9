/*
 * Reads the stick on each Update and drives the player's hero through its PlayerControlAI. While
 * the stick is off centre, Steer reissues the move command on every call; the first call that
 * finds it centred runs Halt once, with isMoving linking the two. Until Initialize has found the
 * stick, Update does nothing.
 */
#include "battle/presentation/controls/vex_input_event_game_play.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_player_control_ai.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/controls/ui_joystick.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_pathfinder.h"
#include "combat/combat.h"

namespace kv {

bool VexInputEvent_GamePlay::Initialize() {
  if (const GameObject* controls = UIEventGamePlay::Singleton().battleUI) {
    virtualPad = controls->FindComponent<UIJoystick>("VPad");
  }
  pointer = GamePlayScene::Singleton()->Object().Find("Prefabs/DirPointer");
  return true;
}

void VexInputEvent_GamePlay::Update() {
  // A missing or dead hero leaves isMoving as it was, so a release in the meantime is handled once
  // a living hero is back.
  UnitEntity* hero = GamePlayScene::Player();
  if (!virtualPad || !hero || hero->IsDead()) return;

  if (virtualPad->vector != Vec2(0)) {
    isMoving = true;
    Steer(*hero, virtualPad->vector);
  } else if (std::exchange(isMoving, false)) {
    Halt(*hero);
  }
}

// The destination stays one second ahead of the hero.
void VexInputEvent_GamePlay::Steer(UnitEntity& hero, Vec2 direction) {
  VexCameraManager::FollowFromDragging(hero);
  if (VexPlayerControlAI* control = hero.AI()->PlayerControlAI()) {
    const Vec3 heading(direction.x, 0, direction.y);
    // At speed 5, a stick at (0.6, 0.8) puts the goal 3 along x and 4 along z from the hero.
    control->MoveCommand(hero.Position() + heading * hero.combat->CurrentMoveSpeed());
  }
}

void VexInputEvent_GamePlay::Halt(UnitEntity& hero) {
  hero.PathAISystem()->Stop();
  if (VexPlayerControlAI* control = hero.AI()->PlayerControlAI()) control->StopCommand();
  hero.PlayAnimation(Data::AnimationDefine::Idle);
}

}  // namespace kv
