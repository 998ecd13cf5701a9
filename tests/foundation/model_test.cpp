/*
 * Tests the player, the heroes and the lobby as replies from the server change them. My and Game
 * are singletons that take JSON through their Set and Update methods, and the tests then read the
 * derived values. What the model wants from the application goes through ModelHost: the fixture
 * installs itself as the host and writes each request into one list, so the order of requests can
 * be checked too. The clock stands still at kNow, which makes timers exact to the second.
 */
#include "engine/core/time.h"
#include "foundation/data/unit.h"
#include "foundation/data_test.h"
#include "foundation/model/game.h"
#include "foundation/model/model_host.h"
#include "foundation/model/my.h"
#include "foundation/text/localization.h"

namespace kv::Info {
namespace {

using testing::ElementsAre;

constexpr int64_t kNow = 1'900'000'000;

// Notes what the model asks of the application.
class ModelTest : public DataTest, private ModelHost {
 protected:
  // The base class has already reset the runtime when this runs, so the host, the clock, the
  // language and the unit table set here stay in force for the test.
  ModelTest() {
    ModelHost::Install(this);
    WallClock::SetSource([] { return DateTime::FromUnixSeconds(kNow); });
    Localization::Singleton().SetLanguage(Localization::Locale::English);
    Data::Unit::Load();
  }

  static My& Me() { return My::Singleton(); }
  static Game& Lobby() { return Game::Singleton(); }
  // The form in which the server sends a time.
  static Json Seconds(int64_t time) { return {{"_seconds", time}}; }

  // Goes on in quarter seconds, so it may end slightly past the given time; a time already reached
  // runs nothing.
  static void RunUntil(double fixedTime) {
    while (Time::Fixed() < fixedTime) RunFor(0.25f);
  }

  std::vector<std::string> asked;

 private:
  // The null result is enough, because the tests look only at the path asked for.
  IconTexture LoadTexture2D(const std::string& path) override {
    asked.push_back(path);
    return nullptr;
  }
  GameObject* InstantiateUnit(const std::string& path) override {
    asked.push_back(path);
    return nullptr;
  }
  void OfferShop(const std::string&) override { asked.push_back("shop"); }
  void FetchPosts(ReplyCallback) override { asked.push_back("posts"); }
  void FetchRanking(int hero, ReplyCallback) override { asked.push_back(Format("ranks{0}", hero)); }
};

TEST_F(ModelTest, TheInventoryHoldsEveryHeroAndOnlyThoseSentAreUsable) {
  // Eight hours west of UTC, where second 0 still falls in 1969.
  WallClock::SetZone(TimeSpan::FromSeconds(-8 * 3600));
  // Hero 5 is usable by its id and hero 7 by a time that lies an hour ahead. The time of hero 8
  // ends exactly now and no longer counts. Hero 6 has second 0, which makes it usable without
  // being free. Code 21 is no hero, so the count stays at 20.
  Me().Set({{"user", {{"hero", 5}}},
            {"heroes",
             {{{"code", 5}, {"id", "h5"}, {"grade", 2}},
              {{"code", 6}, {"adTime", Seconds(0)}},
              {{"code", 7}, {"adTime", Seconds(kNow + 3600)}},
              {{"code", 8}, {"adTime", Seconds(kNow)}},
              {{"code", 21}}}}});
  const Inven& inven = Me().inven;
  EXPECT_EQ(inven.UnitCount(), 20);
  EXPECT_EQ(Me().hero, inven.GetUnit(5));
  // The hero refers back to its player weakly, so the two do not keep each other alive.
  EXPECT_EQ(Me().hero->user.lock(), My::Shared());

  std::vector<int> usable;
  for (const auto& unit : inven.unitList) {
    if (unit->IsUseable()) usable.push_back(unit->code);
  }
  EXPECT_THAT(usable, ElementsAre(5, 6, 7));
  EXPECT_FALSE(inven.GetUnit(6)->IsFree()) << "1970 in UTC, though 1969 here";
  EXPECT_EQ(inven.GetUnit(7)->FreeTime().TotalHours(), 1);
  EXPECT_EQ(inven.GetUnit(1)->FreeTime(), TimeSpan());
}

TEST_F(ModelTest, UpdatesReplaceFieldsInPlaceButLeaveTheSelection) {
  Me().Set({{"user", {{"hero", 5}, {"ruby", 10}, {"battlePass", -1}, {"quest2", {3, 1, 10}}}}});
  std::vector<int> changes;
  Me().rubyCallBack = [&](int change) { changes.push_back(change); };
  // Ruby falls from 10 to 4, so the callback hears -6. The same update again changes nothing and
  // calls nothing. The hero named here does not replace the selected one.
  Me().Update({{"hero", 6}, {"ruby", 4}, {"quest1", {51}}});
  Me().Update({{"hero", 6}, {"ruby", 4}});
  EXPECT_THAT(changes, ElementsAre(-6));
  EXPECT_TRUE(Me().IsBattlePass());
  EXPECT_EQ(Me().hero->code, 5);
  // Only an id was sent for this quest, so there is no goal to divide by, and the progress is 0.
  EXPECT_EQ(Me().quest[0].Progress(), 0);
  EXPECT_EQ(Me().quest[1].Subject(), "Defeat 10 heroes");

  // Held across the updates to show that a better grade gives the hero a new status and leaves the
  // one in use untouched. If it were changed in place, the last comparison would set the doubled
  // value against itself.
  const std::shared_ptr<Status> inBattle = Me().hero->status;
  Me().inven.UpdateUnit({{"code", 5}, {"grade", 1}, {"stone", 5}});
  Me().inven.UpdateUnit({{"code", 5}, {"grade", 5}, {"stone", 12}});
  // The stones went from 5 to 12.
  EXPECT_EQ(Me().hero->added, 7);
  EXPECT_EQ(Me().hero->status->Hp(), 2 * inBattle->Hp());
}

TEST_F(ModelTest, HeroesSortByUseThenByKeyThenByCode) {
  const auto hero = [](int code, float life, bool owned) {
    auto unit = Unit::Make(code);
    unit->status->SetHP(life, 0);
    if (owned) unit->SetNew("id");
    return unit;
  };
  // The hero that is not owned comes last despite its 900. The lives 100.5 and 100 count as equal,
  // since only whole points are compared, and then the lower code goes first.
  Inven::Units units = {hero(1, 900, false), hero(4, 100.5f, true), hero(3, 100, true),
                        hero(9, 200, true)};
  Unit::Sort(units, Unit::kByLife);
  std::vector<int> codes;
  for (const auto& unit : units) codes.push_back(unit->code);
  EXPECT_THAT(codes, ElementsAre(9, 3, 4, 1));
}

TEST_F(ModelTest, UpgradesEndWithTheGradeTableAndKdaIsAFraction) {
  const auto unit = Unit::Make(5, 4);
  unit->stone = Data::Unit::grade.stone[4];
  EXPECT_TRUE(unit->IsUpgrade());
  // Grade 5 is past the last row of the table and -1 before its first, so neither may be used to
  // look up a price.
  for (int grade : {5, -1}) {
    unit->grade = grade;
    EXPECT_FALSE(unit->IsUpgrade());
    EXPECT_EQ(unit->UpgradeCoin(), 0);
  }
  unit->kill = 3;
  unit->assist = 1;
  // With no deaths the sum of 3 and 1 stands undivided.
  EXPECT_EQ(unit->Kda(), 4);
  unit->death = 3;
  EXPECT_FLOAT_EQ(unit->Kda(), 4 / 3.0f);
}

TEST_F(ModelTest, ProgressIsMeasuredFromTheLastClaimedRow) {
  WriteData("TrophyRoad", "0,1,0,0,0,0,0\n1,7,100,0,5,0,0\n2,0,300,0,5,0,0\n");
  WriteData("BattlePass", "0,0,0\n1,10,0\n2,30,0\n3,70,0\n");
  Me().trophy = 150;
  Me().trophyRoad = 1;
  EXPECT_EQ(Me().TrophyText(), "150/300");
  // Row 1 was claimed at 100 and row 2 needs 300, so 150 trophies are 50 of 200 on the way. The
  // text, in contrast, shows the plain totals.
  EXPECT_EQ(Me().TrophyRatio(), 0.25f);
  EXPECT_EQ(Me().Tier(), 1);
  EXPECT_EQ(Me().TierLv(), "Ⅱ");
  // From the last row, 2, there is no next one to measure towards, and the other two are no rows
  // at all.
  for (int outside : {-1, 2, 99}) {
    Me().trophyRoad = outside;
    EXPECT_EQ(Me().TrophyText(), "");
    EXPECT_EQ(Me().TrophyRatio(), 0);
  }

  Me().point = 40;
  // With 40 points and rows at 10, 30 and 70, the lower of the two claimed rows counts, and -1
  // leaves the paid one out. From row 2 that is 10 of 40. From row 1 it would be 30 of 20, which
  // is capped at 20. After the last row, or outside the table, the text is empty.
  const std::tuple<int, int, const char*> cases[] = {
      {-1, 2, "10/40"}, {1, 2, "20/20"}, {3, 2, "10/40"}, {-1, 3, ""}, {-1, -5, ""}};
  for (const auto& [paid, free, text] : cases) {
    Me().battlePass = paid;
    Me().freePass = free;
    EXPECT_EQ(Me().BattlePointText(), text);
  }
}

TEST_F(ModelTest, TimersComeBackAfterTwoHours) {
  // Two hours are 7200 seconds, and the limit itself already counts as ready.
  for (const auto& [ago, ready] : {std::pair{7199, false}, {7200, true}}) {
    Me().Update({{"freeTime", Seconds(kNow - ago)}, {"adTime", Seconds(kNow - ago)}});
    EXPECT_EQ(Me().IsFreeTime(), ready);
    EXPECT_EQ(Me().CheckAdTime(), ready);
  }
}

TEST_F(ModelTest, PicturesModelsAndTheShopComeFromTheHost) {
  Me().coin = 500;
  EXPECT_TRUE(Me().CheckCoin(500));
  // One coin short, and the model offers the shop by itself, which is the first request in the
  // list below.
  EXPECT_FALSE(Me().CheckCoin(501));
  // Icon 4 is still a user picture, while 5 is the first that shows a hero.
  for (int icon : {4, 5}) {
    Me().iconid = icon;
    Me().Icon();
  }
  // The picture number is the hero times ten plus the skill, here 53.
  Unit::Make(5)->SkillIcon(3);
  Unit::Make(5)->Instantiate();
  Unit::Make(2001)->Instantiate();
  Quest{.id = 61}.Icon();
  EXPECT_THAT(asked, ElementsAre("shop", "Icon/User/4", "Icon/Hero/s1", "Icon/Skill/53",
                                 "Prefabs/Hero/Rowan_1", "Prefabs/Tower/Tower_Red", "Icon/Hero/6"));
  EXPECT_EQ((Quest{.id = 61, .max = 2}.Subject()), "Play 2 battles as Wren");
}

TEST_F(ModelTest, TheRosterIsThePlayerAndTheFirstNineOthers) {
  Lobby().SetTempUser();
  Json others = Json::array();
  // Twelve others are more than fit. Code and hero differ on purpose, to show that the hero is
  // taken from code.
  for (int code = 1; code <= 12; ++code) others.push_back({{"code", code}, {"hero", 20}});
  Lobby().SetUsers(others);
  // A second list overwrites from the first place on and leaves the rest, so 15 replaces 1 while 2
  // to 9 stay.
  Lobby().SetUsers(Json::array({{{"code", 15}}}));
  Lobby().SetPlayers();

  EXPECT_EQ(Lobby().players[0], My::Shared());
  EXPECT_EQ(Me().hero->grade, 5);
  EXPECT_EQ(Lobby().players[1]->heroid, 15);
  EXPECT_EQ(Lobby().players[9]->heroid, 9);
  EXPECT_EQ(Lobby().players[9]->hero->user.lock(), Lobby().players[9]);
}

TEST_F(ModelTest, RewardsAreReadByTheirFirstKeyAndAppliedOnce) {
  Me().Set(Json::object());
  // The first entry names a coin as well as 9 stones, and the coin decides. So hero 3 ends with 4
  // stones, not 13, and not 8 either, though the rewards are collected twice. There is no hero 77,
  // and the 5 is not an object.
  Lobby().UpdateReward(Json::parse(R"([{"stone": 9, "hero": 3, "coin": 0}, {"stone": 4, "hero": 3},
                                       {"stone": 1, "hero": 77}, {"id": "h7", "hero": 7}, 5])"));
  // A null reply leaves the waiting rewards as they are.
  Lobby().UpdateReward(nullptr);
  EXPECT_EQ(Lobby().rewardList.at(1).Name(), "Honeymaw Stones");
  Lobby().GetReward();
  Lobby().GetReward();
  EXPECT_EQ(Me().inven.GetUnit(3)->stone, 4);
  EXPECT_TRUE(Me().inven.GetUnit(7)->isNew);
  EXPECT_FALSE(Me().inven.GetUnit(7)->IsFree());
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(ModelTest, ListsAreFetchedAtMostEveryFiveMinutes) {
  EXPECT_TRUE(Lobby().CheckPost());
  // Each list has its own timer, the ranking one for each hero. The ranks of hero 3, asked for at
  // 2, are not asked for again at 302, while the posts from the start are due again by then.
  for (double time : {1, 2, 300, 302}) {
    RunUntil(time);
    Lobby().CheckPost();
    Lobby().CheckRanking(time < 2 ? 0 : 3);
  }
  EXPECT_THAT(asked, ElementsAre("posts", "ranks0", "ranks3", "posts"));
}

TEST_F(ModelTest, PostsAreNewestFirstAndCountedWhileUnread) {
  // Two posts share the time 3 and keep the order in which they came.
  Lobby().UpdatePost({{{"id", "old"}, {"time", Seconds(1)}},
                      {{"id", "read"}, {"time", Seconds(3)}, {"state", 1}},
                      {{"id", "same"}, {"time", Seconds(3)}}});
  ASSERT_EQ(Lobby().postList.size(), 3);
  EXPECT_EQ(Lobby().postList[0]->id, "read");
  EXPECT_EQ(Lobby().postList[2]->id, "old");
  // This post was read already, so opening it must not lower the count. Only the next one does,
  // from 2 to 1.
  Lobby().postList[0]->Open();
  Lobby().postList[1]->Open();
  EXPECT_EQ(Lobby().postUnread, 1);
  Lobby().UpdatePost(Json::array());
  EXPECT_TRUE(Lobby().postList.empty());
}

TEST_F(ModelTest, RankingsSortByTrophiesThenTimeAndOnlyIfAskedFor) {
  const Json ranks = {{{"name", "late"}, {"trophy", 500}, {"time", Seconds(10)}},
                      {{"name", "early"}, {"trophy", 500}, {"time", Seconds(9)}},
                      {{"name", "best"}, {"trophy", 700}, {"time", Seconds(11)}}};
  Lobby().UpdateRank(3, ranks);
  // Nobody asked for the ranks of hero 3, so the reply is dropped.
  EXPECT_TRUE(Lobby().rankDic.empty());

  for (int hero : {3, 0}) {
    Lobby().CheckRanking(hero);
    Lobby().UpdateRank(hero, ranks);
    // Without a rank of the player's own in the reply, an entry for the player is made all the
    // same.
    Lobby().UpdateMyRank(hero, nullptr);
    EXPECT_EQ(Lobby().rankUpdate, hero == 0);
  }
  const Game::RankList& list = Lobby().rankDic[0];
  EXPECT_EQ(list.top.at(0)->name + list.top.at(1)->name + list.top.at(2)->name, "bestearlylate");
  EXPECT_EQ(list.my->name, "Tester");
  EXPECT_EQ(list.my->grade, 1);
}

// Every member of a full reply in turn is given every kind of value.
TEST_F(ModelTest, NoShapeOfReplyCrashesTheModel) {
  // The rows under heroes are also handed in as users, posts, ranks and rewards below, so they
  // carry members that those read.
  const Json reply = Json::parse(R"({
    "user": {"name": "A", "icon": 1, "hero": 5, "trophy": 9, "trophyRoad": 1, "coin": 1, "point": 1,
             "battlePass": 1, "freePass": 1, "boost": {"_seconds": 1}, "quest1": [51, 1, 2]},
    "heroes": [{"code": 5, "grade": 1, "stone": 1, "kill": 1, "adTime": {"_seconds": 1},
                "hero": 5, "trophy": 1, "time": {"_seconds": 1}}]})");
  const Json odd =
      Json::parse(R"([null, true, "x", 0.5, 2147483647, -2147483648, 1e300, [], [[]], {}])");
  const Json leaves = reply.flatten();
  for (const auto& leaf : leaves.items()) {
    // Flatten names only the leaves, so the walk up to the parents also replaces whole objects and
    // arrays. It stops before the root.
    for (Json::json_pointer at(leaf.key()); !at.empty(); at = at.parent_pointer()) {
      for (const Json& value : odd) {
        // A fresh copy each time, so that one member alone is wrong.
        Json changed = reply;
        changed[at] = value;
        Me().Set(changed);
        // Ranks are taken only when asked for, so this has to come before UpdateRank.
        Lobby().CheckRanking(0);
        Lobby().SetUsers(changed["heroes"]);
        Lobby().UpdatePost(changed["heroes"]);
        Lobby().UpdateRank(0, changed["heroes"]);
        Lobby().UpdateReward(changed["heroes"]);
        Lobby().GetReward();
        Unit::Sort(Me().inven.unitList, Unit::kByTrophy);

        // An infinity or a NaN in any of the four would carry over into the sum.
        const float shown = Me().TrophyRatio() + Me().BattlePointRatio() +
                            Me().quest[0].Progress() + Me().inven.GetUnit(5)->Kda();
        ASSERT_TRUE(std::isfinite(shown)) << changed;
        ASSERT_FALSE((Me().TierLv() + Me().quest[0].Subject()).empty());
        ASSERT_EQ(Me().inven.UnitCount(), 20);
      }
    }
  }
}

}  // namespace
}  // namespace kv::Info
