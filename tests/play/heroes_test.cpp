// The hero list, a hero's details, the upgrade and the practice battle.
#include "app/web_server.h"
#include "engine/anim/animator.h"
#include "engine/ui/ui.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

constexpr int kCairn = 1;
constexpr int kRowan = 5;
constexpr int kMaeve = 7;

class HeroesTest : public PlayTest {
 protected:
  void SetUp() override {
    EnterLobby();
    Tap("Home/Heroes");
  }

  // Hands out the live unit, so a test can change the model behind the screens. The result of
  // GetUnit is dereferenced unchecked: the code must be one the inventory holds.
  static Info::Unit& Hero(int code) { return *Info::My::Singleton().inven.GetUnit(code); }

  static std::vector<std::string> FirstCards(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(Find("Cards/Content")->Child(i)->Name());
    return names;
  }

  static int Pose() { return Find<Animator>("HeroInfo/Model")->GetInteger("State"); }
  static bool IsRed(std::string_view cost) { return Find<Text>(cost)->GetColor() != kWhite; }

  void AwaitUnblocked() {
    AwaitServer();
    WaitFor([] { return !IsShown("UIBlocker"); });
  }

  // Finds the point once, before the first tap, so the second lands on the same spot even when the
  // first has already covered or removed the control.
  void TapTwice(std::string_view path) {
    const Vec2 point = CenterOf(*Find(path));
    TapAt(point);
    TapAt(point);
  }
};

TEST_F(HeroesTest, UsableHeroesComeFirstByTrophiesAndTheRestAreGrey) {
  EXPECT_EQ(TextOf("HeroList/Total"), "20/20");
  EXPECT_THAT(FirstCards(5), testing::ElementsAre("Rowan", "Wren", "Maeve", "Cairn", "Bristle"));
  EXPECT_TRUE(Find<RawImage>("Cairn/Portrait")->GetMaterial() && IsShown("Cairn/Trial"));

  Tap("Cards/Cairn");
  EXPECT_FALSE(IsShown("HeroInfo/Select") || IsShown("HeroInfo/Upgrade") ||
               IsShown("HeroInfo/Trophies"));
  // The model changes while the details cover the list, so the order checked below shows that the
  // cards are sorted again on return.
  Hero(kMaeve).trophy = 8;
  Hero(kMaeve).grade = 5;
  Hero(kRowan).stone = 5;
  PressBack();
  EXPECT_THAT(FirstCards(3), testing::ElementsAre("Maeve", "Rowan", "Wren"));
  EXPECT_EQ(TextOf("Rowan/Stones"), "5/20");
  // 5 of 20 stones is a quarter, and 42.5 is a quarter of 170.
  EXPECT_FLOAT_EQ(Find<RectTransform>("Rowan/Stones/Fill")->Width(), 42.5f);
  EXPECT_FALSE(IsShown("Cards/Maeve/Stones"));
  Tap("Cards/Maeve");
  EXPECT_FALSE(IsShown("HeroInfo/Upgrade") || IsShown("HeroInfo/Stones"));
  PressBack();
  PressBack();
  EXPECT_FALSE(TopScreen());
}

TEST_F(HeroesTest, ASelectionIsSentOnceAndLastsIntoTheNextRun) {
  Tap("Cards/Rowan");
  Tap("HeroInfo/Select");
  EXPECT_FALSE(TopScreen());

  Tap("Home/Heroes");
  Tap("Cards/Maeve");
  Info::My::Singleton().heroid = kMaeve;  // As a reply might leave it.
  Tap("HeroInfo/Select");
  AwaitServer();
  // The count covers both selections. Rowan was already the chosen hero, so only the change to
  // Maeve was sent, even though heroid held her code by then; the next run confirms which one
  // arrived.
  EXPECT_EQ(Wire().Count("heroSelect"), 1);
  EXPECT_TRUE(IsShown("Dais/Maeve_1"));

  Launch();
  EnterLobby();
  EXPECT_EQ(TextOf("HeroPlate/Name"), "Maeve");
}

TEST_F(HeroesTest, AnAdvertisementLendsAHeroForHalfAnHour) {
  // This reply refuses the loan: the advertisement was watched, yet the button still offers the
  // ticket.
  Wire().AnswerNext("adHero", R"({"code":346})");
  Tap("Cairn/Trial");
  WatchAd();
  AwaitUnblocked();
  EXPECT_EQ(TextOf("Cairn/Trial"), Say("HeroTicket"));

  StepSeconds(5);  // The next advertisement loads.
  TapTwice("Cairn/Trial");
  WatchAd();
  AwaitUnblocked();
  EXPECT_EQ(Wire().Count("adHero"), 2);
  EXPECT_FALSE(Find<RawImage>("Cairn/Portrait")->GetMaterial() || Hero(kCairn).id.empty());

  // Of the loan's 1800 seconds, 27 * 60 + 55 = 1675 have gone, which leaves 125, shown as 2:05.
  // Passing those 125 as well ends it.
  PassTime(27 * 60 + 55);
  StepSeconds(5);
  Tap("Cairn/Trial");
  EXPECT_EQ(TextOf("Cairn/Trial"), "2:05");
  EXPECT_FALSE(IsShown("UIBlocker"));
  PassTime(125);
  Step();
  EXPECT_EQ(TextOf("Cairn/Trial"), Say("HeroTicket"));
}

TEST_F(HeroesTest, AnUpgradeNamesWhatIsLackingAndNoticesWhatTheShopHasAdded) {
  Info::My& my = Info::My::Singleton();
  // One coin short of the price of 200. While stones are lacking too, they are named first; once
  // there are 20, the box names the coins.
  my.coin = 199;
  Tap("Cards/Rowan");
  Tap("HeroInfo/Upgrade");
  EXPECT_EQ(TextOf("Now/Attack/Value"), "28");
  EXPECT_EQ(TextOf("Next/Attack/Value"), "30.8");
  EXPECT_EQ(Hero(kRowan).grade, 1);
  Tap("UpgradePopup/Ok");
  EXPECT_EQ(BoxText(), Say("msgStone"));
  PressBack();

  Hero(kRowan).stone = 20;
  Tap("UpgradePopup/Ok");
  EXPECT_EQ(BoxText(), Say("msgGlod"));
  EXPECT_TRUE(IsRed("CoinCost/Label"));
  Tap("COMessageBox/Ok");
  EXPECT_EQ(TopScreen(), ScreenType::Shop);
  // Set while the shop covers the popup, which has to recolour its costs when it comes back.
  my.coin = 200;
  PressBack();
  EXPECT_FALSE(IsRed("CoinCost/Label") || IsRed("StoneCost/Label"));
  EXPECT_EQ(Wire().Count("heroUpgrade"), 0);

  Tap("UpgradePopup/Ok");  // The server knows of no such stones.
  AwaitUnblocked();
  EXPECT_EQ(TopScreen(), ScreenType::HeroInfo);
  EXPECT_EQ(Hero(kRowan).grade, 1);
}

TEST_F(HeroesTest, TheDetailsWaitForAnUpgradeThatIsPaidForOnce) {
  // Chests bring stones.
  const auto ready = [] {
    const Info::Inven::Units& heroes = Info::My::Singleton().inven.unitList;
    const auto found = std::ranges::find_if(heroes, &Info::Unit::IsUpgrade);
    return found == heroes.end() ? nullptr : *found;
  };
  // Opens chests until some hero can be upgraded. The limit of 30 ends the loop if none gets
  // enough stones, and the ASSERT below then stops the test.
  for (int chests = 0; chests < 30 && !ready(); ++chests) {
    WebServer::Singleton().ADShow();
    AwaitServer();
    Info::Game::Singleton().GetReward();
    PassTime(3 * 60 * 60);
  }
  const std::shared_ptr<Info::Unit> hero = ready();
  ASSERT_TRUE(hero);
  // Read after the chests, so that the differences checked later are the upgrade's own: 20 stones
  // and 200 coins.
  const int coins = Info::My::Singleton().coin;
  const int stones = hero->stone;

  Tap("Cards/" + hero->Name());
  EXPECT_TRUE(IsShown("Upgrade/Ready"));
  Tap("HeroInfo/Upgrade");
  // With the reply held back, the second tap and the back key arrive while the upgrade is still
  // pending.
  Wire().Hold("heroUpgrade");
  TapTwice("UpgradePopup/Ok");
  PressBack();
  EXPECT_EQ(TopScreen(), ScreenType::HeroInfo);
  Wire().Release("heroUpgrade");
  AwaitUnblocked();
  EXPECT_EQ(BoxText(), Say("Upgrade2"));
  EXPECT_EQ(Wire().Count("heroUpgrade"), 1);
  EXPECT_EQ(TextOf("HeroInfo/Stones/Bar"), fmt::format("{}/50", stones - 20));

  Launch();
  EnterLobby();
  EXPECT_EQ(Hero(hero->code).grade, 2);
  EXPECT_EQ(Info::My::Singleton().coin, coins - 200);
}

TEST_F(HeroesTest, TheModelPosesOneAtATimeAndTurnsUnderAFinger) {
  Tap("Cards/Rowan");
  Tap("Skill2");
  Tap("HeroInfo/Hero");
  // Skill2 gives state 7, as Skill0 gives 5 below. The tap on the hero came while this pose ran
  // and must not replace it.
  EXPECT_EQ(Pose(), 7);
  WaitFor([] { return Pose() == 0; });

  StepSeconds(1);
  Tap("HeroInfo/Hero");
  Tap("Coins/Plus");  // Covers the details in mid-pose.
  PressBack();
  Tap("Skill0");
  EXPECT_EQ(Pose(), 5);

  const Transform& model = Find("HeroInfo/Model")->GetTransform();
  const float before = model.LocalEuler().y;
  Drag("HeroInfo/Hero", {90, 0});
  // The angle falls as the finger moves right, by distance times frame length times 20, so the
  // expected value follows kFrameSeconds.
  EXPECT_NEAR(model.LocalEuler().y - before, -90 * kFrameSeconds * 20, 0.1f);
}

TEST_F(HeroesTest, AnyHeroCanBePractisedBeforeTheFirstMatchAndItsDetailsReopenAfterwards) {
  Tap("Cards/Cairn");
  // Neither the second tap nor the back key may disturb the change of scene that the first tap
  // began.
  TapTwice("HeroInfo/Practise");
  PressBack();
  WaitForScene("Test");
  StepSeconds(2);
  const Info::Game& game = Info::Game::Singleton();
  EXPECT_EQ(game.mode, Info::Game::Mode::Test);
  EXPECT_EQ(game.players[0]->nickname, "Cairn");
  EXPECT_EQ(game.players[0]->hero->code, kCairn);
  EXPECT_FALSE(game.userList[0]);
  EXPECT_EQ(Wire().Count("gameStart"), 0);

  PressBack();
  EXPECT_EQ(BoxText(), Say("MsgGiveUpQ"));
  Tap("COMessageBox/Ok");
  WaitUntilTappable("HeroInfo/Practise");
  EXPECT_EQ(TextOf("About/Name"), "Cairn");
  PressBack();
  EXPECT_EQ(TopScreen(), ScreenType::HeroList);
  PressBack();
  EXPECT_EQ(TextOf("HeroPlate/Name"), "Rowan");
}

}  // namespace
}  // namespace kv
