// The game's window and its OpenGL ES 3.0 context.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace kv {

struct WindowOptions {
  std::string title;
  int width = 0;
  int height = 0;
  bool offscreen = false;  // Draws, but shows nothing and needs no display.
  bool quiet = false;      // For a caller that can do without: no error is logged when it fails.
};

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The asked size, shrunk with its shape kept when it is wider or taller than the area that the
// display leaves to windows: a window larger than the screen would hang off both of its edges,
// and the screens' corners with it. An empty area, as when the display cannot say, keeps it.
WindowSize FitWithin(WindowSize asked, WindowSize area);

// One at a time. Its events are the input module's to read.
class Window {
 public:
  // Null, with one error logged unless it is quiet, when there is no display or it cannot draw for
  // us.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window();

  // Tells the Screen the window's present size.
  void TrackSize();
  void Present();
  // False when the video driver draws into memory only, as one chosen by SDL_VIDEODRIVER may:
  // nobody could read or close what it shows.
  bool IsShown() const;

 private:
  Window() = default;

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace kv
