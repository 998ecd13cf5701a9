// The shop, the post box, the pass and the trophy road, played by touch.
#include "app/web_server.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "lobby/stack/ui_manager.h"
#include "play/support/play_test.h"
#include "support/failing_disk.h"

namespace kv {
namespace {

using Locale = Localization::Locale;

// In seconds: the wait before the free product can be had again.
constexpr int64_t kTwoHours = 2 * 3600;
constexpr int kFirstHero = 5;

// Plays each claim through its screens and then compares what the account holds with what it
// should hold. Where it matters, the comparison is repeated after a restart, so that a change
// which lived only in memory is found.
class RewardsTest : public PlayTest {
 protected:
  void SetUp() override { EnterLobby(); }

  static Info::My& Me() { return Info::My::Singleton(); }

  // What the player owns and has claimed.
  static std::vector<int> Belongings() {
    // A flat list in a fixed order, five account values and then two for each hero, so that two
    // snapshots compare with a plain ==. Hero codes start at 1.
    const Info::My& my = Me();
    std::vector<int> all = {my.coin, my.ruby, my.battlePass, my.freePass, my.trophyRoad};
    for (int code = 1; code <= Data::kHeroCount; ++code) {
      all.push_back(Me().inven.GetUnit(code)->stone);
      all.push_back(Me().inven.GetUnit(code)->IsFree());
    }
    return all;
  }

  // Starts the game anew, so that what the account shows afterwards has come from the store.
  void Restart() {
    Launch();
    EnterLobby();
  }

  void ExpectSameAfterRestart() {
    const std::vector<int> before = Belongings();
    Restart();
    EXPECT_EQ(Belongings(), before);
  }

  // Each is worth 20 pass points, and 25 trophies while the account holds 100 or fewer.
  void WinMatches(int count) {
    // The start must be answered before the finish is sent, and the result is set between the two.
    // Three wins give 3 × 20 = 60 pass points.
    for (int i = 0; i < count; ++i) {
      WebServer::Singleton().GameStart();
      AwaitServer();
      Info::Game::Singleton().result = {.win = true};
      WebServer::Singleton().GameFinish();
      AwaitServer();
    }
  }

  // A child of the row holder of the screen that is showing.
  static GameObject& Row(int index, std::string_view part = {}) {
    // The index counts the holder's children from 0, hidden ones included. On the pass and the
    // road, row n is the one for step n.
    GameObject& row = *Find("MainUI/Viewport/Content")->Child(index);
    return part.empty() ? row : *row.Find(part);
  }
  static std::string TextIn(int index, std::string_view part) {
    return Row(index, part).GetComponent<Text>()->GetText();
  }
  static int ShownRows() {
    return static_cast<int>(std::ranges::count_if(Find("MainUI/Viewport/Content")->Children(),
                                                  &GameObject::IsActiveInHierarchy));
  }
  static int RowWith(std::string_view goods) {
    // Searches from the last shown row upwards and stops at row 0 without testing it, so the goods
    // looked for must be in the list.
    int index = ShownRows() - 1;
    while (index > 0 && !Row(index, "Slot/Goods").Find(goods)->IsActiveSelf()) --index;
    return index;
  }

  // Taps twice, and presses the back key, while the server takes its time.
  void TapImpatiently(GameObject& button, const std::string& operation) {
    // Counted against the number already sent, so that one test can call this several times for
    // the same operation.
    const int sent = Wire().Count(operation);
    // Taken before the first tap, as the button may move or vanish once the answer arrives. The
    // tap after the answer then still goes to the same place, where it must not send a second
    // request.
    const Vec2 point = CenterOf(button);
    Wire().Hold(operation);
    TapAt(point);
    TapAt(point);
    PressBack();
    Wire().Release(operation);
    AwaitServer();
    TapAt(point);
    EXPECT_EQ(Wire().Count(operation), sent + 1) << operation;
  }

  void CollectRewards() {
    // The box opens only with the answer, and takes a touch only after a while, hence the two
    // waits. The caller has to have made the claim already.
    AwaitServer();
    ASSERT_EQ(TopScreen(), ScreenType::RewardBox);
    WaitUntilTappable("RewardBox/Touch");
    Tap("RewardBox/Touch");
  }

  // Takes the key of a text and not its words, so it holds in every language.
  void DismissBox(std::string_view key) {
    EXPECT_EQ(BoxText(), Say(key));
    Tap("COMessageBox/Ok");
    AwaitBlocker();
  }

  void AwaitBlocker() {
    WaitFor([] { return !IsShown("UIBlocker"); });
  }

  void Buy(int product) {
    // A blocker left from the step before would catch the tap on the product.
    AwaitBlocker();
    Tap(fmt::format("Product{}", product));
    Tap("ShopBuyPopup/Ok");
    AwaitServer();
  }

  // Gives a new account the rubies that it needs to buy the pass.
  void TakeWelcomeRubies() {
    Tap("TopUI/Post");
    Tap(Row(RowWith("Ruby")));
    Tap("Letter/Accept");
    CollectRewards();
    PressBack();
  }

  // As the lobby's own poll does every five minutes.
  void PollPosts() {
    // A timer at zero makes the poll due at once; waiting for the server then lets it run and be
    // answered.
    Info::Game::Singleton().postTimer = 0;
    AwaitServer();
  }

  void ServeOddPosts() {
    // One post without goods, two season rewards, and two whose type or box is unknown. The count
    // of 3012 holds more than an amount: the row must show ×12. The last two arrive with state 1,
    // so they do not count as unread.
    Wire().AnswerNext("postList", R"({"code": 200, "post": [
      {"id": "a", "code": "", "title": "Hello {0}", "context": "The arena rests on Sunday."},
      {"id": "b", "code": "reward", "title": "2", "type": 4, "count": 3012},
      {"id": "c", "code": "reward", "title": "7", "type": 1, "count": 1},
      {"id": "d", "code": "", "title": "No such type", "type": 9, "state": 1},
      {"id": "e", "code": "", "title": "No such box", "type": 3, "count": 7, "state": 1}]})");
    PollPosts();
  }
};

TEST_F(RewardsTest, RubiesBuyOnceAndOnlyWhatTheyCover) {
  Tap("Home/Shop");
  Tap("Product5");
  // With too few rubies the question is not even opened, so the shop itself stays on top.
  EXPECT_EQ(TopScreen(), ScreenType::Shop) << "140 rubies are out of reach";
  Tap("Product7");
  // Cancelling must not use up the bonus, which belongs to the first purchase that goes through.
  Tap("ShopBuyPopup/Cancel");
  EXPECT_TRUE(IsShown("Product7/Bonus"));

  Tap("Product7");
  TapImpatiently(*Find("ShopBuyPopup/Ok"), "shopBuy");
  EXPECT_EQ(TextOf("Slot0/Count"), "×2800");
  CollectRewards();
  EXPECT_FALSE(IsShown("Product7/Bonus"));

  Buy(4);  // For exactly the rubies that are left.
  PressBack();
  EXPECT_EQ(TopScreen(), ScreenType::Shop);
  EXPECT_EQ(Me().ruby, 0);
  ExpectSameAfterRestart();
}

TEST_F(RewardsTest, APurchaseThatTheServersDiskCannotTakeSaysSoAndPaysOnceWhenTriedAgain) {
  const FailingDisk disk;
  Restart();  // So that the store goes through it.
  const int rubies = Me().ruby;
  const int coins = Me().coin;
  Tap("Home/Shop");
  Tap("Product6");
  // Set only now, after the restart and the way to the shop, so that the purchase is the first
  // thing to meet the full disk.
  FailingDisk::Set(FailingDisk::Fault::Full);
  Tap("ShopBuyPopup/Ok");
  WaitUntilShown("COMessageBox");
  EXPECT_EQ(BoxText(), Say("msgDiskFullRetry"));
  expectedErrors = 1;  // The server's, which names the store.

  FailingDisk::Set(FailingDisk::Fault::None);
  // Here Ok sends the same purchase again. The player pays 20 rubies once, although two attempts
  // were made.
  Tap("COMessageBox/Ok");
  CollectRewards();
  EXPECT_EQ(Me().ruby, rubies - 20);
  EXPECT_EQ(Me().coin, coins + 1000) << "a first purchase gives twice as much";
  ExpectSameAfterRestart();
  // The disk is a local of this body and goes when it ends, so the run whose store writes through
  // it has to end first.
  EndRun();
}

// A purchase kept in a store that has left its place would be lost with the run, though paid for.
TEST_F(RewardsTest, APurchaseAfterTheStoreWasMovedIsKeptNowhereAndEndsTheGame) {
  const std::filesystem::path store = DataFolder() / "server/store.sqlite";
  const std::filesystem::path moved = DataFolder() / "store.moved";
  const std::vector<int> before = Belongings();
  // Moved while the game is running and has the store in use.
  std::filesystem::rename(store, moved);
  Tap("Home/Shop");
  Tap("Product6");
  Tap("ShopBuyPopup/Ok");
  WaitUntilShown("COMessageBox");
  EXPECT_EQ(BoxText(), Say("msgStoreMoved"));
  Look("store_moved");
  EXPECT_THAT(Log::LastError(), testing::HasSubstr(store.string() + " was moved or deleted"));
  expectedErrors = 1;
  // Unlike the full disk, this offers no second attempt: Ok ends the game, with an exit code that
  // tells of failure.
  Tap("COMessageBox/Ok");
  EXPECT_TRUE(Runtime::IsQuitting());
  EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE);
  EndRun();

  // Put back only after the run has ended. The restart then finds the old store, in which the
  // purchase has left no trace.
  std::filesystem::rename(moved, store);
  Restart();
  EXPECT_EQ(Belongings(), before);
}

TEST_F(RewardsTest, TheFreeProductTakesAnAdvertisementAndThenTwoHours) {
  Tap("Home/Shop");
  Tap("Product1");
  WatchAd();
  CollectRewards();
  EXPECT_EQ(Me().ruby, 115);

  // 7200 - 3909 = 3291 seconds pass, so 3909 are left: one hour (3600), five minutes (300) and
  // nine seconds, shown as 1:05:09. A tap in that time must not start an advertisement.
  PassTime(kTwoHours - 3909);
  Tap("Product1");
  EXPECT_EQ(TextOf("Product1/Price"), "1:05:09");
  EXPECT_FALSE(IsShown("Advertisement"));
  PassTime(3909);
  // The price is text that is drawn anew in a frame, so one has to pass before it reads as free.
  Step();
  EXPECT_EQ(TextOf("Product1/Price"), Say("ShopFree"));
}

TEST_F(RewardsTest, RefusalsChangeNothingAndLeaveTheScreensUsable) {
  // One win makes the first step of the pass and of the road claimable, so that the refusals below
  // come from the server and not from a check in the game.
  WinMatches(1);
  const std::vector<int> before = Belongings();
  Tap("Home/Shop");
  for (const auto& [code, key] : {std::pair{309, "Shop309"}, {346, "Shop346"}, {400, "Shop25"}}) {
    Wire().AnswerNext("shopBuy", fmt::format(R"({{"code": {}}})", code));
    Buy(3);
    DismissBox(key);
  }
  PressBack();

  // Queues the refusal, taps, and expects one request and the same screen still on top. The count
  // is of the whole test, so each operation can be refused only once here. The back key at the end
  // leaves the screen for the next case.
  const auto refuse = [this](const char* operation, GameObject& button, ScreenType screen) {
    Wire().AnswerNext(operation, R"({"code": 346})");
    Tap(button);
    AwaitServer();
    AwaitBlocker();
    EXPECT_EQ(Wire().Count(operation), 1);
    EXPECT_EQ(TopScreen(), screen);
    PressBack();
  };
  Tap("Home/Pass");
  refuse("freePass", Row(1, "Free"), ScreenType::KorvanePass);
  Tap("Home/Road");
  refuse("trophyRoad", Row(1, "Card"), ScreenType::TrophyRoad);
  Tap("TopUI/Post");
  Tap(Row(1));
  refuse("postOpen", *Find("Letter/Accept"), ScreenType::PostBox);
  EXPECT_FALSE(TopScreen());
  EXPECT_EQ(Belongings(), before);
}

TEST_F(RewardsTest, PostsAreTakenOnceAndRemovedUntilTheBoxIsEmpty) {
  Tap("TopUI/Post");
  // The advertisement's row on top and three posts. Once the advertisement has been watched its
  // row goes, and three are left for the loop.
  ASSERT_EQ(ShownRows(), 4);
  Tap(Row(0));
  WatchAd();
  CollectRewards();

  for (int left = 3; left > 0; --left) {
    AwaitBlocker();
    ASSERT_EQ(ShownRows(), left);
    Tap(Row(0));
    TapAt(CenterOf(*Find("Letter/Remove")));
    EXPECT_TRUE(IsShown("Letter")) << "a post that holds goods stays";
    PollPosts();  // Replaces the record that is being read.
    TapImpatiently(*Find("Letter/Accept"), "postOpen");
    CollectRewards();
    EXPECT_EQ(TextOf("Letter/Accept"), Say("Post7"));
    // A post stops counting as unread when its goods are taken, not when it is removed.
    EXPECT_EQ(Info::Game::Singleton().postUnread, left - 1);
    // A second poll, this time after the claim: the letter must stay open and removable though its
    // record is replaced again.
    PollPosts();
    Tap("Letter/Remove");
    AwaitServer();
  }
  EXPECT_TRUE(IsShown("PostBox/Empty"));
  EXPECT_GT(Me().inven.GetUnit(kFirstHero)->stone, 0);

  ExpectSameAfterRestart();
  EXPECT_TRUE(Info::Game::Singleton().postList.empty());
}

TEST_F(RewardsTest, StonesArriveEvenWhenTheirBoxIsNeverClosedOrHasNoSlotForThem) {
  const std::string stones = R"({"stone": 10, "hero": 5})";
  const std::string reply =
      fmt::format(R"({{"code": 200, "rewards": [{0},{0},{0},{0},{0},{0},{0}]}})", stones);
  // Each answer brings seven times 10 stones. The two together make the 140 expected at the end,
  // although no box was closed between them.
  for (int claim = 0; claim < 2; ++claim) {
    Wire().AnswerNext("adShow", reply);
    WebServer::Singleton().ADShow();
    AwaitServer();
  }
  UIManager::Open(ScreenType::RewardBox);
  WaitUntilTappable("RewardBox/Touch");
  Look("reward_box_full");
  CollectRewards();
  EXPECT_EQ(Me().inven.GetUnit(kFirstHero)->stone, 140);
}

TEST_F(RewardsTest, TheRowsFollowThePollAndWordEveryKindOfPost) {
  Tap("TopUI/Post");
  ServeOddPosts();
  // The advertisement's row and the five posts, so post "a" is row 1.
  ASSERT_EQ(ShownRows(), 6);
  EXPECT_EQ(TextIn(1, "Title"), "Hello {0}");
  EXPECT_EQ(TextIn(2, "Title"), "Season ranking: Honeymaw, No. 2");
  EXPECT_EQ(TextIn(2, "Slot/Count"), "×12");
  EXPECT_EQ(TextIn(3, "Title"), "Season ranking: TOTAL, No. 7");
  EXPECT_EQ(TextIn(3, "Slot/Count"), "");

  Tap(Row(1));
  // With nothing to take, the button reads as it does on a post already emptied, and the post can
  // be removed at once.
  EXPECT_EQ(TextOf("Letter/Accept"), Say("Post7"));
  Tap("Letter/Remove");
  EXPECT_EQ(ShownRows(), 5);
  // The two season rewards. The greeting is gone, and the last two came with state 1.
  EXPECT_EQ(Info::Game::Singleton().postUnread, 2);
}

TEST_F(RewardsTest, BothTracksOfThePassAreClaimedInOrder) {
  // The 60 points reach steps 1 and 2 but not 3, and fill the bar of row 2 by half.
  WinMatches(3);
  TakeWelcomeRubies();
  Tap("Home/Pass");
  EXPECT_EQ(TextOf("Ends/Label"), "~ 28Day");
  EXPECT_FLOAT_EQ(Row(2, "Bar/Fill").GetComponent<Image>()->FillAmount(), 0.5f);
  Tap(Row(2, "Free"));
  DismissBox("msgPrevious");
  // Step 3 lacks both the points and the steps before it; the message about the points comes
  // first.
  Tap(Row(3, "Free"));
  DismissBox("msgBattlePoint");
  TapImpatiently(Row(1, "Free"), "freePass");
  CollectRewards();
  EXPECT_TRUE(Row(1, "Free/Taken").IsActiveSelf());

  // Without the pass this track only leads to the shop, where the next line buys it.
  Tap(Row(1, "Pass"));
  DismissBox("msgBattlePass");
  Buy(2);
  DismissBox("Shop11");
  PressBack();
  EXPECT_FALSE(IsShown("PassCover/Buy"));

  // The paid track keeps its own count: it goes to 2 while the free one stays at 1.
  for (const int step : {1, 2}) {
    Tap(Row(step, "Pass"));
    CollectRewards();
  }
  EXPECT_EQ(Me().battlePass, 2);
  EXPECT_EQ(Me().freePass, 1);
  EXPECT_FALSE(Me().inven.GetUnit(Info::Game::Singleton().basttlePassHero)->IsFree());
  ExpectSameAfterRestart();

  // Plenty of rubies, so that only the pass already held can be why no question opens.
  Me().ruby = 500;
  Tap("Home/Shop");
  Tap("Product2");
  EXPECT_EQ(TopScreen(), ScreenType::Shop) << "a pass that is held is not for sale";
}

TEST_F(RewardsTest, TheRoadIsClaimedInOrderAndPointsAtTheNextBox) {
  WinMatches(1);
  Tap("Home/Road");
  Tap(Row(2, "Card"));
  DismissBox("msgPrevious");
  // A win reaches the third row, and the fourth lies just past the screen's edge.
  PressAt(CenterOf(*Find("MainUI/Viewport")));
  // Drags the list to the left and holds the finger still before letting go; the second after that
  // lets the list settle, so that row 4 is in view when it is tapped.
  MoveBy({-300, 0});
  Step(30);
  Release();
  StepSeconds(1);
  Tap(Row(4, "Card"));
  DismissBox("msgTrophy");
  EXPECT_EQ(TextIn(12, "Tiers/Numeral"), "Ⅱ");
  EXPECT_TRUE(Row(12, "Tiers/Tier1").IsActiveSelf());
  // The last row has no step after it, hence no bar leading on.
  EXPECT_FALSE(Row(ShownRows() - 1, "Bar").IsActiveSelf());

  for (const int step : {1, 2}) {
    // The tag names the next box, not the next step: it stays on row 2 while steps 1 and 2 are
    // claimed and moves to row 4 only when the box in row 2 has been taken.
    EXPECT_TRUE(Row(2, "Pop").IsActiveSelf());
    TapImpatiently(Row(step, "Card"), "trophyRoad");
    CollectRewards();
  }
  EXPECT_EQ(Me().trophyRoad, 2);
  EXPECT_FALSE(Row(2, "Pop").IsActiveSelf());
  EXPECT_TRUE(Row(4, "Pop").IsActiveSelf());
  // The heroes' figures exist only near the view. Row 3 has one and row 11 none; after the scroll
  // to the end, row 23 has one too.
  EXPECT_EQ(Row(3, "Card/Stand/Hero").ChildCount(), 1);
  EXPECT_EQ(Row(11, "Card/Stand/Hero").ChildCount(), 0) << "far out of view";
  ScrollTo("Content");
  Step();
  EXPECT_EQ(Row(23, "Card/Stand/Hero").ChildCount(), 1);
  ExpectSameAfterRestart();
}

TEST_F(RewardsTest, TheNextChestTagStandsClearOfTheClaimTagThroughThePulse) {
  // Two wins make step 2 claimable, and taking step 1 leaves row 2 with both tags at once, which
  // is the case to be measured.
  WinMatches(2);
  Tap("Home/Road");
  Tap(Row(1, "Card"));
  CollectRewards();
  ASSERT_TRUE(Row(2, "Pop").IsActiveSelf());
  ASSERT_TRUE(Row(2, "Card/Claim").IsActiveSelf());
  // A narrow, a common and a very wide shape: 4:3, 16:9 and 21:9.
  for (const auto& [width, height] :
       {std::pair(1024, 768), std::pair(1280, 720), std::pair(1680, 720)}) {
    Screen::Resize(width, height);
    const std::string shape = fmt::format(" at {}x{}", width, height);
    // Over a whole beat of the pulse, up to the card's largest size.
    for (int frame = 0; frame < 40; ++frame) {
      Step();
      const Rect pop = ScreenRectOf(Row(2, "Pop"));
      const Rect tag = ScreenRectOf(Row(2, "Card/Claim/Tag"));
      // The distance between the two upright spans, whichever lies higher; it is negative when
      // they overlap. With pop from 100 to 130 and tag from 140 to 160 it is max(100 - 160, 140 -
      // 130) = 10.
      const float gap = std::max(pop.y - (tag.y + tag.height), tag.y - (pop.y + pop.height));
      // Two hundredths of the height: 15.36 pixels at 768 and 14.4 at 720.
      ASSERT_GE(gap, 0.02f * static_cast<float>(height)) << shape << ", frame " << frame;
      // Moving the tag clear must not push it over the upper or lower edge of the list either.
      const Rect view = ScreenRectOf(*Find("MainUI/Viewport"));
      ASSERT_GE(pop.y, view.y) << shape;
      ASSERT_LE(pop.y + pop.height, view.y + view.height) << shape;
    }
  }
}

// Shares the helpers of RewardsTest but not its tests, which therefore run once and not again in
// every language. The language is set in the constructor, before the inherited SetUp enters the
// lobby.
class RewardsLooks : public RewardsTest, public testing::WithParamInterface<Locale> {
 protected:
  RewardsLooks() { language = GetParam(); }

  void See(const std::string& name) {
    // Otherwise the picture could show the blocker over the screen.
    AwaitBlocker();
    Look(fmt::format("{}-{}", name, Localization::LocaleName(language)));
  }
};

TEST_P(RewardsLooks, EveryScreenReadsWell) {
  WinMatches(3);
  Tap("TopUI/Post");
  See("post-box");
  Tap(Row(RowWith("Ruby")));
  See("post");
  Tap("Letter/Accept");
  CollectRewards();
  Tap("Letter/Accept");
  ServeOddPosts();
  See("post-box-full");
  // Clearing the posts is not enough: the advertisement has a row of its own, which goes once
  // adTime says that one has just been watched.
  Info::Game::Singleton().postList.clear();
  Me().adTime = DateTime::Now();
  Step();
  See("post-box-empty");
  PressBack();

  Tap("Home/Pass");
  Tap(Row(1, "Free"));
  CollectRewards();
  See("pass");
  Tap("PassCover/Buy");
  See("shop");
  Tap("Product5");
  See("shop-question");
  Tap("ShopBuyPopup/Ok");
  AwaitServer();
  WaitUntilShown("RewardBox/Touch");
  See("reward-box");
  PressBack();
  Me().battlePass = 0;
  // Puts the free product back to the start of its wait. The shop is then left and opened again,
  // so that it shows the changed account.
  Me().freeTime = DateTime::Now();
  Tap("ToLobby");
  Tap("Home/Shop");
  See("shop-spent");
  PressBack();

  Tap("Home/Road");
  Tap(Row(1, "Card"));
  CollectRewards();
  See("road");
  PressBack();
  // Set by hand to show the far end of both tracks; 2000 points alone would take a hundred wins.
  Me().battlePass = Me().freePass = 29;
  Me().point = Me().trophy = 2000;
  Me().trophyRoad = 46;
  Tap("Home/Pass");
  See("pass-end");
  PressBack();
  Tap("Home/Road");
  See("road-end");
}

// The empty prefix leaves the suite's own name at the front of each test's name, and LanguageName
// supplies the ending.
INSTANTIATE_TEST_SUITE_P(, RewardsLooks, testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
}  // namespace kv
