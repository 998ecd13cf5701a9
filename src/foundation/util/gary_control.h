// Keeps a raw image's grey material at an amount that a clip or a designer can change.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace kv {

class GaryControl final : public Component {
 public:
  // Of the shader "Grayscale": 1 is grey, 0 full colour.
  static constexpr std::string_view kAmountProperty = "_GrayscaleAmount";

  float garyValue = 1;

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
};

}  // namespace kv
