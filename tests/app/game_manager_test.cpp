/*
 * Checks the game manager and the rewarded ads with the fixture's recorded hosts in place of
 * screens, battle and services. Much of the state lives in singletons, so the tests set or clear
 * what they depend on before they look at it. Time moves only when a test steps it, which lets a
 * test tell what happens at once from what waits for a later frame. The ad tests hold each ad's
 * closing callback and decide when and how it ends.
 */
#include "app/app_test.h"
#include "app/rewarded_ad_manager.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GameManagerTest = AppTest;

TEST_F(GameManagerTest, StartsFromDefaultsAndThenFromWhatWasStored) {
  EXPECT_TRUE(Manager().SoundBGM() && Manager().SoundFX());
  EXPECT_EQ(Time::TargetFrameRate(), 45);
  EXPECT_EQ(Manager().bundle, 49);
  EXPECT_FALSE(Manager().IsLogin());

  Settings::SetInt("SoundFX", 0);
  Settings::SetInt("bundle", 60);
  Settings::SetInt("TargetFrame", 30);
  Settings::SetInt("ResolutionType", 0);
  // Three starts in a row, because the scale must be set and not multiplied: compounding 0.6 would
  // give 0.216 after the third.
  for (int restart = 0; restart < 3; ++restart) Manager().Init();
  EXPECT_FALSE(Manager().SoundFX());
  EXPECT_EQ(Manager().bundle, 60);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_NEAR(Screen::ResolutionScale(), 0.6f, 0.002f);

  Manager().SetResolutionType(3);
  EXPECT_NEAR(Screen::ResolutionScale(), 0.6f, 0.002f);
}

TEST_F(GameManagerTest, EndsTheProgramWithoutAUnitTable) {
  // The fixture has already loaded a good table. This file lies in the mounted folder and is found
  // instead when LoadData runs again.
  folder.Write("Data/Encrypt/UnitList.txt", "not a table");
  Manager().LoadData();
  // Quitting is only requested, so the test goes on and can read the exit code.
  EXPECT_TRUE(Runtime::IsQuitting());
  EXPECT_NE(Runtime::ExitCode(), 0);
}

TEST_F(GameManagerTest, OneSeedGivesOneSequenceWithinItsBounds) {
  const auto draw = [](int seed) {
    // Seeds afresh on each call, so equal seeds must give equal lists whatever was drawn before.
    GameManager::InitRandom(seed);
    std::vector<float> values;
    for (int i = 0; i < 2000; ++i) values.push_back(GameManager::Random100());
    return values;
  };
  const std::vector<float> values = draw(-7);
  EXPECT_EQ(values, draw(-7));
  EXPECT_NE(values, draw(8));
  // With 100 equally likely whole values, the chance that 2000 draws miss a given one is 0.99 to
  // the power 2000, about two in a billion, so both ends can be expected. The upper end is 99, not
  // 100.
  EXPECT_EQ(std::ranges::min(values), 0);
  EXPECT_EQ(std::ranges::max(values), 99);
  EXPECT_EQ(GameManager::RandomInt(4, 4), 4);
}

TEST_F(GameManagerTest, RemembersAMissingTextureButNotAMissingSprite) {
  // Drops what the start has logged, so that the list holds only this test's lines.
  Manager().debugMsgList.clear();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(GameManager::GetQuestIcon(999));
    EXPECT_FALSE(GameManager::LoadSprite("none"));
    EXPECT_FALSE(GameManager::Load("none"));
  }
  std::vector<std::string> lines;
  for (const DebugMessage& line : Manager().debugMsgList) lines.push_back(line.message);
  // Six calls leave three lines: the missing texture is told in the first round only, the missing
  // sprite in both.
  EXPECT_THAT(lines, ElementsAre("Can't load Texture : Icon/Quest/999", "Can't load Icon : none",
                                 "Can't load Icon : none"));
}

TEST_F(GameManagerTest, KeepsEachErrorOnceUntilARestart) {
  for (const char* text : {"", "broken", "", "broken"}) Log::Error("{}", text);
  Log::Warning("only a warning");
  // Each text was logged twice and is kept once, in the order of its first appearance. The warning
  // does not enter the list.
  EXPECT_THAT(Manager().errorList, ElementsAre(" ", "broken"));
  Manager().Restart();
  EXPECT_THAT(Manager().errorList, IsEmpty());
}

// Counts through a reference, so the caller's variable must outlive the routine.
StepRoutine CountSteps(int& steps) {
  ++steps;
  co_yield Wait{0.5f};
  for (;;) {
    ++steps;
    co_yield {};
  }
}

TEST_F(GameManagerTest, AStepRoutineWaitsInBattleTime) {
  int steps = 0;
  const StepRunner::Record record = GameManager::FixedCoroutine(CountSteps(steps));
  std::vector<int> seen;
  for (int call = 0; call < 6; ++call) {
    GameManager::Coroutine(0.2f);
    seen.push_back(steps);
  }
  // The calls are 0.2 apart. The count stays at 1 for four of them, so the wait of 0.5 is over by
  // the fifth, and from then on each call takes one step.
  EXPECT_THAT(seen, ElementsAre(1, 1, 1, 1, 2, 3));

  record->forcedEnd = true;
  GameManager::Coroutine(0.2f);
  EXPECT_FALSE(GameManager::IsProgressFixedCoroutine(record));
}

// Never ends by itself, so a handle that turns false shows that something else stopped it.
Routine Forever() {
  for (;;) co_await NextFrame();
}

TEST_F(GameManagerTest, BothWaysOutOfABattleTearItDownOnce) {
  const std::pair<void (GameManager::*)(), const char*> ways[] = {
      {&GameManager::ReturnToLobby, "Lobby"}, {&GameManager::Restart, "Title"}};
  for (const auto& [leave, scene] : ways) {
    battle.isUp = true;
    battle.teardowns = 0;
    // Stopped as in a pause: leaving must work without battle time passing, and must put the scale
    // back to 1.
    Time::SetScale(0);
    Info::Game::Singleton().mode = Info::Game::Mode::MOBA;
    Info::My::Singleton().coin = 5;
    const RoutineHandle waves = Manager().StartRoutine(Forever());

    (Manager().*leave)();
    // Further requests in the same frame change nothing. The first one decides the scene, and the
    // battle is torn down once.
    Manager().ReturnToLobby();
    Manager().Restart();
    EXPECT_FALSE(waves);
    // The routines stop at once, but the teardown waits for a later frame.
    EXPECT_EQ(battle.teardowns, 0);
    EXPECT_EQ(Info::My::Singleton().coin, 5) << "the battle still needs the model in this frame";

    Step(3);
    EXPECT_EQ(battle.teardowns, 1);
    EXPECT_EQ(Scene::Name(), scene);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Info::Game::Singleton().mode, Info::Game::Mode::None);
  }
  // The last way in the table is Restart, so the cleared coins are checked for that way alone.
  EXPECT_EQ(Info::My::Singleton().coin, 0);
}

TEST_F(GameManagerTest, TracksOnlyOnceAnalyticsIsReady) {
  Manager().Tracking("early");
  Settle();
  Manager().Tracking("any name");
  // The early call is dropped, not kept for later: only the second leaves an event, and it bears
  // the login event's name whatever name was passed.
  ASSERT_EQ(local.analytics.events.size(), 1u);
  EXPECT_EQ(local.analytics.events[0].name, AnalyticsService::kEventLogin);
}

class RewardedAdTest : public AppTest {
 protected:
  using Show = void (RewardedAdManager::*)(RewardedAdManager::Callback);
  static constexpr Show kPlacements[] = {&RewardedAdManager::ShowBooster,
                                         &RewardedAdManager::ShowHero, &RewardedAdManager::ShowPost,
                                         &RewardedAdManager::ShowShop};

  RewardedAdTest() {
    // Keeps the closing callback instead of showing an ad, so that the test ends the ad itself.
    local.ads.presenter = [this](std::function<void(bool)> closed) { playing.push_back(closed); };
  }

  void Ask(Show show) {
    (RewardedAdManager::Singleton().*show)([this](bool isEarned) { answers.push_back(isEarned); });
  }

  std::vector<std::function<void(bool)>> playing;
  std::vector<bool> answers;
};

TEST_F(RewardedAdTest, EveryPlacementAnswersOnceInTheNextFrameAndIsReadyAgain) {
  for (const Show show : kPlacements) {
    // A show follows both a watched and an abandoned ad, so each outcome must leave the placement
    // ready again.
    for (const bool watched : {true, false, true}) {
      Settle();
      answers.clear();
      Ask(show);
      // The list is emptied before the callback runs, so the next round's ad is at index 0 again.
      // If no ad was shown, at() throws.
      std::exchange(playing, {}).at(0)(watched);
      EXPECT_THAT(answers, IsEmpty());
      Step(3);
      EXPECT_THAT(answers, ElementsAre(watched));
    }
  }
}

TEST_F(RewardedAdTest, WithNothingLoadedAShowIsRefusedAtOnceAndLoadsAgain) {
  local.ads.conduct = Conduct::Fail;
  for (const Show show : kPlacements) Ask(show);  // The service has not even started.
  Settle();
  local.ads.conduct = Conduct::Succeed;
  for (const Show show : kPlacements) Ask(show);
  // Four refusals before the service started and four after the failed load. The service would
  // succeed by the second round, but nothing has been loaded since, and no frame passes before the
  // answers are checked.
  EXPECT_EQ(answers, std::vector<bool>(8, false));

  Settle();
  for (const Show show : kPlacements) Ask(show);
  ASSERT_EQ(playing.size(), 4u);
  for (const auto& close : playing) close(true);
  Step(2);
  // Eight refusals and one answer: all four ads were closed, but each Ask replaced the callback of
  // the one before.
  EXPECT_EQ(answers.size(), 9u) << "only the last caller still waits";
}

}  // namespace
}  // namespace kv
