// Readies the heroes' pictures as the lobby starts, one in each frame. A screen that shows all
// twenty would otherwise stall on its first opening.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/model/icons.h"

namespace kv {

class HeroPictureLoader final : public Component {
 private:
  void OnFirstFrame() override { StartRoutine(Load()); }

  Routine Load();

  std::vector<IconTexture> pictures;  // Held, so that they stay loaded.
};

}  // namespace kv
