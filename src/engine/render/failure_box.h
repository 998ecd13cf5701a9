// The box that tells the player why the program has to end, over the whole window. It is painted by
// the processor and laid on the window with the graphics library alone, in place of the game's
// shaders and styles, and its text falls back on a typeface built into the program: whatever the
// game could not load, the box still shows.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace kv {

class FailureBox {
 public:
  explicit FailureBox(std::string reason) : reason(std::move(reason)) {}

  // The window's whole picture: the reason and a button to close it, on a panel at the centre.
  // `builtInType` paints with the program's own typeface even when the game's can be read.
  static Picture Paint(std::string_view reason, int width, int height, bool builtInType = false);

  // Lays the picture on the window at the screen's present size. Call it before each Present.
  void Draw();

 private:
  std::string reason;
  Picture painted;
};

}  // namespace kv
