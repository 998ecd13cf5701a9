// A unit's hold on the health field that floats over its head.
#pragma once

#include "engine/core/handle.h"

namespace kv {

class GameObject;
class RectTransform;
class UnitEntity;

namespace ProgressBar {
class UIHpBarField;
}

// In a scene without a HUD there is no field, and this only remembers what it was told.
class InfoUI {
 public:
  explicit InfoUI(UnitEntity& unit);

  Handle<RectTransform> rect;  // The field's, which damage numbers follow.

  void Show() { SetSwitches(true, isSeen); }
  void Hide() { SetSwitches(false, isSeen); }
  void HideLabel() { Hide(); }
  // Fog and bushes have a switch of their own, so that leaving them never shows a dead unit's
  // field.
  void SetSeen(bool seen) { SetSwitches(isShown, seen); }
  bool IsDisplayed() const { return isShown && isSeen; }

  // A shield has started with that many points; it has that many left.
  void SetShield(float shieldValue) { shield = shieldMax = shieldValue; }
  void UpdateShield(float shieldValue) { shield = shieldValue; }
  float Shield() const { return shield; }
  float ShieldMax() const { return shieldMax; }

  RectTransform* GetUIObject() const { return rect; }
  void Reset() {}
  void UpdateStep(float /*deltaTime*/) {}
  void Dispose();

 private:
  void SetSwitches(bool shown, bool seen);

  Handle<UnitEntity> unitEntity;
  Handle<GameObject> infoUIObject;
  Handle<ProgressBar::UIHpBarField> uiProgressBar;
  bool isShown = false;
  bool isSeen = true;
  float shield = 0;
  float shieldMax = 0;
};

}  // namespace kv
