// The server's rules, without the network.
#include "server/service.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "server/player.h"
#include "support/failing_disk.h"
#include "support/temp_folder.h"

namespace kv::Server {
namespace {

using testing::ElementsAre;
using Goods = Data::ProductRow::TYPE;
using Payment = Data::ProductRow::PTYPE;

// The tests' clock starts here, so the season that runs for 28 days ends at 2027-02-12T08:00:00Z,
// and each expected time below is worked out from this second.
constexpr int64_t kStart = 1'800'000'000;  // 2027-01-15T08:00:00Z
constexpr int64_t kDay = 86400;

// Ids of the product rows below, counted from 1. The refusal test asks for 99 as an id that no row
// has.
enum Product { kGift = 1, kPass, kBox, kCoins, kForCoins, kForCash };

// Rows are looked up by step or by grade, so an empty row or a 0 fills index 0 and step 1 is the
// second entry. The amounts are tuned to the tests: one win gives 25 trophies and 20 points, which
// reaches trophy steps 1 and 2 at 8 and pass step 1 at 20, but not the steps at 30 and 999. The
// rank rows are all alike, so an expected reward does not depend on the rank reached.
Tables TestTables() {
  return {
      .grade = {.max = 4, .stone = {0, 20, 1, 1, 1}, .coin = {0, 200, 1, 1, 1}},
      .trophyRoad = {{},
                     {.count = 8, .type = 0, .coin = 70},
                     {.count = 8, .type = 2, .hero = 5},
                     {.count = 30, .type = 2, .hero = 2}},
      .battlePass = {{}, {.point = 20, .type = 5, .freeType = 4, .freeValue = 6}, {.point = 999}},
      .rankRewards = std::vector<Data::RankRewardRow>(101, {.ruby = 30, .stone = 5}),
      .products = {
          {.id = kGift, .type = Goods::Ruby, .count = 15, .ptype = Payment::Free},
          {.id = kPass, .type = Goods::Ticket, .ptype = Payment::Ruby, .payment = 60},
          {.id = kBox, .type = Goods::SBox, .count = 1, .ptype = Payment::Ruby, .payment = 1},
          {.id = kCoins,
           .type = Goods::Coin,
           .count = 500,
           .ptype = Payment::Ruby,
           .payment = 40,
           .ecode = 4},
          {.id = kForCoins,
           .type = Goods::Ruby,
           .count = 1,
           .ptype = Payment::Coin,
           .payment = 900},
          {.id = kForCash, .type = Goods::Ruby, .count = 1, .ptype = Payment::Cash}}};
}

// Runs a real service on a store file in a temporary folder and calls it directly. Each test
// begins with the one account "me", which is therefore User#1, and moves time by changing now.
class ServiceTest : public testing::Test {
 protected:
  // The body runs after all the member initializers, so the folder, clock and player are ready
  // when the store is opened. Login needs the service and so comes second.
  ServiceTest() {
    service = Open();
    me.Login("me");
  }

  std::filesystem::path StoreFile() const { return folder.Path() / "store.sqlite"; }
  // The clock is passed as a lambda that reads now at each call, so a test can change the time
  // under a running service. The result is returned, not kept: a test that expects a refusal
  // compares it with null, and the others assign it to service.
  std::unique_ptr<Service> Open() {
    return Service::Open(
        StoreFile(), TestTables(), [this] { return now; }, 1, openError);
  }
  // Plays a won match and closes the store, for a test to refuse it in one way after another:
  // the store's bytes.
  std::string PlayAndClose() {
    me.Play(true);
    // Closing comes before reading, because SQLite folds its write-ahead log into the main file
    // when the last connection closes. Read earlier, the bytes could lack the match just played.
    service.reset();
    return ReadFile(StoreFile()).value();
  }
  // Puts the played store back, and finds that it opens with the match in it.
  void ExpectThePlayedStoreOpens(const std::string& played) {
    folder.Write("store.sqlite", played);
    service = Open();
    ASSERT_NE(service, nullptr) << openError;
    // Heroes are listed by code from 1, so index 4 is hero 5, the one a new account plays.
    EXPECT_EQ(me.Info()["heroes"][4]["win"], 1);
  }
  // Gives the JSON body and drops the HTTP status. Refusals travel in the body as a code, so tests
  // of the status itself call Answer directly.
  Json Post(const std::string& operation, const std::string& body) {
    return Json::parse(service->Answer("/main/" + operation, body).body);
  }
  // The lambda looks up service at each call, so a player made once goes on working after a test
  // has closed the store and opened it again.
  Player NewPlayer() {
    return Player([this](const std::string& operation, const Json& body) {
      return Post(operation, body.dump());
    });
  }
  Json Buy(Product product) { return me.Send("shopBuy", {{"product", product}}); }

  // All that the player can see of itself.
  Json Snapshot() {
    Json info = me.Info();
    // Asking for the player's information replaces its key, so two snapshots of an unchanged
    // account would differ in the key alone.
    info.erase("key");
    return {info, me.Send("postList"), me.Send("rankList", {{"hero", 0}})};
  }

  // Declared first and so destroyed last, after the service has closed the store that lies in it.
  TempFolder folder;
  int64_t now = kStart;
  std::string openError;  // Why the last Open gave null.
  FailingDisk disk;       // Before the service, whose store goes through it.
  std::unique_ptr<Service> service;
  // Made before the constructor's body has opened the service, which is fine because making a
  // player sends nothing.
  Player me = NewPlayer();
};

TEST_F(ServiceTest, ANewAccountHasThreeHeroesThreeQuestsAndThreeGifts) {
  const Json info = me.Info();
  // The dumped text is compared, so the order of the fields counts as well as their values. A
  // quest is a list of its id, its progress and its goal.
  EXPECT_EQ(info["user"].dump(),
            R"({"usn":")" + me.usn +
                R"(","name":"User#1","icon":0,"hero":5,"trophy":0,)"
                R"("trophyRoad":0,"ruby":100,"coin":1000,"point":0,"battlePass":-1,"freePass":0,)"
                R"("promotion":0,"quest1":[1,0,3],"quest2":[3,0,10],"quest3":[51,0,2]})");
  EXPECT_EQ(info["time"], "2027-01-15T08:00:00.000Z");
  EXPECT_EQ(info["seasonTime"], "2027-02-12T08:00:00.000Z");
  EXPECT_EQ(info["seasonHero"], 8);
  ASSERT_EQ(info["heroes"].size(), 20);
  // All 20 heroes are listed, but only 5, 6 and 7 are owned and have an id. The others carry the
  // end of their trial instead, which for one never tried is the start of the year 2000, a time
  // long past.
  for (const Json& hero : info["heroes"]) {
    const bool owned = hero["code"] >= 5 && hero["code"] <= 7;
    EXPECT_EQ(hero.contains("id"), owned);
    EXPECT_EQ(hero.value("adTime", Json()), owned ? Json() : Json({{"_seconds", 946684800}}));
  }

  // The first gift holds 100 rubies, on top of the 100 that the account starts with.
  EXPECT_EQ(me.Send("postOpen", {{"id", "p1"}})["user"]["ruby"], 200);
  EXPECT_EQ(me.Send("postOpen", {{"id", "p2"}})["rewards"].dump(), R"([{"stone":20,"hero":5}])");
  EXPECT_EQ(me.Send("postOpen", {{"id", "p3"}})["rewards"][0]["coin"], 300);
  // A gift can be removed once it has been opened; the refusal test shows an unopened p1 answered
  // with 346.
  EXPECT_EQ(me.Code("postRemove", {{"id", "p2"}}), 200);
  const Json posts = me.Send("postList")["post"];
  ASSERT_EQ(posts.size(), 2);
  // The list runs from the newest to the oldest, so p3 comes before p1. Its state of 1 marks it as
  // opened.
  EXPECT_EQ(posts[0]["id"], "p3");
  EXPECT_EQ(posts[0]["state"], 1);
}

TEST_F(ServiceTest, AnIdentityKeepsItsAccountAndIsStoredOnlyAsADigest) {
  const Json usn = Post("userLogin", R"({"usn": "a-secret-identity"})")["usn"];
  // The same text given through the two kinds of login must lead to two accounts, so the kind is
  // part of the identity.
  EXPECT_NE(Post("userLoginGC", R"({"gamecenter": "a-secret-identity"})")["usn"], usn);
  // The store is closed first, so that the search below covers what was still in the write-ahead
  // log.
  service.reset();
  EXPECT_EQ(ReadFile(StoreFile()).value().find("a-secret-identity"), std::string::npos);

  service = Open();
  EXPECT_EQ(Post("userLogin", R"({"usn": "a-secret-identity"})")["usn"], usn);
  EXPECT_EQ(me.Code("postList"), 200) << "the key outlives a restart";
  // A known account with the wrong key gives 601; an unknown account gives 600, as the next test
  // shows.
  EXPECT_EQ(Post("postList", Json{{"usn", usn}, {"key", 0}}.dump())["code"], 601);
}

TEST_F(ServiceTest, ARefusalCarriesOnlyItsCodeAndChangesNothing) {
  // Read before Snapshot, whose request for the player's information issues a new key and makes
  // this one stale.
  const int staleKey = me.key;
  const Json before = Snapshot();
  Json negative = Player::Report("", true);
  negative["kill"] = -1;
  // Fields given here replace the player's own usn and key in the request. In these cases 309 is a
  // price that cannot be paid, 346 a request not open to the player now, and 601 a key that does
  // not match. A null key with a senseless product gives 601, so the key is checked before the
  // rest. The hero 4294967301 is 2^32 + 5: cut to 32 bits it would pass for hero 5, which is
  // owned.
  const struct {
    const char* operation;
    Json body;
    int code;
  } cases[] = {
      {"userLogin", {{"usn", ""}}, 400},
      {"userLoginGC", {{"gamecenter", 5}}, 400},
      {"userInfo", {{"usn", "' OR 1=1 --"}}, 600},
      {"adShow", {{"key", staleKey}}, 601},
      {"adShow", {{"key", std::to_string(me.key)}}, 601},
      {"shopBuy", {{"key", nullptr}, {"product", "x"}}, 601},
      {"userName", {{"name", " \u3000"}}, 400},
      {"userName", {{"name", "thirteen char"}}, 400},
      {"userName", {{"name", "a\u0085b"}}, 400},
      {"userName", {{"name", std::string("a\0b", 3)}}, 400},
      {"userName", {{"name", "User#9"}}, 400},
      {"userIcon", {{"icon", 25}}, 400},
      {"userIcon", {{"icon", 5}}, 346},
      {"heroSelect", {{"hero", 0}}, 400},
      {"heroSelect", {{"hero", 1.5}}, 400},
      {"heroSelect", {{"hero", 4294967301}}, 400},
      {"heroUpgrade", {{"hero", "h1"}}, 400},
      {"heroUpgrade", {{"hero", "h5"}}, 309},
      {"gameStart", {{"hero", 1}}, 346},
      {"gameFinish", negative, 400},
      {"adHero", {{"code", 5}}, 346},
      {"shopBuy", {{"product", 99}}, 400},
      {"shopBuy", {{"product", kForCash}}, 400},
      {"trophyRoad", {{"id", 4}}, 400},
      {"trophyRoad", {{"id", 1}}, 346},
      {"freePass", {{"id", 1}}, 346},
      {"battlePass", {{"id", 0}}, 346},
      {"questReward", {{"index", 0}}, 400},
      {"questReward", {{"index", 1}}, 346},
      {"postOpen", {{"id", "p4"}}, 400},
      {"postRemove", {{"id", "p1"}}, 346},
      {"rankList", {{"hero", 21}}, 400},
      {"trophyRoadSet", {{"id", "1"}}, 400},
  };
  for (const auto& [operation, body, code] : cases) {
    const Json reply = me.Send(operation, body);
    EXPECT_EQ(reply["code"], code) << operation << body;
    // The two fields are the code and the message; a refusal must not carry user data or rewards.
    EXPECT_EQ(reply.size(), 2) << operation << body;
  }
  // Levels counted with the object around them; a body of its limit exactly is taken.
  const auto nested = [](size_t levels) {
    // The object is one level and the brackets give the rest: nested(33) has 32 brackets inside it
    // and is one level too deep. nested(9000) is about 18 KB long, so it is the depth and not the
    // length that refuses it.
    return "{\"a\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  // The text around the x's takes 8 bytes, 6 before and 2 after, so the body is exactly as long as
  // asked.
  const auto sized = [](size_t bytes) { return "{\"a\":\"" + std::string(bytes - 8, 'x') + "\"}"; };
  // Each limit is tried on both sides: 33 levels and 64 KiB + 1 are refused, 32 levels and 64 KiB
  // are taken. The bytes \xfe{} are neither JSON nor UTF-8 and are told as the latter, so the
  // encoding is judged first.
  const struct {
    std::string body;
    const char* message;
  } kBodies[] = {
      {"", "the body is not JSON"},
      {"{\"a\"", "the body is not JSON"},
      {"{} {}", "the body is not JSON"},
      {"[]", "the body is not one JSON object"},
      {"\"{}\"", "the body is not one JSON object"},
      {nested(33), "the body is nested deeper than 32 levels"},
      {nested(9000), "the body is nested deeper than 32 levels"},
      {sized(64 * 1024 + 1), "the body is longer than 64 KiB"},
      {"{\"a\":\"\xff\"}", "the body is not UTF-8"},
      {"\xfe{}", "the body is not UTF-8"},
      {"{\"a\":\"\xc0\xaf\"}", "the body is not UTF-8"},      // An overlong '/'.
      {"{\"a\":\"\xed\xa0\x80\"}", "the body is not UTF-8"},  // A surrogate.
      {"{\"a\":\"\xe6\x97\"}", "the body is not UTF-8"},      // Cut short.
      {nested(32), "ok"},
      {sized(64 * 1024), "ok"},
  };
  for (const auto& [body, message] : kBodies) {
    // The version operation needs no account, so the reply depends on the body alone.
    const Json reply = Post("version", body);
    EXPECT_EQ(reply["msg"], message) << body.substr(0, 40);
    EXPECT_EQ(reply["code"], reply["msg"] == "ok" ? 200 : 400) << body.substr(0, 40);
  }
  // An operation that does not exist is the one refusal here told by the HTTP status.
  EXPECT_EQ(service->Answer("/main/questList", "{}").status, 404);
  // One comparison after all the refusals covers them together. It does not tell which of them
  // changed something.
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServiceTest, NothingIsPaidTwiceToARepeatedRequest) {
  me.Play(true);
  // The pass is bought and a match won beforehand, so that the claims below are due. Without the
  // pass the battlePass claim would be refused the first time too.
  ASSERT_EQ(Buy(kPass)["code"], 200);
  // The order matters: quest 3 asks for two matches, and the second is finished by the first
  // claim. That match is started while this array is being built and stays open until then.
  const std::pair<const char*, Json> claims[] = {
      {"gameFinish", Player::Report(me.Start()["game"], true)},
      {"postOpen", {{"id", "p3"}}},
      {"questReward", {{"index", 3}}},
      {"freePass", {{"id", 1}}},
      {"battlePass", {{"id", 1}}},
      {"trophyRoad", {{"id", 1}}},
      {"adHero", {{"code", 20}}},
      {"adShow", Json::object()},
      {"shopBuy", {{"product", kGift}}}};
  for (const auto& [operation, body] : claims) {
    const Json unpaid = Snapshot();
    const Json first = me.Send(operation, body);
    const Json paid = Snapshot();
    const Json second = me.Send(operation, body);
    EXPECT_NE(paid, unpaid) << operation << first;
    // A repeat may get the first answer again or be refused with 346. Both are right as long as
    // the snapshot below shows nothing more paid.
    EXPECT_TRUE(second == first || second["code"] == 346) << operation << second;
    EXPECT_EQ(Snapshot(), paid) << operation;
  }
}

TEST_F(ServiceTest, NoRequestReachesAnotherPlayer) {
  Player other = NewPlayer();
  other.Login("other");
  other.Play(true);
  other.Play(true);
  const Json match = me.Start()["game"];
  // Another player's report of this match earns nothing and must not use the match up either: its
  // own player is still paid the full 40 coins below.
  EXPECT_EQ(other.Send("gameFinish", Player::Report(match, true))["reward"]["coin"], 0);
  // The other player's key does not open this account, though the usn is right.
  EXPECT_EQ(other.Code("postList", {{"usn", me.usn}}), 601);
  EXPECT_EQ(me.Send("gameFinish", Player::Report(match, true))["reward"]["coin"], 40);

  const std::string ranking = me.Send("rankList", {{"hero", 0}}).dump();
  EXPECT_THAT(ranking, testing::HasSubstr("User#2"));
  // Rankings show other players by name. The usn is half of what a request identifies itself with,
  // so it must not appear for anyone but the player asking.
  EXPECT_EQ(ranking.find(other.usn), std::string::npos);
}

// The record column as it is stored, NULL included, to show that nothing was written over it.
std::string StoredRecord(Database& store, const std::string& usn) {
  // The type goes in front, as in "text:{...}". Joining NULL to text gives NULL in SQL, so ifnull
  // turns it into an empty string and a missing record reads "null:".
  Database::Rows rows = store.Query(
      "SELECT typeof(record) || ':' || ifnull(record, '') FROM players WHERE usn = ?", usn);
  return rows.Next() ? rows.Text(0) : "no such player";
}

TEST_F(ServiceTest, AnUnreadableRecordIsToldByStoreAndPlayerAndNeverWrittenOver) {
  me.Play(true);
  Player other = NewPlayer();
  other.Login("other");
  // A second connection to the store that the running service holds, so that records can be
  // damaged under it without a restart.
  Database store(StoreFile());
  const int64_t player = store.Number("SELECT id FROM players WHERE usn = ?", me.usn);
  // Drops the five characters of "text:" and leaves the record itself.
  const std::string record = StoredRecord(store, me.usn).substr(5);
  // Both of these remain valid JSON objects. The first has text where a number belongs; the second
  // names hero 99, while there are 20 heroes.
  Json wrongKind = Json::parse(record);
  wrongKind["coin"] = "lots";
  Json unknownHero = Json::parse(record);
  unknownHero["match"] = {{"id", "g9"}, {"hero", 99}};

  const auto damage = [&](const std::string& bytes) {
    store.Run("UPDATE players SET record = ? WHERE usn = ?", bytes, me.usn);
  };
  // An empty list of requests stands for everything below. A valid record of another account is
  // among the cases, so a record that can be read must also belong to the player it is stored
  // with.
  const struct {
    const char* kind;
    std::function<void()> make;
    std::vector<std::pair<const char*, Json>> requests;
  } cases[] = {
      {"not JSON", [&] { damage("damaged"); }, {}},
      {"cut short", [&] { damage(record.substr(0, record.size() / 2)); }, {}},
      {"not an object", [&] { damage("[1, 2]"); }, {}},
      {"a value of the wrong kind", [&] { damage(wrongKind.dump()); }, {}},
      {"another account's", [&] { damage(StoredRecord(store, other.usn).substr(5)); }, {}},
      {"none at all",
       [&] { store.Run("UPDATE players SET record = NULL WHERE usn = ?", me.usn); },
       {}},
      // This one reads, and only the match shows it to be nonsense.
      {"a match of no hero",
       [&] { damage(unknownHero.dump()); },
       {{"gameFinish", Player::Report("g9", true)}}},
  };
  const std::vector<std::pair<const char*, Json>> everything = {
      {"userInfo", {}},
      {"userName", {{"name", "Thistle"}}},
      {"heroSelect", {{"hero", 6}}},
      {"gameStart", {{"hero", 5}}},
      {"gameFinish", Player::Report("g1", true)},
      {"boostCharge", {}},
      {"shopBuy", {{"product", kGift}}},
      {"adShow", {}},
      {"trophyRoad", {{"id", 1}}},
      {"questReward", {{"index", 1}}},
      {"postOpen", {{"id", "p1"}}},
      {"postList", {}}};
  for (const auto& [kind, make, only] : cases) {
    make();
    // Taken after the damage is done, as the text that must still be there when all the requests
    // have been refused.
    const std::string stored = StoredRecord(store, me.usn);
    const int errors = Log::ErrorCount();
    const auto& requests = only.empty() ? everything : only;
    for (const auto& [operation, body] : requests) {
      const Json reply = me.Send(operation, body);
      EXPECT_EQ(reply["code"], 520) << kind << " " << operation;
      EXPECT_EQ(reply.size(), 2) << kind << " " << operation;
    }
    // Login finds the account without its record, so it works and must not make a new account in
    // place of the damaged one.
    EXPECT_EQ(Post("userLogin", R"({"usn": "me"})")["usn"], me.usn) << kind;
    EXPECT_EQ(StoredRecord(store, me.usn), stored) << kind;

    // The count shows that each refused request logged one line, and that the login between them
    // logged none.
    EXPECT_EQ(Log::ErrorCount() - errors, std::ssize(requests)) << "one line each: " << kind;
    // The line has to let an operator find the row, by store path, player number and name, without
    // giving away the usn.
    EXPECT_THAT(Log::LastError(),
                testing::AllOf(testing::HasSubstr(StoreFile().string() + " "),
                               testing::HasSubstr(fmt::format("player {} (User#1)", player)),
                               testing::Not(testing::HasSubstr(me.usn))))
        << kind;
    EXPECT_EQ(other.Code("postList"), 200) << kind;
  }

  // Putting the original bytes back is enough: the running service reads the record again, with no
  // restart.
  damage(record);
  EXPECT_EQ(me.Info()["heroes"][4]["win"], 1) << "a mended record plays on";
}

TEST_F(ServiceTest, AMatchPaysTheHeroItBeganWith) {
  // A loss with no trophies takes none away, so the change is 0 and not the -4 seen further down.
  EXPECT_EQ(me.Play(false)["reward"].dump(), R"({"trophy":0,"coin":15,"point":10})");
  EXPECT_EQ(me.Play(true)["reward"].dump(), R"({"trophy":25,"coin":40,"point":20})");
  me.Send("boostCharge");
  const Json dropped = me.Start()["game"];
  // Starting again gives up the match before it. The report of the dropped one pays 0 and leaves
  // no mark on the hero's counts.
  const Json match = me.Start()["game"];
  // Another hero is chosen during the match, yet the result must go to hero 5, which began it.
  me.Send("heroSelect", {{"hero", 6}});
  EXPECT_EQ(me.Send("gameFinish", Player::Report(dropped, true))["reward"]["coin"], 0);
  const Json finish = me.Send("gameFinish", Player::Report(match, false));
  // The charge doubles coins and points, 15 to 30 and 10 to 20, but not the trophies lost.
  EXPECT_EQ(finish["reward"].dump(), R"({"trophy":-4,"coin":30,"point":20})");
  EXPECT_EQ(finish["quest2"].dump(), "[3,10,10]");

  // The player's own trophies do not fall with a loss, while the hero's do: 25 - 4 = 21.
  EXPECT_EQ(me.User()["trophy"], 25);
  EXPECT_EQ(me.Hero(5).dump(), R"({"code":5,"grade":1,"stone":0,"skin":0,"trophy":21,"win":1,)"
                               R"("lose":2,"kill":12,"death":3,"assist":6,"id":"h5"})");

  Json huge = Player::Report(me.Start()["game"], true);
  // The hero already has 12 kills, so adding the largest 32-bit number would overflow. The sum has
  // to stop at that number.
  huge["kill"] = INT32_MAX;
  me.Send("gameFinish", huge);
  EXPECT_EQ(me.Hero(5)["kill"], INT32_MAX);
}

// The player's trophies before the match decide: 4 x 25 = 100 is still a rookie's count.
TEST_F(ServiceTest, ANewAccountLeavesTheRookieStageOnItsFifthWin) {
  struct Match {
    int hero;
    bool win;
    int change;
    int total;
  };
  // Wins pay 25 up to the one that starts at 100 and makes 125; the next pays 8. A loss takes 4
  // from the hero and leaves the player's total as it was, so the fifth row stays at 75.
  const Match matches[] = {{5, false, 0, 0},   {5, true, 25, 25},  {5, true, 25, 50},
                           {6, true, 25, 75},  {6, false, -4, 75}, {5, true, 25, 100},
                           {6, true, 25, 125}, {5, true, 8, 133},  {7, true, 8, 141},
                           {5, false, -4, 141}};
  for (int played = 0; played < std::ssize(matches); ++played) {
    const Match& match = matches[played];
    EXPECT_EQ(me.Play(match.win, match.hero)["reward"]["trophy"], match.change) << played;
    EXPECT_EQ(me.User()["trophy"], match.total) << played;
  }
  // The first loss cost nothing, so hero 5 has three wins at 25, one at 8 and one loss of 4, which
  // makes 79.
  EXPECT_EQ(me.Hero(5)["trophy"], 25 * 3 + 8 - 4);
  EXPECT_EQ(me.Hero(6)["trophy"], 2 * 25 - 4);
  EXPECT_EQ(me.Hero(7)["trophy"], 8);
}

TEST_F(ServiceTest, NineNearRivalsPlayOtherHeroesAndTheWinnersGainTrophies) {
  const Json start = me.Start();
  ASSERT_EQ(start["heroes"].size(), 9);
  me.Send("gameFinish", Player::Report(start["game"], false));
  std::map<Json, int> trophies;
  // The copy into a Json is needed: the loop would otherwise run over a part of a temporary reply
  // that is gone before the first step.
  for (const Json& rank : Json(me.Send("rankList", {{"hero", 0}})["ranks"])) {
    trophies[rank["name"]] = rank["trophy"];
  }
  EXPECT_EQ(trophies.size(), 99);

  // Begins with the player's own hero, so that a rival with hero 5 fails the insert below just as
  // two rivals with the same hero do.
  std::set<int> heroes = {5};
  for (int seat = 0; seat < 9; ++seat) {
    const Json& rival = start["heroes"][seat];
    EXPECT_TRUE(heroes.insert(rival["code"].get<int>()).second);
    EXPECT_LE(rival["trophy"], 20 * 8);
    EXPECT_EQ(rival["grade"], 1);
    // The match was reported lost. Seats 0 to 3 are on the player's side and gain nothing; seats 4
    // to 8 won and have 8 more in the ranking than at the start.
    EXPECT_EQ(trophies[rival["name"]] - rival["trophy"].get<int>(), seat < 4 ? 0 : 8) << seat;
  }
}

TEST_F(ServiceTest, ATrialLastsHalfAnHourButItsMatchIsStillPaid) {
  const Json trial = me.Send("adHero", {{"code", 9}, {"hero", nullptr}});
  EXPECT_EQ(trial["hero"], "h9");
  EXPECT_EQ(trial["time"], "2027-01-15T08:30:00.000Z");
  now += 1799;
  // Asking again during the trial gives the same answer with the same end, so a trial cannot be
  // made longer.
  EXPECT_EQ(me.Send("adHero", {{"code", 9}}), trial);
  // Started in the trial's last second, 1799 of 1800. One second later no new match may start, but
  // this one is still paid.
  const Json match = me.Start(9)["game"];
  now += 1;
  EXPECT_EQ(me.Start(9)["code"], 346);
  EXPECT_EQ(me.Send("gameFinish", Player::Report(match, true))["reward"]["trophy"], 25);
  EXPECT_EQ(me.Hero(9)["adTime"]["_seconds"], kStart + 1800);
}

TEST_F(ServiceTest, TimersRunOutAtTheirSecond) {
  for (int charge = 0; charge < 4; ++charge) EXPECT_EQ(me.Code("boostCharge"), 200);
  EXPECT_EQ(me.Code("boostCharge"), 346);
  me.Send("adShow");
  Buy(kGift);
  // The advertisement and the free gift both wait 7200 seconds: refused at 7199 and granted at
  // 7200.
  now += 7199;
  EXPECT_EQ(me.Code("adShow"), 346);
  EXPECT_EQ(Buy(kGift)["code"], 346);
  now += 1;
  EXPECT_EQ(me.Code("adShow"), 200);
  EXPECT_EQ(Buy(kGift)["code"], 200);
  // 40 coins is the plain pay of a win, so the four charges have run out by now.
  EXPECT_EQ(me.Play(true)["reward"]["coin"], 40);
}

TEST_F(ServiceTest, TheShopChargesEachPurchaseAndDoublesOnlyTheFirst) {
  EXPECT_EQ(Buy(kForCoins)["user"]["coin"], 100);
  EXPECT_EQ(Buy(kForCoins)["code"], 309);
  // The first purchase of this product gives 2 x 500 coins; the one at the end gives the plain
  // 500.
  EXPECT_EQ(Buy(kCoins)["rewards"].dump(), R"([{"coin":1000}])");
  EXPECT_EQ(Buy(kPass)["rewards"], Json::array());
  // Only 1 ruby is left, yet the answer is 346 and not 309: owning the pass is checked before the
  // price.
  EXPECT_EQ(Buy(kPass)["code"], 346);
  EXPECT_EQ(Buy(kCoins)["code"], 309);
  me.Send("postOpen", {{"id", "p1"}});
  const Json again = Buy(kCoins);
  EXPECT_EQ(again["rewards"].dump(), R"([{"coin":500}])");
  // The rubies run 100 + 1 - 40 - 60 + 100 - 40 = 61, so the refused purchases took nothing.
  EXPECT_EQ(again["user"]["ruby"], 61);
  EXPECT_EQ(again["user"]["promotion"], 4);
}

TEST_F(ServiceTest, BoxesGiveEachHeroOnceAndNoStonesAtTheHighestGrade) {
  std::set<int> won;
  // 17 of the 20 heroes are not yet owned, and the third reward of a box is a hero. A set of 17
  // after 17 boxes means that none came twice.
  for (int box = 0; box < 17; ++box) won.insert(Buy(kBox)["rewards"].at(2).at("hero").get<int>());
  EXPECT_EQ(won.size(), 17);
  // With all heroes owned a box gives coins and stones for one hero, which is raised to the top at
  // once. A later box that gave stones to the same hero would fail at grade 2, so the 20 boxes
  // must serve 20 different heroes.
  for (int box = 0; box < 20; ++box) {
    const Json rewards = Buy(kBox)["rewards"];
    ASSERT_EQ(rewards.size(), 2);
    const Json hero = {{"hero", "h" + rewards[1]["hero"].dump()}};
    for (int grade = 2; grade <= 5; ++grade) {
      ASSERT_EQ(me.Send("heroUpgrade", hero)["hero"]["grade"], grade);
    }
    EXPECT_EQ(me.Code("heroUpgrade", hero), 346);
  }
  // No hero can use stones any more, so the box holds coins alone.
  EXPECT_EQ(Buy(kBox)["rewards"].dump(), R"([{"coin":1000}])");
}

TEST_F(ServiceTest, StepsAreClaimedInOrderAndSpendNothing) {
  me.Play(true);
  const auto claim = [this](const char* track, int id) { return me.Send(track, {{"id", id}}); };
  EXPECT_EQ(claim("trophyRoad", 2)["code"], 346);
  EXPECT_EQ(claim("trophyRoad", 1)["rewards"].dump(), R"([{"coin":70}])");
  EXPECT_EQ(claim("trophyRoad", 2)["rewards"].dump(), R"([{"stone":50,"hero":5}])");
  // The third step asks for 30 trophies and the player has 25.
  EXPECT_EQ(claim("trophyRoad", 3)["code"], 346);
  // The free reward and the paid one of the same step both rest on the 20 points of one win, so
  // claiming does not use points up.
  EXPECT_EQ(claim("freePass", 1)["rewards"].dump(), R"([{"stone":6,"hero":8}])");
  EXPECT_EQ(claim("battlePass", 1)["code"], 346);
  Buy(kPass);
  EXPECT_EQ(claim("battlePass", 1)["rewards"].dump(), R"([{"id":"h8","hero":8}])");
  // The stones were given while hero 8 was not yet owned, and must still be there once it is.
  EXPECT_EQ(me.Hero(8)["stone"], 6);
  EXPECT_FALSE(me.Hero(8).contains("adTime"));
}

TEST_F(ServiceTest, QuestsCycleWhenClaimedAndEachNewDayWhileIncomplete) {
  const auto ids = [](const Json& user) {
    return std::vector<int>{user["quest1"][0], user["quest2"][0], user["quest3"][0]};
  };
  me.Play(true);
  me.Play(true);
  now += kDay;
  // The first two quests are not complete and move on with the day. The third is complete but not
  // claimed, so it stays at 51 until it is.
  EXPECT_THAT(ids(me.User()), ElementsAre(2, 4, 51));
  const Json paid = me.Send("questReward", {{"index", 3}})["user"];
  EXPECT_THAT(ids(paid), ElementsAre(2, 4, 61));
  // Two wins pay 80 coins and the quest 50.
  EXPECT_EQ(paid["coin"], 1000 + 80 + 50);

  now += 3 * kDay;
  // Three days have passed, yet each quest moves on by one step: the days without a request are
  // not made up for.
  EXPECT_THAT(ids(me.User()), ElementsAre(9, 5, 71));
  me.Send("adHero", {{"code", 1}});
  // The repeated request for the same trial does not count again, so the progress is 1 and not 2.
  EXPECT_EQ(me.Send("adHero", {{"code", 1}})["quest1"].dump(), "[9,1,2]");
  now += kDay;
  // The first and the third quest are back at the start of their cycles, 1, 2, 9 and 51, 61, 71.
  EXPECT_THAT(ids(me.User()), ElementsAre(1, 6, 51));
}

TEST_F(ServiceTest, ASeasonsEndPostsRankRewardsOnceAndRestartsThePass) {
  me.Play(true);
  Buy(kPass);
  // Taken while the season still runs, because the reward posted later has to name the rank held
  // then. The player's own row is the one that carries a usn.
  const Json ranks = me.Send("rankList", {{"hero", 5}})["ranks"];
  const auto own =
      std::ranges::find_if(ranks, [](const Json& rank) { return rank.contains("usn"); });
  // The last second of the first season, which must still belong to it.
  now = kStart + 28 * kDay - 1;
  EXPECT_EQ(me.Info()["season"], 1);

  // A whole season passes without a request. The count goes from 1 to 3, and points and pass start
  // anew, but trophies are kept.
  now = kStart + 56 * kDay;
  const Json info = me.Info();
  EXPECT_EQ(info["season"], 3);
  EXPECT_EQ(info["seasonTime"], DateTime::FromUnixSeconds(now + 28 * kDay).ToUtcText());
  EXPECT_EQ(info["user"]["point"], 0);
  EXPECT_EQ(info["user"]["battlePass"], -1);
  EXPECT_EQ(info["user"]["trophy"], 25);

  now = kStart;
  EXPECT_EQ(me.Info()["season"], 3) << "a clock put back repeats no season";
  const Json posts = me.Send("postList")["post"];
  // Three gifts and two rank rewards: of the two seasons that ended, one was paid.
  ASSERT_EQ(posts.size(), 5);
  EXPECT_EQ(posts[0]["title"], std::to_string(own - ranks.begin() + 1));
  EXPECT_EQ(posts[0]["count"], 5005);
  EXPECT_EQ(posts[1]["code"], "reward");
  EXPECT_EQ(posts[1]["count"], 30);
}

TEST_F(ServiceTest, TheNameIsChosenOnceAndAHerosIconTakesAHundredWins) {
  // Twelve Hangul letters take 36 bytes in UTF-8, so the limit of twelve counts characters and not
  // bytes.
  EXPECT_EQ(me.Code("userName", {{"name", "열두글자까지는괜찮습니다"}}), 200);
  EXPECT_EQ(me.Code("userName", {{"name", "Second"}}), 346);
  for (int win = 0; win < 100; ++win) {
    // Asked before each match, so it is refused with 0 to 99 wins and granted after the hundredth.
    ASSERT_EQ(me.Code("userIcon", {{"icon", 9}}), 346);
    me.Play(true);
  }
  EXPECT_EQ(me.Code("userIcon", {{"icon", 9}}), 200);
  EXPECT_EQ(me.Send("rankList", {{"hero", 5}})["my"]["name"], "열두글자까지는괜찮습니다");
}

// What cannot be seen would show in the rankings as nothing, or would turn the text around it.
TEST_F(ServiceTest, ANameMustShowAsItself) {
  const struct {
    const char* name;
    bool accepted;
  } kNames[] = {
      {"Zoë", true},
      {"日本 語", true},
      {"a\u00a0b", true},
      {"\U0001F642", true},
      {"\u200b", false},
      {"\ufeff", false},
      {"\u200b\u3000\ufeff", false},
      {"Ann\u202e", false},
      {"a\u2028b", false},
      {"a\u2029b", false},
      {"soft\u00adly", false},
      {"\u2066x\u2069", false},
      {"\u0600", false},
      {"a\U000E0041", false},
  };
  for (const auto& [name, accepted] : kNames) {
    Player player = NewPlayer();
    // The name serves as the identity too, which gives each row a fresh account that has not yet
    // used its one choice.
    player.Login(name);
    EXPECT_EQ(player.Code("userName", {{"name", name}}), accepted ? 200 : 400) << name;
    // Read back, so that a refused name is shown not to have been stored and an accepted one to be
    // unchanged.
    EXPECT_EQ(player.Info()["user"]["name"] == name, accepted) << name;
  }
}

TEST_F(ServiceTest, AStoreFailureIsAnHttpErrorAndRollsBack) {
  const std::string claim = Json{{"usn", me.usn}, {"key", me.key}, {"id", "p1"}}.dump();
  Database saboteur(StoreFile());
  // RAISE(FAIL) stops the statement but keeps what the transaction changed before it, so the gift
  // can be undone by nothing but the service's own rollback.
  saboteur.RunScript(
      "CREATE TRIGGER full BEFORE UPDATE ON standings BEGIN SELECT RAISE(FAIL, 'full'); END");
  EXPECT_EQ(service->Answer("/main/postOpen", claim).status, 500);
  saboteur.RunScript("DROP TRIGGER full");
  // The same request now pays 100 rubies once, which shows that the failed one neither used up the
  // gift nor paid it.
  EXPECT_EQ(Post("postOpen", claim)["user"]["ruby"], 200);
}

// Each file of the folder with its bytes, to show that nothing was written, made or removed.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    // An entry that cannot be read, such as a link to nothing, still counts by its name.
    contents[file.path().filename()] = ReadFile(file).value_or("unreadable");
  }
  return contents;
}

TEST_F(ServiceTest, AStoreThatCannotBeOpenedIsRefusedByNameAndLeftAsItWas) {
  constexpr size_t kPage = 4096;
  const std::string played = PlayAndClose();
  ASSERT_GT(played.size(), 8 * kPage);
  std::string garbled = played;
  // Rounds the middle of the file down to the start of a page and overwrites that one page. With
  // 45056 bytes, 22528 / 4096 gives 5, so it begins at 20480. The first page, with SQLite's
  // header, is left whole, so the file still looks like a database.
  garbled.replace(garbled.size() / 2 / kPage * kPage, kPage, kPage, '\x5a');

  const struct {
    const char* kind;
    std::function<void()> damage;
  } cases[] = {
      {"it is empty", [this] { folder.Write("store.sqlite", ""); }},
      {"it holds no tables",
       [this] {
         std::filesystem::remove(StoreFile());
         // SQLite writes nothing to a new file until something is stored, so a table is made and
         // dropped to get a real database without tables.
         Database(StoreFile()).RunScript("CREATE TABLE gone(x); DROP TABLE gone");
       }},
      {"file is not a database", [this] { folder.Write("store.sqlite", std::string(5000, 'x')); }},
      {"it is damaged", [&] { folder.Write("store.sqlite", garbled); }},
      {"a later version", [this] { Database(StoreFile()).RunScript("PRAGMA user_version = 2"); }},
      {"another program", [this] { Database(StoreFile()).RunScript("PRAGMA user_version = 0"); }},
  };
  for (const auto& [kind, damage] : cases) {
    // Each kind of damage starts from the good store, not from what the kind before it left.
    folder.Write("store.sqlite", played);
    damage();
    const auto before = FolderContents(folder.Path());
    const int errors = Log::ErrorCount();
    EXPECT_EQ(Open(), nullptr) << kind;
    EXPECT_THAT(openError,
                testing::AllOf(testing::HasSubstr(StoreFile().string() + " "),
                               testing::HasSubstr(kind), testing::EndsWith("move it elsewhere")));
    EXPECT_EQ(Log::ErrorCount(), errors) << "the caller tells of it";
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of whole stores.
    EXPECT_TRUE(FolderContents(folder.Path()) == before) << kind;
  }

  // The undamaged bytes open, so it was the damage that was refused in each case above.
  ExpectThePlayedStoreOpens(played);
}

TEST_F(ServiceTest, AStoreOnADiskThatCannotTakeAChangeIsToldAsThatAndLeftAsItWas) {
  using Fault = FailingDisk::Fault;
  const std::string played = PlayAndClose();

  const struct {
    bool isFirstStart;
    Fault fault;
    const char* told;  // {} is the store's path.
  } cases[] = {
      {true, Fault::Full, "Cannot make the server's store {}: the disk holding it is full"},
      {true, Fault::IoError, "Cannot make the server's store {}: Input/output error"},
      {false, Fault::Full,
       "The disk holding the server's store {} is full. It is left as it was; free some space on "
       "that disk and start again"},
      {false, Fault::IoError,
       "The server's store {} cannot be written: disk I/O error. It is left as it was; start again "
       "once it can be written"},
      {false, Fault::ReadOnly,
       "The server's store {} cannot be written: Read-only file system. It is left as it was; "
       "start again once it can be written"},
  };
  for (const auto& [isFirstStart, fault, told] : cases) {
    if (isFirstStart) {
      // Removing a file that is not there is no error, as happens when the first start before this
      // one failed.
      std::filesystem::remove(StoreFile());
    } else {
      folder.Write("store.sqlite", played);
    }
    const auto before = FolderContents(folder.Path());
    // The fault covers the call to Open alone, so the test's own writes and reads of the folder
    // are not hit by it.
    FailingDisk::Set(fault);
    EXPECT_EQ(Open(), nullptr);
    FailingDisk::Set(Fault::None);
    EXPECT_EQ(openError, fmt::format(fmt::runtime(told), StoreFile().string()));
    // For a first start this also shows that no half-made store is left behind.
    EXPECT_TRUE(FolderContents(folder.Path()) == before) << openError;
  }

  ExpectThePlayedStoreOpens(played);
}

TEST_F(ServiceTest, AStoreLinkedToWhatIsNotThereIsRefusedAndKeptAsALink) {
  me.Play(true);
  service.reset();
  const std::filesystem::path away = folder.Path() / "away";
  std::filesystem::create_directory(away);
  std::filesystem::rename(StoreFile(), away / "store.sqlite");
  // The link's text is relative and is followed from the folder that holds it. Renaming that
  // directory next leaves the link in place with nothing behind it, as when a disk is not mounted.
  std::filesystem::create_symlink("away/store.sqlite", StoreFile());
  std::filesystem::rename(away, folder.Path() / "unmounted");
  const auto before = FolderContents(folder.Path());

  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(openError, fmt::format("The server's store {} is a link to {}, which is not there. It "
                                   "is left as it was; start again once what it leads to is there",
                                   StoreFile().string(), (away / "store.sqlite").string()));
  // A new store put in the link's place would cut the way to the real one, which may come back.
  EXPECT_TRUE(std::filesystem::is_symlink(StoreFile()));
  EXPECT_TRUE(FolderContents(folder.Path()) == before);

  std::filesystem::rename(folder.Path() / "unmounted", away);
  service = Open();
  ASSERT_NE(service, nullptr) << openError;
  EXPECT_EQ(me.Info()["heroes"][4]["win"], 1);
}

TEST_F(ServiceTest, ARequestThatTheDiskCannotTakeIsRefusedAndPaysOnceWhenSentAgain) {
  const int rubies = me.User()["ruby"];
  // One body is used for all the attempts, as by a client that sends its request again unchanged.
  const std::string purchase = Json{{"usn", me.usn}, {"key", me.key}, {"product", kBox}}.dump();
  for (const FailingDisk::Fault fault : {FailingDisk::Fault::Full, FailingDisk::Fault::IoError}) {
    FailingDisk::Set(fault);
    const int errors = Log::ErrorCount();
    EXPECT_EQ(Post("shopBuy", purchase),
              Json({{"code", 507}, {"msg", "the server's store could not be written"}}));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
  }
  FailingDisk::Set(FailingDisk::Fault::None);
  // Three attempts cost one ruby, so neither of the refused ones was charged.
  EXPECT_EQ(Post("shopBuy", purchase)["user"]["ruby"], rubies - 1);
  EXPECT_EQ(me.User()["ruby"], rubies - 1);
}

TEST_F(ServiceTest, AStoreIsMadeBesideItsPlaceSoThatOneCutShortIsMadeAgain) {
  service.reset();
  std::filesystem::remove(StoreFile());
  // Stands for a first start that was cut short: the store is built under this name and takes its
  // real name when it is complete.
  folder.Write("store.sqlite.new", "half of a store");
  folder.Write("store.sqlite.new-journal", "and its journal");
  service = Open();
  ASSERT_NE(service, nullptr) << openError;
  // The map is sorted by name, so this is the whole folder: the store with the two files that
  // SQLite keeps beside it while it is open, and nothing left of the half-made one.
  EXPECT_THAT(FolderContents(folder.Path()),
              testing::ElementsAre(testing::Key("store.sqlite"), testing::Key("store.sqlite-shm"),
                                   testing::Key("store.sqlite-wal")));
  Player newcomer = NewPlayer();
  newcomer.Login("newcomer");
  EXPECT_EQ(newcomer.Info()["user"]["coin"], 1000);
}

// A store whose path no longer leads to the file that the server holds takes no change, for none
// kept in that file would be found by the next start; once its path leads there again it plays on.
TEST_F(ServiceTest, AStoreMovedReplacedOrDeletedUnderTheServerKeepsNothingAndIsToldAsThat) {
  namespace fs = std::filesystem;
  const fs::path away = folder.Path() / "away";
  const fs::path original = folder.Path() / "original.sqlite";
  const int rubies = me.User()["ruby"];
  const Json refused = {{"code", 521}, {"msg", "the server's store was moved or deleted"}};
  // Sends a purchase and the end of a match, each of which must be refused and logged, hence two
  // more errors.
  const auto expectRefused = [&](const std::string& kind) {
    const int errors = Log::ErrorCount();
    EXPECT_EQ(Buy(kBox), refused) << kind;
    EXPECT_EQ(me.Send("gameFinish", Player::Report("g1", true)), refused) << kind;
    EXPECT_EQ(Log::ErrorCount(), errors + 2) << kind;
    EXPECT_THAT(Log::LastError(), testing::HasSubstr(StoreFile().string() + " was moved or "
                                                                            "deleted"))
        << kind;
  };
  const struct {
    const char* kind;
    std::function<void()> make;
    std::function<void()> undo;
  } cases[] = {
      {"moved", [&] { fs::rename(StoreFile(), away); }, [&] { fs::rename(away, StoreFile()); }},
      {"replaced by another file",
       [&] {
         fs::rename(StoreFile(), original);
         folder.Write("store.sqlite", "another file");
       },
       [&] { fs::rename(original, StoreFile()); }},
      {"replaced by a link to another file",
       [&] {
         fs::rename(StoreFile(), original);
         // The link may be made before the file it leads to, since a link is only text until it is
         // followed.
         fs::create_symlink("away", StoreFile());
         folder.Write("away", "another file");
       },
       [&] {
         fs::remove(StoreFile());
         fs::remove(away);
         fs::rename(original, StoreFile());
       }},
  };
  for (const auto& [kind, make, undo] : cases) {
    make();
    expectRefused(kind);
    // The same file goes back to its path, and the service takes it up again without being opened
    // anew.
    undo();
    EXPECT_EQ(me.User()["ruby"], rubies) << kind << ": nothing of it was kept";
  }

  // Reached through a link, it is the file that the link leads to now that counts.
  service.reset();
  fs::create_directory(away);
  fs::rename(StoreFile(), away / "store.sqlite");
  fs::create_symlink("away/store.sqlite", StoreFile());
  service = Open();
  ASSERT_NE(service, nullptr) << openError;
  // The service followed the link to the store that is there and did not make a new one.
  EXPECT_FALSE(service->MadeStore());
  EXPECT_EQ(Buy(kBox)["code"], 200);
  // The link itself is untouched; what is gone is the file behind it, so looking at the path alone
  // would not show the change.
  fs::rename(away / "store.sqlite", original);
  expectRefused("moved from behind its link");
  fs::rename(original, away / "store.sqlite");
  EXPECT_EQ(Buy(kBox)["code"], 200);
  EXPECT_EQ(me.User()["ruby"], rubies - 2) << "each purchase paid once";

  service.reset();
  fs::remove(StoreFile());
  fs::rename(away / "store.sqlite", StoreFile());
  service = Open();
  ASSERT_NE(service, nullptr) << openError;

  // A deleted store leaves its log behind, which must not be rolled into the store made next.
  fs::remove(StoreFile());
  expectRefused("deleted");
  service.reset();
  // The += joins the text to the file name; / would make a path below it. The check makes sure
  // that there is a log for the next start to deal with.
  ASSERT_TRUE(fs::exists(fs::path(StoreFile()) += "-wal"));
  service = Open();
  ASSERT_NE(service, nullptr) << openError;
  EXPECT_TRUE(service->MadeStore());
  // The new store does not know the old account, so the player has to log in again before it can
  // ask for anything.
  me.Login("me");
  EXPECT_EQ(me.User()["ruby"], 100);
  EXPECT_EQ(me.User()["name"], "User#1") << "the store's counters are its own";
  EXPECT_EQ(me.Info()["heroes"][4]["win"], 0);
}

// The log that the store which went leaves beside its path holds pages of that store. Rolled into
// an older copy put in its place, it would bring back what the copy does not hold, or mix two
// stores.
TEST_F(ServiceTest, AnOlderCopyPutInPlaceOfTheStoreIsWhatTheNextStartFinds) {
  namespace fs = std::filesystem;
  const fs::path copy = folder.Path() / "copy.sqlite";
  const int rubies = me.User()["ruby"];
  // Whether a change is asked for, and refused, before the server ends.
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "with a change refused" : "with none asked for");
    // Closed before copying, so that the copy holds all that was kept so far and needs no log
    // beside it.
    service.reset();
    fs::copy_file(StoreFile(), copy, fs::copy_options::overwrite_existing);
    service = Open();
    ASSERT_NE(service, nullptr) << openError;
    // Two purchases that the copy does not hold. If they came back after the restart, the rubies
    // below would be two fewer.
    EXPECT_EQ(Buy(kBox)["code"], 200);
    EXPECT_EQ(Buy(kBox)["code"], 200);

    // The rename puts the copy over the live store while the service still has the old file open.
    fs::rename(copy, StoreFile());
    if (refused) {
      EXPECT_EQ(Buy(kBox)["code"], 521);
    }
    service.reset();
    service = Open();
    ASSERT_NE(service, nullptr) << openError;
    // This holds in the second pass as well, because the first one ends with the copy's own amount
    // in the store.
    EXPECT_EQ(me.User()["ruby"], rubies) << "as the copy holds it";
  }
}

}  // namespace
}  // namespace kv::Server
