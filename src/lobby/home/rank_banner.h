// The lobby's view of the three best players. Each line flips between name and trophies.
#pragma once

#include <array>

#include "engine/core/component.h"

namespace kv {

class Text;

class RankBanner final : public Component {
 public:
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  static constexpr size_t kLineCount = 3;

  void OnFrame() override;

  void Fill();
  void ShowTrophies(size_t line, bool show);

  std::array<Text*, kLineCount> userNames{};
  std::array<Text*, kLineCount> trophys{};
  std::array<GameObject*, kLineCount> heroPanel{};  // Holds the trophies.
  GameObject* panel = nullptr;                      // Hidden until there is a list.

  // A cycle is the slots 0 to `frame`, of `tick` seconds each. The first three flip a line each.
  float frame = 10;
  float tick = 0.3f;
  size_t slot = 0;
  float timer = 0;
};

}  // namespace kv
