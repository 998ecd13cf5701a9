// The overall ranking and those of the heroes.
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

class RankingTest : public PlayTest {
 protected:
  void SetUp() override {
    EnterLobby();
    Tap("Ranks/Panel");
  }

  // Waits for the answer and then for the blocker to go, since a cover left standing would catch
  // the next tap.
  void ShowTab(int index) {
    Tap(fmt::format("Tabs/Tab{}", index));
    AwaitServer();
    WaitFor([] { return !IsShown("UIBlocker"); });
  }

  // Rows that a shorter list does not need remain as inactive children, so only active ones count
  // as shown.
  static const std::vector<GameObject*>& Rows() { return Find("List/Content")->Children(); }
  static int64_t ShownRows() { return std::ranges::count_if(Rows(), &GameObject::IsActiveSelf); }

  // A list of that many players at grade 3, with the signed-in one at `myPlace`.
  static std::string ListReply(int hero, int count, int myPlace) {
    // The trophies fall with the place: place 2 has 2000 - 2 = 1998. Only the entry at myPlace
    // carries the player's usn; the others leave it empty.
    const auto entry = [myPlace](int place) {
      return fmt::format(R"({{"usn":"{}","name":"P{}","trophy":{},"grade":3}})",
                         place == myPlace ? Info::My::Singleton().usn : "", place, 2000 - place);
    };
    // The first entry stands outside the loop so that no comma leads the list; a list therefore
    // holds at least one player, even for a count of 0.
    std::string ranks = entry(1);
    for (int place = 2; place <= count; ++place) ranks += "," + entry(place);
    return fmt::format(R"({{"code":200,"hero":{},"ranks":[{}],"my":{}}})", hero, ranks,
                       entry(myPlace));
  }
};

TEST_F(RankingTest, TheOverallListPaysRubiesAndAHerosPaysStones) {
  const int64_t everyone = ShownRows();
  EXPECT_EQ(everyone, 99);
  EXPECT_EQ(TextOf("List/Reward/Count"), "×500");
  EXPECT_TRUE(IsShown("List/Ruby") && IsShown("List/Medal1"));
  EXPECT_FALSE(IsShown("List/Grade") || IsShown("List/Mine") || IsShown("My/Reward"));
  EXPECT_EQ(TextOf("My/Place"), "");

  // The point is taken once and tapped twice, so that the second tap falls while the first request
  // may still be open.
  const Vec2 tab = CenterOf(*Find("Tabs/Tab3"));
  TapAt(tab);
  TapAt(tab);
  AwaitServer();
  EXPECT_EQ(ShownRows(), std::ssize(Info::Game::Singleton().rankDic[3].top));
  EXPECT_EQ(TextOf("List/Reward/Count"), "×100");
  EXPECT_TRUE(IsShown("List/Stone") && IsShown("List/Grade") && IsShown("Tab3/Highlight"));
  EXPECT_FALSE(IsShown("List/Ruby") || IsShown("Tab0/Highlight"));

  WaitFor([] { return !IsShown("UIBlocker"); });
  PressBack();
  Tap("Ranks/Panel");
  EXPECT_EQ(ShownRows(), everyone);
  WaitUntilTappable("Tabs/Tab3");
  ShowTab(3);
  // One request for the overall list and one for hero 3. Neither the double tap nor reopening the
  // screen may ask again for a list that is already held.
  EXPECT_EQ(Wire().Count("rankList"), 2);
}

TEST_F(RankingTest, ThePlayersPlaceIsMarkedAndOneBeyondTheRewardsEarnsNothing) {
  Wire().AnswerNext("rankList", ListReply(1, 9, 2));
  ShowTab(1);
  EXPECT_TRUE(Rows()[1]->Find("Mine")->IsActiveSelf() && IsShown("My/Medal2"));
  EXPECT_EQ(TextOf("My/Reward/Count"), "×80");
  EXPECT_EQ(TextOf("My/Grade"), "×3");
  EXPECT_EQ(TextOf("My/Trophies"), "1,998");

  // The player is last of 101 and still gets a place in the panel, but no reward beside it.
  Wire().AnswerNext("rankList", ListReply(2, 101, 101));
  ShowTab(2);
  EXPECT_EQ(TextOf("My/Place"), "101");
  EXPECT_FALSE(IsShown("My/Reward"));

  // A refused request must leave the tab empty, not with the rows of the tab before it.
  Wire().AnswerNext("rankList", R"({"code":400})");
  ShowTab(4);
  EXPECT_EQ(ShownRows(), 0);
}

TEST_F(RankingTest, ATabFillsEvenIfThePollOfTheOverallListIsAnsweredFirst) {
  // Queued answers go out in order: the first, of five players, to the poll and the second, of
  // three, to the tab. A zero updateTime makes the poll due, and the two steps let it send before
  // the tab is tapped. Three rows at the end show that the tab took its own answer.
  Wire().Hold("rankList");
  Wire().AnswerNext("rankList", ListReply(0, 5, 1));
  Wire().AnswerNext("rankList", ListReply(6, 3, 1));
  Info::Game::Singleton().rankDic[0].updateTime = 0;
  Step(2);
  Tap("Tabs/Tab6");
  Wire().Release("rankList");
  AwaitServer();
  EXPECT_EQ(ShownRows(), 3);
  WaitUntilTappable("Tabs/Tab0");
}

}  // namespace
}  // namespace kv
