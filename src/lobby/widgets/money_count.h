// Shows the player's rubies or coins as they were when it appeared.
#pragma once

#include "engine/core/component.h"

namespace kv {

class Text;

class MoneyCount final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;

  int moneyType = 0;  // 1 is rubies and 2 coins.
  Text* text = nullptr;
};

}  // namespace kv
