// The common box for questions, notices and errors. Open it with UIManager::OpenMessageBox.
#pragma once

#include <string>
#include <string_view>

#include "lobby/stack/ui_base.h"

namespace kv {

class Text;

// Parameters: the Type, the text, and optionally the OK action and the cancel action.
class COMessageBox final : public UIBase {
 public:
  using Type = MessageBoxType;
  static constexpr ScreenType kType = ScreenType::COMessageBox;

  COMessageBox() : UIBase(Kind::NonStackedPopup) {}

  // The box if it is open, else null.
  static COMessageBox* Showing();
  // Opens an OK box with the text of a localisation key.
  static void Tell(std::string_view key, Action okAction = {});
  // Opens an OK-or-cancel box with the text of a localisation key.
  static void Ask(std::string_view key, Action okAction);

  const std::string& Message() const;
  // Until it is opened anew, only its buttons' actions can close it.
  void IgnoreBackKey() { ignoresBackKey = true; }

  void Open(const UIParameters& uiParameter) override;
  void OpenPrime(const UIParameters& uiParameter) override;
  void OnClickClose() override;
  void OnClickOk() { RunOrClose(callbackOK); }
  void OnClickCancle() { RunOrClose(callbackCancle); }

  void Describe(Fields& fields) override;

 private:
  void Fill(const UIParameters& uiParameter, int sortingOrder);

  GameObject* buttonOK = nullptr;
  GameObject* buttonCancle = nullptr;
  Text* context = nullptr;
  Action callbackOK;
  Action callbackCancle;
  bool ignoresBackKey = false;
};

}  // namespace kv
