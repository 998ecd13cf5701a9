// One run of the game through many matches, each left back to the lobby.
#include <fmt/format.h>

#include "app/game_manager.h"
#include "battle/world/game_world.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

double LogMegabytes() {
  double bytes = 0;
  for (const auto& line : GameManager::Singleton().debugMsgList) {
    bytes +=
        static_cast<double>(sizeof(line) + line.message.capacity() + line.stackTrace.capacity());
  }
  return bytes / (1 << 20);
}

class LongRunTest : public PlayTest {
 protected:
  void PlayMatchOnItsOwn() {
    constexpr float kLongestMatch = 20 * 60;
    Tap("Home/Start");
    WaitForScene("Arena");
    WaitUntilTappable("VPad");
    Tap("Top/Auto");
    ASSERT_TRUE(WaitFor([] { return !GameWorld::Singleton()->gameStart; }, kLongestMatch));
    WaitUntilShown("ResultUI/Touch");
    Tap("ResultUI");
    WaitForScene("Lobby");
    WaitFor([] { return !IsShown("UIBlocker"); });
    AwaitServer();
    ASSERT_FALSE(TopScreen()) << "Something stands between the lobby and the next match.";
  }
};

// What only the battle's own objects held (its ground, its materials, its scene) goes once the
// lobby has been made; the application manager's caches keep the templates and sounds that it
// loaded.
TEST_F(LongRunTest, TheLobbyKeepsNothingOfTheBattleThatOnlyTheBattleHeld) {
  EnterLobby();
  Tap("Home/Start");
  WaitForScene("Arena");
  WaitUntilTappable("VPad");
  const std::vector<std::string> inBattle = Resources::Loaded();
  ASSERT_THAT(inBattle, testing::Contains("Textures/Arena/Ground"));
  Tap("Top/Menu");
  Tap("COMessageBox/Ok");
  WaitForScene("Lobby");
  WaitFor([] { return !IsShown("UIBlocker"); });
  AwaitServer();

  const std::vector<std::string> inLobby = Resources::Loaded();
  for (const char* onlyTheBattles : {"Scenes/Arena", "Textures/Arena/", "Materials/Battle/"}) {
    EXPECT_THAT(inLobby, testing::Not(testing::Contains(testing::StartsWith(onlyTheBattles))));
  }
}

// The first matches fill caches and pools; after them the memory stays where it is. The log that
// the game keeps for its console is counted apart.
TEST_F(LongRunTest, TwentyMatchesWithReturnsToTheLobbyLeaveMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer holds freed memory back on purpose.";
#endif
  constexpr int kMatches = 20;
  constexpr int kWarmUp = 3;
  constexpr double kMostGrowthMegabytes = 4;
  EnterLobby();
  std::vector<double> resident;
  std::vector<double> log;
  for (int match = 0; match < kMatches; ++match) {
    PlayMatchOnItsOwn();
    if (HasFatalFailure()) return;
    resident.push_back(Device::ResidentMegabytes());
    log.push_back(LogMegabytes());
  }
  const double growth = (resident.back() - log.back()) - (resident[kWarmUp] - log[kWarmUp]);
  RecordProperty("resident_mb", fmt::format("{:.1f}", fmt::join(resident, " ")));
  RecordProperty("log_mb", fmt::format("{:.2f}", fmt::join(log, " ")));
  EXPECT_LT(growth, kMostGrowthMegabytes)
      << "From match " << kWarmUp + 1 << " to " << kMatches << ": " << resident[kWarmUp]
      << " MB to " << resident.back() << " MB, of which the log " << log[kWarmUp] << " MB to "
      << log.back() << " MB.";
}

}  // namespace
}  // namespace kv
