#include "engine/render/window.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kv
