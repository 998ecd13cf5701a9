// Readies the backdrop of the full screens while the lobby idles. It is the largest picture that a
// screen draws, and drawing it at the screen's first opening made that frame late.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace kv {

class Sprite;

class BackdropLoader final : public Component {
 private:
  void OnFirstFrame() override { StartRoutine(Load()); }

  Routine Load();

  std::shared_ptr<Sprite> backdrop;  // Held until it is drawn, which takes a few frames.
};

}  // namespace kv
