// A layer that swallows touches while the game waits for the server, and shows that it is waiting
// if that lasts. It lies under the popups, so that the retry box can be answered.
#pragma once

#include "engine/core/component.h"

namespace kv {

class Image;

class UIBlocker final : public Component {
 public:
  // Blocks at once. The indicator shows at once with `isReverse`, and otherwise after a while.
  void BlockActive(bool isReverse);
  // Ends the block: at once if the indicator never showed, and otherwise with a short fade.
  void BlockInactive();

  void Describe(Fields& fields) override;

 private:
  void OnDisabled() override { ShowIndicator(false); }

  void ShowIndicator(bool show);
  Routine ShowAfterDelay();
  Routine FadeOut();
  Routine Fade(float from, float alphaPerSecond);

  GameObject* loadIndicator = nullptr;
  Image* loadBackImage = nullptr;
  bool isLoadIndicatorActivate = false;
  RoutineHandle waitBlockRelease;
};

}  // namespace kv
