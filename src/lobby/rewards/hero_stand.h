// Stands a hero's model on a card. A track holds a dozen, which would be slow to load all at once,
// so each is made only as its card nears the screen, and then kept.
#pragma once

#include <optional>

#include "engine/core/component.h"

namespace kv {

class HeroStand final : public Component {
 public:
  void Show(int code);

 private:
  void OnLateFrame() override;

  bool IsNearScreen() const;
  void MakeModel(int code);

  std::optional<int> awaitedHero;
};

}  // namespace kv
