#include "engine/render/window.h"

#include <gtest/gtest.h>

#include "engine/render/failure_box.h"

namespace kv {
namespace {

TEST(WindowFitTest, AWindowLargerThanTheScreenShrinksWithItsShapeKept) {
  struct Case {
    WindowSize asked;
    WindowSize area;
    WindowSize fitted;
  };
  const Case cases[] = {
      {{1280, 720}, {1920, 1040}, {1280, 720}},  // room enough: as asked
      {{1280, 720}, {1280, 720}, {1280, 720}},   // exactly the screen
      {{1280, 720}, {1024, 768}, {1024, 576}},   // a 4:3 screen: too narrow
      {{1280, 720}, {1366, 700}, {1244, 700}},   // a panel takes the bottom: too low
      {{1680, 720}, {1280, 1024}, {1280, 548}},  // a wide window on a square screen
      {{1280, 720}, {0, 0}, {1280, 720}},        // the display cannot say
      {{517, 300}, {490, 1000}, {490, 284}},     // the edge met to the pixel
      {{8000, 4500}, {320, 100}, {320, 180}},    // never below the window's least size
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitWithin(c.asked, c.area), c.fitted)
        << c.asked.width << "x" << c.asked.height << " in " << c.area.width << "x" << c.area.height;
  }
}

TEST(FailureBoxTest, TheReasonIsWrittenWithinThePanelInEitherTypeface) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 360;
  // The panel is 450 pixels wide at this height, and a path has no spaces to break at.
  constexpr int kPanelLeft = (kWidth - 450) / 2;
  const std::string reason =
      "/games/korvane/resources/generated/Models/Hero/" + std::string(60, 'W') + ".glb: cut short";
  struct Ink {
    int count = 0;
    int left = kWidth;
    int right = 0;
    int bottom = kHeight;
    int top = 0;
  };
  const auto inkOf = [](const Picture& picture) {
    Ink ink;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Color32 pixel = picture.At(x, y);
        if (pixel.r < 200 || pixel.g < 200 || pixel.b < 190) continue;
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.bottom = std::min(ink.bottom, y);
        ink.top = std::max(ink.top, y);
      }
    }
    return ink;
  };
  for (const bool builtIn : {false, true}) {
    const Ink none = inkOf(FailureBox::Paint("", kWidth, kHeight, builtIn));
    const Ink ink = inkOf(FailureBox::Paint(reason, kWidth, kHeight, builtIn));
    EXPECT_GT(ink.count, none.count + 500) << builtIn;
    EXPECT_GT(ink.left, kPanelLeft) << builtIn;
    EXPECT_LT(ink.right, kWidth - kPanelLeft) << builtIn;
    // Whole letters, about 12 pixels high here, and not slivers of them.
    const Ink tall = inkOf(FailureBox::Paint("Il", kWidth, kHeight, builtIn));
    EXPECT_GE(tall.top - tall.bottom, 7) << builtIn;
  }
}

}  // namespace
}  // namespace kv
