// The battle's head-up display. It binds itself by name to the scene's canvas; whatever of that is
// missing is not shown, and the battle runs all the same.
#pragma once

#include <array>
#include <optional>

#include "battle/presentation/hud/number_label.h"
#include "combat/affect.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace kv {

class Camera;
class CanvasScaler;
class GameWorld;
class GrayscaleEffect;
class Image;
class UI5vs5;
class UIDamage;
class UIDamagePool;
class UIResult;
class UISkillButton;
class UnitEntity;
class VexUILabel_PlayMessage;

class UIEventGamePlay {
 public:
  // Made on first use, so never ask for it during a teardown.
  static UIEventGamePlay& Singleton();
  static void Destroy();

  UIEventGamePlay();

  Handle<GameObject> canvas;
  Handle<CanvasScaler> canvasScaler;
  Handle<GameObject> battleUI;  // The controls.
  Handle<GameObject> inGameUI;  // The layer of the health fields.
  Handle<GameObject> miniMap;
  Handle<VexUILabel_PlayMessage> playMessageView;  // The announcer; no layout has one.
  std::array<Handle<UISkillButton>, 4> skillButtons;
  Handle<Image> fadeInOut;
  Handle<GameObject> battleStartIndicator;

  Camera* UICamera() const { return uiCamera; }
  void SetUICamera(Camera* camera);
  UIDamagePool* DamagePool() const { return damagePool; }
  void SetDamagePool(UIDamagePool* pool);

  // Each frame that the battle is not paused.
  void Update();
  void UpdateMiniMap();

  bool HasInGameInterface() const { return inGameUI != nullptr; }
  // Where a point of the world lies in the layer of the health fields; nowhere when it is behind
  // the camera. For late hooks: the camera is read once a frame.
  std::optional<Vec2> ToLayer(Vec3 point);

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

  // Shows or hides the controls, and remembers which.
  void UIOnOff(bool on);
  bool IsOn() const { return isOn; }
  // With `fade`, a curtain that is up fades away, whatever `isActive` says.
  void SetActiveDarkCurtain(bool isActive, bool fade);
  static Routine CoWaitIndicatorAnimation(Handle<GameObject> obj);
  // Both only take their time, in real seconds: the battle has nothing to fade.
  static Routine FadeIn(float duration) { co_await WaitRealSeconds(duration); }
  static Routine FadeOut(float duration) { return FadeIn(duration); }

  // Drops every health field and damage number.
  void Restart();
  void Dispose();

 private:
  void BindControls();
  void ShowScores(GameWorld& world);
  void ShowPlayer(const UnitEntity& hero);
  void FadeNoTarget();
  UIDamage* TakeDamageEntry(const UnitEntity* sizedBy);
  void DestroyHealthFields();

  Handle<Camera> uiCamera;
  Handle<UIResult> resultUI;
  Handle<UI5vs5> vsPanel;
  Handle<UIDamagePool> damagePool;
  Handle<GrayscaleEffect> grayEffect;
  Handle<GameObject> darkCurtain;

  NumberLabel timer;
  NumberLabel blueScore;
  NumberLabel redScore;
  NumberLabel kill;
  NumberLabel death;
  NumberLabel assist;
  std::array<NumberLabel, 3> upgradeLevel;
  Handle<GameObject> upgradeButton;
  Handle<Text> noTarget;

  Mat4 worldToLayer{0};
  int64_t worldToLayerFrame = -1;
  float minimapTimer = 0;
  double noTargetTimer = 0;  // The fixed time at which the notice ends; 0 for none.
  size_t damageCount = 0;    // The ring's next entry.
  bool isOn = false;
};

}  // namespace kv
