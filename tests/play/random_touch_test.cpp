// A player who taps, drags and presses the back key at random, wherever that leads.
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

class RandomTouchTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // KORVANE_ABUSE_SECONDS makes a longer run of it.
  static int GameSeconds() {
    const char* seconds = std::getenv("KORVANE_ABUSE_SECONDS");
    return seconds ? std::atoi(seconds) : 300;
  }

  Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

  // Blind taps alone would seldom get past the first screen. The button may well be covered.
  Vec2 SomeButton() {
    std::vector<Button*> buttons;
    for (const GameObject* root : Scene::Roots()) {
      if (root->IsActiveSelf())
        std::ranges::copy(root->GetComponentsInChildren<Button>(), std::back_inserter(buttons));
    }
    if (buttons.empty()) return Anywhere();
    return CenterOf(buttons[random.Range(0, static_cast<int>(buttons.size()))]->Object());
  }

  void DoSomething() {
    const int roll = random.Range(0, 20);
    if (roll < 1) {
      PressBack();
    } else if (roll < 4) {
      PressAt(Anywhere());
      MoveBy((Anywhere() - Anywhere()) * 0.3f);
      TapAt(SomeButton(), kSecondFinger);
      Step(random.Range(1, 40));
      Release();
    } else if (roll < 6) {
      TapAt(Anywhere());
    } else {
      const Vec2 button = SomeButton();
      TapAt(button);
      if (roll < 9) TapAt(button);
    }
    Step(random.Range(0, 20));
  }

  // The scene and the screen on top of it.
  static std::string Place() {
    const std::optional<ScreenType> screen = TopScreen();
    return std::string(Scene::Name()) + "/" + std::string(screen ? ScreenName(*screen) : "");
  }

  static constexpr int kSecondFinger = kMouseFinger + 1;
  Random random{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomTouchTest, NothingCrashesNoErrorIsLoggedAndEveryScreenCanBeLeft) {
  constexpr std::string_view kRefusedLink = "Credential link encountered an error";
  // Longer than the longest match, in which the battle is all there is.
  constexpr float kLongestStay = 20 * 60;
  EnterLobby();
  std::string place = Place();
  float arrived = 0;
  for (float played = 0; played < GameSeconds();) {
    const double before = Time::Unscaled();
    const int errors = Log::ErrorCount();
    DoSomething();
    played += static_cast<float>(Time::Unscaled() - before);
    // The player signs out and links accounts at random, so a link is now and then refused for
    // naming another guest's account, which the game logs as an error.
    if (Log::ErrorCount() > errors && Log::LastError().starts_with(kRefusedLink)) {
      expectedErrors += Log::ErrorCount() - errors;
    }
    if (Runtime::IsQuitting() || Scene::Name() == "Title") {
      Launch();
      EnterLobby();
    }
    if (Place() != place) {
      place = Place();
      arrived = played;
    }
    ASSERT_LT(played - arrived, kLongestStay) << "Nothing led away from " << place;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouchTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace kv
