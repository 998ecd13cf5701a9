// Shows the rewards of the last claim, and hands them to the player when it closes.
#pragma once

#include "lobby/stack/ui_base.h"

namespace kv {

class RawImage;
class Text;

namespace Info {
struct Reward;
}

namespace UI {

// One slot of the box.
class Reward final : public Component {
 public:
  // Hides the slot if the reward has no picture.
  void Initialize(const Info::Reward& info);

  void Describe(Fields& fields) override;

 private:
  RawImage* slot = nullptr;
  RawImage* icon = nullptr;
  Text* label = nullptr;
  Text* caption = nullptr;
  Vec2 moneySize{0};  // The icon's size before it is scaled: for money, and for a hero's pictures.
  Vec2 heroSize{0};
};

}  // namespace UI

class RewardBox final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::RewardBox;

  RewardBox() : UIBase(Kind::FullScreen) {}

  static void OpenIfPending();

  void Open(const UIParameters& uiParameter) override;
  void Close() override;
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void FillSlots();
  Routine InviteTouch();

  GameObject* content = nullptr;  // Its children are the slots.
  GameObject* touch = nullptr;
};

}  // namespace kv
