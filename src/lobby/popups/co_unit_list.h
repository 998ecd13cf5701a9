// A panel of hero cards that slides in from the side. No button of the game opens it.
#pragma once

#include <memory>
#include <vector>

#include "lobby/stack/ui_base.h"
#include "lobby/widgets/co_scroll_rect.h"

namespace kv {

class Image;
class RawImage;
class Sprite;
class Text;

// Parameter: the UIBase* that opens it.
class COUnitList final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::COUnitList;

  COUnitList() : UIBase(Kind::Popup) {}

  void Open(const UIParameters& uiParameter) override;
  void Active(const UIParameters& uiParameter) override;
  Routine OpenAnimation();
  // Slides out first.
  void OnClickClose() override;
  void OnToggleFilter(int index, bool isOn);
  // These four lead nowhere.
  void OnClickSort() {}
  void OnClickInventory() {}
  void OnClickTeam() {}
  void OnClickSell() {}

  void Describe(Fields& fields) override;

 private:
  Routine CloseAnimation();
  Routine SlideTo(float x, float seconds);

  RectTransform* uiHolder = nullptr;
  RectTransform* unitListContent = nullptr;
  Handle<UIBase> parent;
  Vec2 originalPosition{0};  // Where the layout parks the holder.
};

class COUnitCard final : public COBaseScrollItem {
 public:
  int slot = 0;

  void OnClick();

  void Describe(Fields& fields) override;

 private:
  RawImage* unitIcon = nullptr;
  Text* unitName = nullptr;
  Image* starIcon = nullptr;
  Text* level = nullptr;
  std::vector<std::shared_ptr<Sprite>> starSpriteArray;
};

}  // namespace kv
