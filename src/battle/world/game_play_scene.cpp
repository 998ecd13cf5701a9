/*
 * Carries a battle scene from its first frame to its end. A routine builds the input and the
 * world, waits for the opening banner and only then lets the world's clock run, while the frame
 * hooks step input, HUD and world in that order. The static instance acts as the switch: once it
 * is given up, the frame hooks and the menu and minimap handlers do nothing.
 */
#include "battle/world/game_play_scene.h"

#include "app/game_manager.h"
#include "battle/presentation/controls/vex_input_event_game_play.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/world/battle_teardown.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

constexpr float kEnlargedMinimapScale = 1.5f;
// Before every other component, so that each sees this frame's battle.
constexpr int kOrder = -1000;

}  // namespace

KV_COMPONENT(GamePlayScene);

UnitEntity* GamePlayScene::Player() { return instance ? instance->player.Get() : nullptr; }

void GamePlayScene::Destroy() {
  // The instance is cleared before the routines are stopped, so a second call finds null and does
  // nothing.
  if (instance) std::exchange(instance, nullptr)->StopAllRoutines();
}

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types of the world and the input, which the header only declares.
GamePlayScene::GamePlayScene() = default;

GamePlayScene::~GamePlayScene() = default;

void GamePlayScene::Describe(Fields& fields) {
  fields.Value("startPos", startPos);
  fields.Value("cameraOffX", cameraOffX);
  fields.Value("cameraY", cameraY);
  fields.Value("cameraZ", cameraZ);
  fields.Value("cameraRot", cameraRot);
  fields.Handler("OnClickMenu", &GamePlayScene::OnClickMenu);
  fields.Handler("OnClickMinimap", &GamePlayScene::OnClickMinimap);
  fields.Handler("OnClickUpgrade", &GamePlayScene::OnClickUpgrade);
  fields.Handler("Restart", &GamePlayScene::Restart);
}

int GamePlayScene::Order() const { return kOrder; }

void GamePlayScene::OnCreated() { instance = this; }

void GamePlayScene::OnFirstFrame() { StartRoutine(StartingStage()); }

Routine GamePlayScene::StartingStage() {
  // Input is made before the world. IsRunning tests only the world, so OnFrame relies on the input
  // being there whenever the world is.
  InitializeEvent();
  // The member stays null until the constructor returns. Units placed during construction find the
  // world through GameWorld's own instance, not through GetGameWorld.
  gameWorld = std::make_unique<GameWorld>();
  // The world could not be built from what the battle needs, and the program is ending.
  if (Runtime::IsQuitting()) co_return;
  Resources::UnloadUnused();
  // Frames go on during the banner: input and HUD are updated, but the world's steps return at
  // once until gameStart is set below.
  co_await UIEventGamePlay::Singleton().ShowBattleStart();
  // Nor does it start when the banner's texts could not be read.
  if (Runtime::IsQuitting()) co_return;
  gameWorld->gameStart = true;
  Info::Game::Singleton().isGameover = false;
}

void GamePlayScene::InitializeEvent() {
  inputEvent = std::make_unique<VexInputEvent_GamePlay>();
  if (!inputEvent->Initialize() && BuildOptionDefine::useDebugLog) {
    // A failure is only logged, and only with the debug option on. The input object stays, so
    // OnFrame can still call it.
    Log::Error("Failed initialize input event component! : ");
  }
}

void GamePlayScene::OnFrame() {
  if (!IsRunning()) return;
  inputEvent->Update();
  UIEventGamePlay::Singleton().Update();
  gameWorld->UpdateStep(Time::Delta());
}

void GamePlayScene::OnLateFrame() {
  if (IsRunning()) gameWorld->LateUpdateStep();
}

// A scene that is replaced without a teardown must not leave its battle behind.
void GamePlayScene::OnDestroyed() {
  // After Destroy the instance is no longer this scene, so the teardown is not started from here.
  if (instance == this) DestroyBattle();
}

void GamePlayScene::SetPause() {
  pause = true;
  if (BuildOptionDefine::useDebugLog) Log::Info("VexScene_GamePlay - SetPause");
}

void GamePlayScene::SetResume() {
  pause = false;
  if (BuildOptionDefine::useDebugLog) Log::Info("VexScene_GamePlay - SetResume");
}

void GamePlayScene::GiveUp() {
  // Halts the world's steps from now on; the world object itself stays until the scene is torn
  // down.
  if (gameWorld) gameWorld->gameStart = false;
  Info::Game::Singleton().isGameover = true;
  GameManager::Singleton().ReturnToLobby();
}

void GamePlayScene::InitializeDebugUI() {
  const Vec2 screen = Screen::Size();
  const float width = std::trunc(0.15f * screen.x);
  // Anchored to the right edge and cut to whole pixels. On a 1920 by 1080 screen the width is 288
  // and the margin 24, so the rectangle starts at (1608, 121) and is 67 high.
  rectPrevButton = {screen.x - width - std::trunc(0.0125f * screen.x),
                    std::trunc(0.1125f * screen.y), width, std::trunc(0.0625f * screen.y)};
}

void GamePlayScene::OnClickMenu() {
  if (instance != this) return;
  if (Info::Game::Singleton().mode == Info::Game::Mode::Test) {
    GiveUp();
  } else {
    UIEventGamePlay::Singleton().OnClickExit();
  }
}

void GamePlayScene::OnClickMinimap() {
  if (instance != this) return;
  GameObject* miniMap = UIEventGamePlay::Singleton().miniMap;
  if (!miniMap) return;
  Transform& transform = miniMap->GetTransform();
  // The scale itself holds the toggle's state: exactly 1 becomes 1.5, and any other value goes
  // back to 1.
  const float scale = transform.LocalScale().x == 1 ? kEnlargedMinimapScale : 1;
  transform.SetLocalScale({scale, scale, 1});
}

void GamePlayScene::OnClickUpgrade(int type) {
  if (player) player->GradeUp(type);
}

void GamePlayScene::Restart(bool /*yes*/) { GameManager::Singleton().ReturnToLobby(); }

}  // namespace kv
