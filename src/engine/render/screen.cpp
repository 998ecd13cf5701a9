/*
 * Keeps the screen's measures in one record that the setters change and the getters read; a global
 * reset puts its nominal values back.
 */
#include "engine/render/screen.h"

#include "engine/core/global_reset.h"

namespace kv {
namespace {

constexpr float kLowestResolutionScale = 0.1f;

struct Measures {
  int width = 1280;
  int height = 720;
  float dpi = 96;
  float resolutionScale = 1;
  Vec2 lowInsets{0};
  Vec2 highInsets{0};
};

Measures screen;
const GlobalReset kReset([] { screen = {}; });

}  // namespace

int Screen::Width() { return screen.width; }

int Screen::Height() { return screen.height; }

float Screen::Dpi() { return screen.dpi; }

Rect Screen::SafeArea() {
  const Vec2 size = Size() - screen.lowInsets - screen.highInsets;
  return {screen.lowInsets.x, screen.lowInsets.y, size.x, size.y};
}

void Screen::SetResolution(int width, int height) {
  // The larger share wins: on 1280x720, asking for 640x540 gives shares 0.5 and 0.75, so the scale
  // is 0.75. A later Resize leaves the scale as it is.
  const Vec2 share = Vec2(width, height) / Size();
  screen.resolutionScale = std::clamp(std::max(share.x, share.y), kLowestResolutionScale, 1.0f);
}

float Screen::ResolutionScale() { return screen.resolutionScale; }

void Screen::Resize(int width, int height) {
  // At least one pixel a side, since Aspect and SetResolution divide by the size.
  screen.width = std::max(width, 1);
  screen.height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { screen.dpi = dpi; }

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
  screen.lowInsets = {left, bottom};
  screen.highInsets = {right, top};
}

}  // namespace kv
