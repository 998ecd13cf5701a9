// Buttons that send the player's hero home. In automatic mode they only drop its target.
#pragma once

#include "engine/core/component.h"

namespace kv {

class UIRecallButton final : public Component {
 public:
  void OnClick();

  void Describe(Fields& fields) override;
};

// Also orders a dead hero, and answers with a ripple.
class VexUIButton_TownPortal final : public Component {
 public:
  void OnClick();

  void Describe(Fields& fields) override;
};

}  // namespace kv
