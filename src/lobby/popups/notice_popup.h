// The notice that greets the player once in each run.
#pragma once

#include "lobby/stack/ui_base.h"

namespace kv {

class NoticePopup final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::NoticePopup;

  NoticePopup() : UIBase(Kind::NonStackedPopup) {}

  void Open(const UIParameters& uiParameter) override;
  void OnClickClose() override;
  void OnClickSocial();

  void Describe(Fields& fields) override;

 private:
  GameObject* popKr = nullptr;
  GameObject* popEn = nullptr;  // For every other language.
  GameObject* socialButton = nullptr;
};

}  // namespace kv
