// Fades the whole screen to or from a colour, over everything else. Nothing asks for it at present.
#pragma once

#include <functional>

#include "engine/debug_gui/gui.h"

namespace kv {

class CameraFade final : public GuiPanel {
 public:
  // Made on demand; it removes itself when a fade ends.
  static CameraFade& Instance();

  // A fade in starts from the colour, and a fade out ends in it. With no duration the colour is
  // shown at once, and `onFadeFinish` never runs.
  static void StartAlphaFade(Color newScreenOverlayColor, bool isFadeIn, float fadeDuration,
                             float fadeDelay = 0, std::function<void()> onFadeFinish = {});

  Color ScreenOverlayColor() const { return currentColor; }
  void SetScreenOverlayColor(Color newScreenOverlayColor) { currentColor = newScreenOverlayColor; }

  void OnGui() override;

 private:
  void Advance();

  Color currentColor = kClear;
  float targetAlpha = 0;
  float alphaPerSecond = 0;  // 0 while no fade is running.
  double startTime = 0;
  std::function<void()> finishAction;
};

}  // namespace kv
