// The heroes' portraits. An ally's takes the camera to it, and an enemy's makes it the target.
#pragma once

#include "battle/presentation/hud/number_label.h"
#include "engine/core/component.h"

namespace kv {

class GameWorld;
class Image;
class RawImage;
class UnitEntity;

class UIButton_Player final : public Component {
 public:
  enum class State { Normal, Gray };

  static constexpr int kTeamCount = 3;        // Slots below this are the own side's.
  static constexpr int kFirstEnemySlot = 10;  // Those between are not used.
  static constexpr int kNoFocus = -1;

  // The slot of the ally that the camera was last sent to.
  static int GetFocus();

  void OnClick();
  void SetLock(bool setlock);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFrame() override;

  bool IsAlly() const { return slot < kTeamCount; }
  void Bind(GameWorld& world);
  void ShowLife();
  void ShowHighlight(const GameWorld& world);
  void ToggleFocus();
  bool SetTarget(GameWorld& world) const;

  int slot = 0;
  RawImage* portrait = nullptr;
  Image* blow = nullptr;  // The highlight.
  GameObject* arrow = nullptr;
  NumberLabel timer;  // Seconds until a dead hero returns.
  NumberLabel level;
  Image* hp = nullptr;
  Image* exp = nullptr;
  Image* ping = nullptr;
  GameObject* lockSprite = nullptr;

  Handle<UnitEntity> player;
  State state = State::Normal;
  bool isFocus = false;
  float pingTime = 0;
};

// A hero's tile, which only shows how it fares.
class UIHeroButton final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  void Bind();

  int index = 0;  // The unit's instance id.
  RawImage* unitIcon = nullptr;
  GameObject* block = nullptr;  // Shown while it is dead.
  Image* hpBar = nullptr;
  NumberLabel lv;

  Handle<UnitEntity> unit;
};

}  // namespace kv
