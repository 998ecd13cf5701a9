/*
 * Opens a window with a drawing context and takes both down again. Opening picks a video driver,
 * fits the asked size to the display, creates window and context, and then gives the screen its
 * density and size before the graphics start. A failure on the way returns null, and the
 * destructor cleans up whatever had been made by then. Later calls only track the size and present
 * frames.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gpu_object.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace kv {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself the library falls back on a driver that shows nothing.
bool StartVideo(bool offscreen) {
  const bool driverChosen = offscreen || IsSet("SDL_VIDEODRIVER");
  // A driver named in the environment is tried even with no display variable set.
  if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;

  const char* driver = offscreen                  ? "offscreen"
                       : driverChosen             ? SDL_getenv("SDL_VIDEODRIVER")
                       : IsSet("WAYLAND_DISPLAY") ? "x11,wayland"
                                                  : "x11";
  // SDL lets an environment variable beat a hint of lower priority, so without the override
  // SDL_VIDEODRIVER would win over the offscreen driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  // Offscreen, interrupt and terminate signals keep their usual effect; otherwise SDL turns them
  // into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

WindowSize FitWithin(WindowSize asked, WindowSize area) {
  if (area.width <= 0 || area.height <= 0) return asked;
  if (asked.width <= area.width && asked.height <= area.height) return asked;
  // In whole numbers, so that the side that meets the area's edge meets it exactly: a scale in
  // floating point can come out a hair short and lose a pixel.
  const std::int64_t wide = std::int64_t{asked.width} * area.height;
  const std::int64_t tall = std::int64_t{asked.height} * area.width;
  // Comparing the cross products tells which side is the tighter one. 1920x1080 in an area of
  // 1280x1000 gives 1920000 against 1382400, so the width becomes 1280 and the height 1382400 /
  // 1920 = 720.
  const WindowSize fitted = wide >= tall
                                ? WindowSize{area.width, static_cast<int>(tall / asked.width)}
                                : WindowSize{static_cast<int>(wide / asked.height), area.height};
  // The smallest size wins over both shape and area: 1000x100 in 500x500 shrinks to 500x50 and
  // comes out as 500x180.
  return {std::max(kSmallestWidth, fitted.width), std::max(kSmallestHeight, fitted.height)};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (!StartVideo(options.offscreen)) {
    if (!options.quiet) Log::Error("There is no display to open a window on.");
    return nullptr;
  }
  // These attributes count only for windows and contexts created after them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  SDL_Rect usable{};
  // An empty area makes FitWithin return the asked size unchanged.
  if (options.offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
  const WindowSize size = FitWithin({options.width, options.height}, {usable.w, usable.h});
  if (size.width != options.width || size.height != options.height) {
    Log::Info("The window is {}x{}, as the screen leaves no room for {}x{}", size.width,
              size.height, options.width, options.height);
  }

  // From here on the destructor undoes the start of the video subsystem, also on the early return
  // below.
  std::unique_ptr<Window> self(new Window);
  self->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (self->window) self->context = SDL_GL_CreateContext(self->window);
  if (!self->context) {
    if (!options.quiet) {
      Log::Error("The display cannot give a window with OpenGL ES 3.0: {}", SDL_GetError());
    }
    return nullptr;
  }
  SDL_SetWindowMinimumSize(self->window, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);

  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(self->window);
  // When the display reports no usable density, the screen keeps the one it has.
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
  self->TrackSize();
  Graphics::Start();
  return self;
}

Window::~Window() {
  // Without a context the graphics were not started. With one, they must stop and the GPU objects
  // be forgotten before it is deleted.
  if (context) {
    Graphics::Stop();
    GpuObject::ForgetAll();
    SDL_GL_DeleteContext(context);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsShown() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

void Window::TrackSize() {
  int width = 0;
  int height = 0;
  // The size in pixels, which can differ from the window's size in screen coordinates.
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::Resize(width, height);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace kv
