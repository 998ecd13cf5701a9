// Reads the window system's events: input goes to `Input`, the rest is reported to the frame loop.
#pragma once

#include <optional>

namespace kv {

struct WindowNotices {
  bool closeRequested = false;
  std::optional<bool> focused;  // Set when it changed.
  std::optional<bool> paused;   // Set when the window was minimised or restored.
};

// Call once a frame while a window is open, before `Input::BeginFrame`.
WindowNotices PollWindowEvents();

}  // namespace kv
