// The profile: the nickname, which can be chosen once, and the player's icon. The server hears of a
// new icon when the screen closes.
#pragma once

#include <memory>
#include <string>

#include "lobby/stack/ui_base.h"

namespace kv {

class InputField;
class Localize;
class Material;
class RawImage;
class Text;

class UserInfo final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::UserInfo;

  UserInfo() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;
  void Close() override;
  // While the nickname is being edited, this only cancels that.
  void OnClickClose() override;

  void OnClickChange();
  void OnClickOK();
  void OnClickCancel();
  void OnClickIcon(int index);

  void Describe(Fields& fields) override;

 private:
  void UpdateIcon();
  void UpdateInfo();
  void SetEditing(bool editing);
  void OnRenamed(int code, const std::string& name);

  GameObject* changeButton = nullptr;
  GameObject* okButton = nullptr;
  GameObject* cancelButton = nullptr;
  RawImage* icon = nullptr;
  Text* nickname = nullptr;  // Its parent gives way to `input`.
  InputField* input = nullptr;
  GameObject* content = nullptr;  // Child i is the button of icon i.
  std::shared_ptr<Material> gray;
  Localize* heroIcon = nullptr;  // Says how a locked icon is earned.

  int userIcon = 0;  // As it was when the screen opened.
  bool isEdit = false;
};

}  // namespace kv
