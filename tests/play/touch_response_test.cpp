// A touch is answered in the very frame that is drawn after it: the engine reads the fingers, runs
// the controls and the battle, and only then draws.
#include <gtest/gtest.h>

#include "battle/world/game_world.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/compositor.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/driver.h"
#include "wiring/game.h"

namespace kv {
namespace {

constexpr int kLeftThumb = 1;
constexpr int kRightThumb = 2;

// The share of the pixels around `centre` that differ clearly between two pictures.
float ChangedShare(const Picture& before, const Picture& after, Vec2 centre, int reach) {
  int changed = 0;
  int all = 0;
  for (int y = ToInt(centre.y) - reach; y <= ToInt(centre.y) + reach; ++y) {
    for (int x = ToInt(centre.x) - reach; x <= ToInt(centre.x) + reach; ++x) {
      if (x < 0 || y < 0 || x >= after.width || y >= after.height) continue;
      const Color32 a = before.At(x, y);
      const Color32 b = after.At(x, y);
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
      ++all;
    }
  }
  return all > 0 ? static_cast<float>(changed) / static_cast<float>(all) : 0;
}

class TouchResponseTest : public testing::Test, public Driver {
 protected:
  void SetUp() override {
    GameOptions options;
    options.engine.headless = false;
    options.engine.offscreen = options.engine.drawOnDemand = true;
    options.engine.width = 640;
    options.engine.height = 360;
    game = Game::Start(options);
    ASSERT_TRUE(game);
    Drive(game->GetEngine());
    game->OpenScene("Arena");
    Info::Game::Singleton().mode = Info::Game::Mode::MOBA;
    ASSERT_TRUE(
        WaitFor([] { return GameWorld::Singleton() && GameWorld::Singleton()->gameStart; }));
    ASSERT_TRUE(WaitUntilTappable("VPad"));
    Step(5);
  }

  // What the engine draws at the end of the frame just stepped.
  static Picture Drawn() { return Compositor::Screenshot(); }

  std::unique_ptr<Game> game;
};

TEST_F(TouchResponseTest, TheStickAndTheAttackButtonAnswerInTheNextFrameDrawn) {
  const GameObject& knob = *Find("VPad/Knob");
  Press("VPad", kLeftThumb);
  const Picture pressed = Drawn();
  const Vec2 centre = CenterOf(knob);

  MoveBy({0, 60}, kLeftThumb);  // One frame.
  const Picture pushed = Drawn();
  const Vec2 pushedTo = CenterOf(knob);
  EXPECT_GT(pushedTo.y, centre.y + 10) << "The knob moved in the frame of the drag.";
  const int reach =
      ToInt(RectTransform::Of(*Find("VPad/Knob")).Width() * Screen::Height() / 1080.0f / 4);
  EXPECT_GT(ChangedShare(pressed, pushed, pushedTo, reach), 0.5f);

  const Vec2 button = CenterOf(*Find("Skill/Attack"));
  Step();
  const Picture before = Drawn();
  Step();
  EXPECT_LT(ChangedShare(before, Drawn(), button, reach), 0.02f) << "Untouched, it stands still.";
  Press("Skill/Attack", kRightThumb);  // One frame.
  EXPECT_GT(ChangedShare(before, Drawn(), button, reach), 0.3f)
      << "The button sank in the frame of the press.";
  Release(kRightThumb);
  Release(kLeftThumb);
  EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
}

}  // namespace
}  // namespace kv
