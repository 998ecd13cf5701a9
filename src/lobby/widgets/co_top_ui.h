// The lobby's top bar: the player's money, the post and menu buttons, and the way back.
#pragma once

#include "engine/core/component.h"

namespace kv {

class Text;

class COTopUI final : public Component {
 public:
  enum class TButton { None = 0, Home = 1, Coin = 2, Ruby = 4, Back = 8 };
  enum class TopType { none, tower, elementDungeon };

  friend constexpr TButton operator|(TButton a, TButton b) {
    return static_cast<TButton>(static_cast<int>(a) | static_cast<int>(b));
  }

  // Shows the panels that a full screen asks for. Any flags without Home show the back panel.
  void ActiveUITtile(TButton flags);
  // Shows the lobby's own panels.
  void InActiveUITitle();

  void OnClickBack();
  void OnClickHome();
  void OnClickPost();
  void OnClickMenu();
  void OnClickPlusMoney(int type);
  // These three only click.
  void OnClickHelp();
  void OnClickChat();
  void OnClickOption() { OnClickChat(); }

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  GameObject* homePanel = nullptr;
  GameObject* moneyPanel = nullptr;
  GameObject* backPanel = nullptr;
  GameObject* userBG = nullptr;
  Text* rubyText = nullptr;
  Text* coinText = nullptr;
  GameObject* postAlarm = nullptr;
};

}  // namespace kv
