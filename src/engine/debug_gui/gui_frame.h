// The developer panels' part in each frame. While no panel shows anything, it costs nothing.
#pragma once

#include "engine/core/math.h"

namespace kv {

class Material;

class GuiFrame {
 public:
  // Notes whether this frame's press landed on a panel.
  static void Begin();
  static void RunPanels();
  static void Draw(const Material& material);

  // Whether a window or a control lay on that screen point in the last frame.
  static bool Covers(Vec2 screenPoint);
};

}  // namespace kv
