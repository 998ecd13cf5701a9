// Small popups that are ready for use, but that no button of the game opens.
#pragma once

#include <array>
#include <memory>

#include "lobby/stack/ui_base.h"

namespace kv {

class Button;
class Image;
class RawImage;
class Sprite;
class Text;

// For prime mode: stops the game's time while it is open.
class COExitBox final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::COExitBox;

  COExitBox() : UIBase(Kind::NonStackedPopup) {}

  void OpenPrime(const UIParameters& uiParameter) override;
  void ClosePrime() override;
  void OnClickYes() { OnClickClose(); }
  void OnClickNo() { OnClickClose(); }

  void Describe(Fields& fields) override;
};

// For prime mode: readies itself, but stays hidden.
class COPauseMenu final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::COPauseMenu;

  COPauseMenu() : UIBase(Kind::FullScreen) {}

  void OpenPrime(const UIParameters& uiParameter) override;
  // These two lead nowhere.
  void OnClickLobby() {}
  void OnClickOption() {}

  void Describe(Fields& fields) override;

 private:
  Button* exitButton = nullptr;
  GameObject* help = nullptr;
};

// Offers another try at a price. Parameters: the text, the cost, the item icon's name, the start
// action and the cancel action.
class CORetryPopup final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::CORetryPopup;

  CORetryPopup() : UIBase(Kind::NonStackedPopup) {}

  void Open(const UIParameters& uiParameter) override;
  void OnClickStart() { RunOrClose(callbackStart); }
  void OnClickCancle() { RunOrClose(callbackCancle); }

  void Describe(Fields& fields) override;

 private:
  Text* context = nullptr;
  Text* needItemCount = nullptr;
  RawImage* needItemIcon = nullptr;
  Action callbackStart;
  Action callbackCancle;
};

// Asks before an item is spent. Parameters: the kind (1 shows the second price and button picture),
// the text, the goods, the count, the item icon's name, the OK label, the OK and the cancel action.
class COItemUseMessagePopup final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::COItemUseMessagePopup;

  COItemUseMessagePopup() : UIBase(Kind::NonStackedPopup) {}

  void Open(const UIParameters& uiParameter) override;
  void OnClickOk() { RunOrClose(callbackOK); }
  void OnClickCancle() { RunOrClose(callbackCancle); }

  void Describe(Fields& fields) override;

 private:
  Text* context = nullptr;
  Text* goodsText = nullptr;
  std::array<Text*, 2> needItemCount{};
  std::array<RawImage*, 2> needItemIcon{};
  Text* okText = nullptr;
  Image* okButtonImage = nullptr;
  std::array<std::shared_ptr<Sprite>, 2> okButtonTexture;
  Action callbackOK;
  Action callbackCancle;
};

}  // namespace kv
