// The options: music and effects, the language, and linking or leaving the account.
#pragma once

#include <array>
#include <vector>

#include "lobby/stack/ui_base.h"

namespace kv {

class Button;
class Text;

class Option final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::Option;

  Option() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;

  void OnClickMusic(bool isOn);
  void OnClickEffect(bool isOn);
  // Takes a value of Localization::Locale.
  void OnClickLanguage(int locale);
  void OnClickLink();
  void OnClickLogout();

  // Takes a LinkOutcome; ignored unless this screen has started a link.
  void LinkResult(int result);

  void Describe(Fields& fields) override;

 private:
  using Switch = std::array<GameObject*, 2>;  // What shows when it is on, and when it is off.

  void UpdateOption();

  Switch music{};
  Switch sound{};
  std::vector<GameObject*> language;  // The marks of the languages, from Korean on.
  std::vector<GameObject*> icons;
  Text* version = nullptr;
  Text* account = nullptr;
  Button* linkButton = nullptr;
  bool isLinking = false;
};

}  // namespace kv
