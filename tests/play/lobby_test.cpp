/*
 * Plays the lobby as a player would, by taps and the back key, and compares the labels with what
 * the model and the server should hold. Requests go through Wire(), which can hold, refuse or fail
 * a chosen one, so a test decides what happens while an answer is pending. Tests also write
 * straight into Info::My to reach states that would take long to play for. A match goes through
 * StartMatch, ReportMatch and LeaveMatch in that order, and a second Launch shows whether a result
 * was kept beyond the run.
 */
#include "lobby/home/lobby.h"

#include "app/game_manager.h"
#include "app/web_server.h"
#include "battle/world/game_world.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/net/browser.h"
#include "engine/ui/ui.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "lobby/stack/ui_manager.h"
#include "play/support/play_test.h"
#include "services/local/local_services.h"

namespace kv {
namespace {

constexpr int64_t kSeasonSeconds = 28 * 24 * 3600;

class LobbyTest : public PlayTest {
 protected:
  void SetUp() override { EnterLobby(); }

  static Info::My& Me() { return Info::My::Singleton(); }

  // Waits for the world as well as the scene, because the scene can be current before GameWorld
  // exists.
  void StartMatch() {
    Tap("Start/Other");
    WaitForScene("Arena");
    WaitFor([] { return GameWorld::Singleton() != nullptr; });
  }

  // Reports the running match to the server as its end would.
  static void ReportMatch(bool win) {
    // GameFinish takes no arguments, so the result must be in place before the call. The answer is
    // not awaited here, which lets a test leave the match first.
    Info::Game::Singleton().result = {.win = win, .kill = 3, .death = 3, .assist = 1};
    WebServer::Singleton().GameFinish();
  }

  void LeaveMatch() {
    GameManager::Singleton().ReturnToLobby();
    WaitForScene("Lobby");
    WaitFor([] { return !IsShown("UIBlocker"); });
  }

  void ChargeBooster() {
    StepSeconds(0.5f);  // The next advertisement is loading.
    Tap("Booster");
    WatchAd();
    AwaitServer();
  }
};

TEST_F(LobbyTest, NothingGetsInTheWayOfAStart) {
  // Both points are taken before the first tap, since the controls may be covered by the time they
  // are tapped again.
  const Vec2 start = CenterOf(*Find("Start/Other"));
  const Vec2 menu = CenterOf(*Find("TopUI/Menu"));
  Wire().Hold("gameStart");
  for (int round = 0; round < 2; ++round) {  // While the server is asked, and under the curtain.
    TapAt(start);
    TapAt(start);
    TapAt(menu);
    PressBack();
    EXPECT_FALSE(TopScreen());
    Wire().Release("gameStart");
    WaitUntilShown("Curtain");
  }
  WaitForScene("Arena");

  EXPECT_EQ(Wire().Count("gameStart"), 1);
  const Info::Game& game = Info::Game::Singleton();
  EXPECT_EQ(game.mode, Info::Game::Mode::MOBA);
  // Compares addresses: the first player is the account's own object, not a copy of it.
  EXPECT_EQ(game.players[0].get(), &Me());
  EXPECT_TRUE(game.players[9]);
}

TEST_F(LobbyTest, TotalsAtTheirLimitStayThereAfterAMatch) {
  // With the largest int in place, any plain addition would overflow, so the sums have to stop at
  // the limit.
  constexpr int kLimit = std::numeric_limits<int>::max();
  Info::Unit& hero = *Me().inven.GetUnit(Me().hero->code);
  int* const totals[] = {&Me().trophy, &Me().point, &hero.trophy, &hero.win,
                         &hero.kill,   &hero.death, &hero.assist};
  for (int* total : totals) *total = kLimit;
  StartMatch();
  ReportMatch(true);
  AwaitServer();
  LeaveMatch();
  for (const int* total : totals) EXPECT_EQ(*total, kLimit);
}

TEST_F(LobbyTest, AMatchIsCountedOnceEvenWhenItsAnswerComesLate) {
  StartMatch();
  ReportMatch(true);
  AwaitServer();
  LeaveMatch();
  EXPECT_FALSE(TopScreen()) << "the notice shows once in a run";
  // Three kills and one assist over three deaths: 4 / 3 = 1.33.
  EXPECT_EQ(TextOf("HeroPlate/Kda"), "KDA  1.33");

  StartMatch();
  // Held so that the player is back in the lobby before the second result is answered.
  Wire().Hold("gameFinish");
  ReportMatch(false);
  LeaveMatch();
  Tap("HeroRight");  // The result belongs to the hero who played, not to the one on show.
  Wire().Release("gameFinish");
  AwaitServer();
  Tap("HeroLeft");

  const auto shown = [] {
    return std::vector{TextOf("Road/Count"), TextOf("HeroPlate/Trophies"), TextOf("HeroPlate/Wins"),
                       TextOf("Coins"),      TextOf("Pass/Bar"),           TextOf("Quest2/Bar")};
  };
  const std::vector<std::string> counted = shown();
  // One win and one loss show that the late answer was counted once. The pass is left open here,
  // but its text still has to match after the relaunch.
  EXPECT_THAT(counted, testing::ElementsAre("25", "21", "1 W  1 L", "1,055", testing::_,
                                            Say("QuestComplete")));
  Launch();
  EnterLobby();
  EXPECT_EQ(shown(), counted) << "the server agrees";

  const Vec2 quest = CenterOf(*Find("Quest2"));
  TapAt(quest);
  TapAt(quest);
  Tap("Quest0");
  AwaitServer();
  // The one request covers the double tap on Quest2 and the tap on Quest0. Its reward is 50 coins,
  // from 1,055 to 1,105.
  EXPECT_EQ(Wire().Count("questReward"), 1);
  EXPECT_EQ(TextOf("Coins"), "1,105");
  EXPECT_FALSE(IsShown("Quest2/Complete"));
}

TEST_F(LobbyTest, TheArrowsStepThroughAllHeroesButOnlyAUsableOneStarts) {
  // Starting from code 5, the steps go 4, 3, 2, 1 and then wrap round to 20.
  for (int i = 0; i < 5; ++i) Tap("HeroLeft");
  EXPECT_EQ(TextOf("HeroPlate/Name"), Say("Unit20"));
  EXPECT_TRUE(IsShown("Dais/Tolliver_1"));
  EXPECT_EQ(Find("Dais")->ChildCount(), 1);

  Me().heroid = 5;  // As any reply with the player in it would leave it.
  Tap("HeroRight");
  // The arrow steps on from the hero on show, 20, and wraps to 1; a step from heroid would have
  // given 6.
  EXPECT_EQ(Me().hero->code, 1);
  Tap("Start/Other");
  EXPECT_EQ(BoxText(), Say("HeroTimeover"));
  EXPECT_FALSE(IsShown("COMessageBox/Cancel"));
  Tap("COMessageBox/Ok");

  Me().hero->adTime = DateTime::Now().AddSeconds(185);
  Step();
  EXPECT_EQ(TextOf("Trial"), "03:05");
  // A refused start has to unlock the lobby again, or the player would be stuck in it.
  Wire().AnswerNext("gameStart", R"({"code":346})");
  Tap("Start/Other");
  AwaitServer();
  EXPECT_FALSE(Lobby::IsLocked());

  // No hero has the code 99. Hero 1 is usable at this point because the trial time set above is
  // still running.
  Me().SetHero(99);
  Lobby::Singleton()->OnReturnLobby();
  EXPECT_EQ(TextOf("HeroPlate/Name"), Say("Unit1")) << "the first usable hero stands in";
}

TEST_F(LobbyTest, TheHeroPosesWhenTappedAndThenRests) {
  Animator& animator = *Find<Animator>("Dais");
  Tap("Home/Model");
  StepSeconds(0.3f);
  EXPECT_EQ(animator.GetInteger("State"), 1);
  WaitFor([&] { return animator.GetInteger("State") == 0; });
}

TEST_F(LobbyTest, TheBoosterChargesOnlyAfterAWholeAdvertisement) {
  Tap("Booster");
  PressBack();
  EXPECT_FALSE(TopScreen());
  // Closing the advertisement early earns nothing, so the label stays as it was before a charge.
  Tap("Advertisement/Close");
  AwaitServer();
  EXPECT_EQ(TextOf("Booster/Time"), Say("Boost1"));

  for (int i = 0; i < 4; ++i) ChargeBooster();
  EXPECT_EQ(Wire().Count("boostCharge"), 4);
  EXPECT_EQ(TextOf("Booster/Time"), "2:00:00");
  EXPECT_NEAR(Find<Image>("Liquid")->FillAmount(), 0.554f, 0.001f);
  // At two hours the booster takes no further charge; one second later it does again.
  EXPECT_FALSE(Find<Button>("Booster")->IsInteractable());

  PassTime(1);
  Step();
  EXPECT_EQ(TextOf("Booster/Time"), "1:59:59");
  EXPECT_TRUE(Find<Button>("Booster")->IsInteractable());
}

TEST_F(LobbyTest, PollsPostsAndRankingEveryFiveMinutes) {
  EXPECT_TRUE(IsShown("Post/Badge"));
  EXPECT_EQ(TextOf("Line1/Count"), "792");
  // 290 seconds fall short of the 300 between polls, so only the first request has been made; 20
  // more pass the mark.
  StepSeconds(290);
  EXPECT_EQ(Wire().Count("postList"), 1);
  StepSeconds(20);
  EXPECT_EQ(Wire().Count("postList"), 2);
  EXPECT_EQ(Wire().Count("rankList"), 2);
}

TEST_F(LobbyTest, TheCommunityButtonOpensItsPage) {
  std::string opened;
  // Catches the address in place of opening a real browser.
  Browser::SetOpener([&](const std::string& address) { opened = address; });
  Tap("Home/Social");
  EXPECT_EQ(opened, "https://community.test");
}

TEST_F(LobbyTest, TheBackKeyAsksBeforeQuitting) {
  PressBack();
  EXPECT_EQ(BoxText(), Say("MsgExitQ"));
  PressBack();
  EXPECT_FALSE(TopScreen());
  PressBack();
  Tap("COMessageBox/Ok");
  EXPECT_TRUE(Runtime::IsQuitting());
}

TEST_F(LobbyTest, TheRetryBoxStaysUntilItIsAnsweredAndComesBeforeTheSeasonsEnd) {
  Wire().FailNext("userIcon");
  WebServer::Singleton().UserIcon(1);
  WaitUntilShown("COMessageBox");
  PressBack();
  UIManager::Open(ScreenType::Option);
  // The season runs out while the retry box is open, and the box must keep its place until it is
  // answered.
  PassTime(kSeasonSeconds);
  Step(2);
  EXPECT_EQ(BoxText(), Say("msgNetworkRetry"));
  Tap("COMessageBox/Ok");
  AwaitServer();
  EXPECT_EQ(Wire().Count("userIcon"), 2);

  PressBack();
  Step();
  EXPECT_EQ(BoxText(), Say("msgSeason"));
  // Holds the button down for ten frames before letting go, where a tap would release it sooner.
  Press("COMessageBox/Ok");
  Step(10);
  Release();
  EnterLobby();
  EXPECT_EQ(TextOf("Pass/Season"), "Season 2");
}

TEST_F(LobbyTest, AForcedSignOutInABattleLeavesNothingOfItBehind) {
  StartMatch();
  StepSeconds(8);
  Wire().AnswerNext("gameFinish", R"({"code":601})");
  ReportMatch(true);
  WaitUntilTappable("COMessageBox/Ok");
  // The back key must not dismiss this notice; only Ok leads on to the sign-in.
  PressBack();
  EXPECT_EQ(BoxText(), Say("code601"));
  Tap("COMessageBox/Ok");

  WaitUntilShown("Terms");
  EXPECT_EQ(GameWorld::Singleton(), nullptr);
  PressBack();
  StepSeconds(35);  // The next minion wave would be due.
  EXPECT_FALSE(TopScreen());
  EnterLobby();
  // A new match has to start normally after the forced sign-out.
  StartMatch();
}

}  // namespace
}  // namespace kv
