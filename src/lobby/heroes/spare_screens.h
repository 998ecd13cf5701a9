// Two full screens that no button leads to.
#pragma once

#include <string>
#include <vector>

#include "lobby/stack/ui_base.h"

namespace kv {

class Camera;
class HeroItem;

// A stage for one card of the hero list. Parameter: that card, a HeroItem*.
class CharacterPreview final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::CharacterPreview;

  Handle<HeroItem> curSelectUnitInfo;

  CharacterPreview() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;

  // These four lead nowhere.
  void OnSelectUnit() {}
  void UpdateUI() {}
  void OnClickSkillToggle() {}
  void OnClickSummon() {}

  // Lets the stage's camera see models, from the next frame on.
  Routine RevealModel();

  void Describe(Fields& fields) override;

 private:
  Camera* threeDCamera = nullptr;
};

// Chooses the mode of the next match.
class ModeSelect final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::ModeSelect;

  ModeSelect() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;
  void Active(const UIParameters& uiParameter) override;

  // Takes the name of an Info::Game::Mode.
  void OnClickMode(std::string mode);

  void Describe(Fields& fields) override;

 private:
  GameObject* emblem = nullptr;
  std::vector<GameObject*> modeInfo;  // A note under each mode.
};

}  // namespace kv
