// The versus banner before a battle: the ten players' bars slide in, rest, and slide out.
#pragma once

#include <array>

#include "engine/core/component.h"

namespace kv {

class RectTransform;

class UI5vs5 final : public Component {
 public:
  static constexpr int kRows = 5;

  // Fills the bars from the roster, and puts them out of sight.
  void Init();
  Routine Show();

  void Describe(Fields& fields) override;

 private:
  enum class Slide { In, Out };

  Routine SlideRows(Slide slide);
  // `x` is the blue bar's distance from its edge of the screen; the red one mirrors it.
  void PlaceRow(int row, float x);

  std::array<RectTransform*, kRows> blues{};
  std::array<RectTransform*, kRows> reds{};
  GameObject* vs = nullptr;
};

}  // namespace kv
