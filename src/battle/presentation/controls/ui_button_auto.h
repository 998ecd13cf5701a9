// The switch that hands the player's hero to the AI, and takes it back.
#pragma once

#include "engine/core/component.h"

namespace kv {

class UIButtonAuto final : public Component {
 public:
  bool IsAuto() const { return isAuto; }
  void OnClick();
  // In automatic mode, gives the hero to the player until a second after the last call.
  void SetTempCommand();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { autoEffect = Object().Find("AutoEffect"); }
  void OnFirstFrame() override;
  void OnFrame() override;

  GameObject* autoEffect = nullptr;
  bool isAuto = false;
  bool isTempCommand = false;
  float tempCommandTime = 0;
};

}  // namespace kv
