// The battle's head-up display. It binds itself by name to the scene's canvas; in a scene without
// one, the battle runs all the same.
#pragma once

#include "combat/affect.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace kv {

class Camera;
class GameObject;
class GrayscaleEffect;
class UnitEntity;
class VexUILabel_PlayMessage;

class UIEventGamePlay {
 public:
  // Made on first use, so never ask for it during a teardown.
  static UIEventGamePlay& Singleton();
  static void Destroy();

  UIEventGamePlay();

  Handle<GameObject> canvas;
  Handle<GameObject> battleUI;  // The controls.
  Handle<GameObject> inGameUI;  // The layer of the health fields.
  Handle<GameObject> miniMap;
  Handle<VexUILabel_PlayMessage> playMessageView;  // The announcer; no layout has one.

  Camera* UICamera() const;

  // Each frame that the battle is not paused.
  void Update();

  bool HasInGameInterface() const { return inGameUI != nullptr; }
  // A number over the victim's health field; a negative one is a heal.
  void GetDamageIcon(int damage, Affect::DamageType damageType, const UnitEntity& victim,
                     bool critical);
  // The same with no digits, for a hit that did nothing.
  void GetDamageIcon(const UnitEntity& victim, Affect::AffectType affectType,
                     const UnitEntity* shooter);
  void ShowNoTarget();

  // The versus banner, and then the controls.
  Routine ShowBattleStart();
  void ShowResult();
  Routine ShowReward();
  // Asks whether to give up.
  void OnClickExit();

  void Dispose();

 private:
  Handle<Camera> uiCamera;
  Handle<GameObject> resultUI;
  Handle<GameObject> noTarget;
  Handle<GrayscaleEffect> grayEffect;
  double noTargetTimer = 0;  // The fixed time at which the notice ends.
  int damageCount = 0;
};

}  // namespace kv
