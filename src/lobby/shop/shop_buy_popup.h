// Asks before rubies are spent.
#pragma once

#include "lobby/stack/ui_base.h"

namespace kv {

class Text;

// Parameters: the question, and the OK action. OK leaves the popup open for the result to replace.
class ShopBuyPopup final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::ShopBuyPopup;

  ShopBuyPopup() : UIBase(Kind::NonStackedPopup) {}

  void Open(const UIParameters& uiParameter) override;
  void OnClickOk() { RunOrClose(callbackOK); }
  void OnClickCancle() { RunOrClose({}); }

  void Describe(Fields& fields) override;

 private:
  Text* context = nullptr;
  Action callbackOK;
};

}  // namespace kv
