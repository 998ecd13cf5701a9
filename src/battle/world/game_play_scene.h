// The root of a battle scene: it builds the battle and drives it every frame.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace kv {

class GameWorld;
class UnitEntity;
class VexInputEvent_GamePlay;

class GamePlayScene final : public Component {
 public:
  // Null outside a battle.
  static GamePlayScene* Singleton() { return instance; }
  // The local player's hero; null outside a battle and before it is placed.
  static UnitEntity* Player();
  // Stops the scene's routines and its stepping, and gives up being the instance.
  static void Destroy();

  GamePlayScene();
  ~GamePlayScene() override;

  Handle<UnitEntity> player;
  bool pause = false;
  Rect rectPrevButton{};
  // Where the skill test scene puts its camera.
  float startPos = -18;
  float cameraOffX = -9;
  float cameraY = 11;
  float cameraZ = -8.87f;
  float cameraRot = 50;

  // Null until the scene's first frame.
  GameWorld* GetGameWorld() const { return gameWorld.get(); }
  void SetPause();
  void SetResume();
  // Ends the battle without a result and goes back to the lobby.
  void GiveUp();
  void InitializeDebugUI();

  void OnClickMenu();
  void OnClickMinimap();
  void OnClickUpgrade(int type);
  void Restart(bool yes);

  void Describe(Fields& fields) override;

 private:
  static inline GamePlayScene* instance = nullptr;

  int Order() const override;
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  Routine StartingStage();
  void InitializeEvent();
  bool IsRunning() const { return instance == this && gameWorld && !pause; }

  std::unique_ptr<VexInputEvent_GamePlay> inputEvent;
  std::unique_ptr<GameWorld> gameWorld;
};

}  // namespace kv
