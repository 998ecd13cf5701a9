// A fixture for the UI's tests: an engine with a screen of 1000 x 500, and layouts written inline.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace kv {

// Starts an engine of 1000 x 500, headless unless the test draws, and mounts a temporary folder as
// its resources. Make writes a layout there and instantiates it, the driver plays the user, and
// ScreenRect reads back where things landed. TearDown fails the test if the log's error count
// differs from expectedErrors.
class UiTest : public testing::Test {
 protected:
  explicit UiTest(bool draws = false)
      : engine(
            Engine::Start({.headless = !draws, .width = 1000, .height = 500, .offscreen = draws})),
        driver(*engine) {
    Resources::Mount(folder.Path());
  }

  void TearDown() override { EXPECT_EQ(Log::ErrorCount(), expectedErrors) << Log::LastError(); }

  GameObject* Make(const std::string& json) {
    // A fresh number for each layout lets one test make several without overwriting a file.
    const std::string name = "Layout" + std::to_string(++layoutCount);
    folder.Write(name + ".json", json);
    return Instantiate(name);
  }

  // A canvas whose units are the screen's pixels.
  GameObject* MakeCanvas(const std::string& children, int order = 0) {
    // Doubled braces are literal ones to fmt.
    return Make(fmt::format(
        R"({{"layer": "UI", "components": {{"Canvas": {{"sortingOrder": {}}}}}, "children": [{}]}})",
        order, children));
  }

  static Rect ScreenRect(std::string_view path) {
    const RectTransform& rect = RectTransform::Of(*Driver::Find(path));
    // Both corners are rounded before subtracting, so edges at 10.4 and 20.6 give a width of 11,
    // not 10.
    const Vec2 min = glm::round(*rect.LocalToScreen(rect.LocalRect().Min()));
    const Vec2 size = glm::round(*rect.LocalToScreen(rect.LocalRect().Max())) - min;
    return {min.x, min.y, size.x, size.y};
  }

  // The order matters: the driver is built from the engine, and destruction runs backwards, so the
  // folder goes last.
  TempFolder folder;
  std::unique_ptr<Engine> engine;
  Driver driver;
  int layoutCount = 0;
  int expectedErrors = 0;
};

// GoogleTest finds this by argument type, which is why it sits in Rect's namespace.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("[{}, {}, {}, {}]", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace kv
