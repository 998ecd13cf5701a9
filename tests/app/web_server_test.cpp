/*
 * Drives the request queue of WebServer with hand-written replies and checks what is sent, what a
 * reply changes and who is told. One queued request is in flight at a time; Reply(), End() and
 * FailTransfer() finish it, after which the next goes out. A finished request ends in its
 * callback, in a message box or, on the title, in WebServer::errorMsg. Several tests start with
 * FetchPlayer(), because the login key and the selected hero it brings in go into later requests.
 * Codes noted by callbacks gather in codes, so its length also tells how often callbacks ran.
 */
#include "app/app_test.h"
#include "app/ws_request.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "foundation/tables/table_rows.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kOk = R"({"code":200})";

class WebServerTest : public AppTest {
 protected:
  // Fetches a player who has hero 5 selected and the login key 77.
  void FetchPlayer() {
    // Set before UserInfo(), whose body carries this id.
    Server().usn = "u1";
    Server().UserInfo();
    Reply(R"({"code":200,"key":77,"user":{"hero":5,"coin":10},"season":3,
              "heroes":[{"id":"h5","code":5,"grade":1,"trophy":12}]})");
  }

  // The box that asks whether to try again is lost to a scene change and comes back; its OK sends
  // the request at the head again, and the box is gone.
  void TryAgainAfterASceneChange() {
    // Dropping the box without a press leaves the request unanswered, so the next step has to put
    // the question again.
    screens.box.reset();  // As a scene change would.
    Step();
    screens.PressOk();
    Step(3);
    EXPECT_FALSE(screens.box);
  }
};

TEST_F(WebServerTest, PostsOneRequestAtATimeAndAppliesTheReplyBeforeTheCallback) {
  FetchPlayer();
  Server().BoostCharge([&](int code, const Json&) {
    // Assigns both values at once: the coin read here is 25 only if the reply was applied before
    // the callback ran.
    codes = {code, Info::My::Singleton().coin};
    // Sent from inside a callback, this one joins the queue behind the postList below.
    Server().BoostCharge(Note());
  });
  Server().PostList();
  // PostList() has been called by now, yet the charge is still the last post, as it has no reply
  // so far.
  EXPECT_EQ(Last().post.url, "https://server.test/main/boostCharge");
  EXPECT_EQ(Last().post.contentType, "application/json");

  Reply(R"({"code":200,"user":{"coin":25}})");
  EXPECT_THAT(codes, ElementsAre(200, 25));
  EXPECT_EQ(Last().Operation(), "postList");
  Reply(kOk);
  Reply(R"({"code":346,"user":{"coin":99}})");
  EXPECT_THAT(codes, ElementsAre(200, 25, 346));
  // The refused reply offered 99, but a code of 346 leaves the player untouched.
  EXPECT_EQ(Info::My::Singleton().coin, 25);
  // userInfo, boostCharge, postList and the boostCharge from the callback.
  EXPECT_EQ(PostCount(), 4u);
}

TEST_F(WebServerTest, SendsEachOperationsMembersInOrder) {
  Server().Version();
  EXPECT_EQ(Last().post.body, R"({"version":"1.14","market":"Store"})");
  Reply(kOk);
  FetchPlayer();
  // Still the userInfo request, which goes out without a key because its reply is what brings one.
  EXPECT_EQ(Last().post.body, R"({"usn":"u1"})");
  Server().gameID = "g";
  Info::Game::Singleton().result = {.win = true, .playTime = 90, .kill = 3};

  WebServer& s = Server();
  // Each row gives the call, its operation and the members expected between usn and key. The byte
  // 0xFF in the name is not valid UTF-8 and must arrive as U+FFFD. QuestReward(1) sends index 2,
  // as the server counts quests from one.
  const std::tuple<std::function<void()>, std::string, std::string> cases[] = {
      {[&] { s.UserName("A\"\xff"); }, "userName", "\"name\":\"A\\\"\uFFFD\""},
      {[&] { s.UserIcon(7); }, "userIcon", R"("icon":7)"},
      {[&] { s.GameFinish(); }, "gameFinish",
       R"("game":"g","hero":"h5","win":true,"kill":3,"death":0,"assist":0,"level":0,"skill":0,)"
       R"("monster":0,"tower":0,"minion":0,"recall":0,"damage":0,"time":90)"},
      {[&] { s.GameStart(); }, "gameStart", R"("hero":5,"trophy":12)"},
      {[&] { s.HeroSelect(6); }, "heroSelect", R"("hero":6)"},
      {[&] { s.HeroUpgrade("h5"); }, "heroUpgrade", R"("hero":"h5")"},
      {[&] { s.PostOpen("p1"); }, "postOpen", R"("id":"p1")"},
      {[&] { s.PostRemove("p1"); }, "postRemove", R"("id":"p1")"},
      {[&] { s.RankList(4); }, "rankList", R"("hero":4)"},
      {[&] { s.ShopBuy(2); }, "shopBuy", R"("product":2)"},
      {[&] { s.TrophyRoad(1); }, "trophyRoad", R"("id":1)"},
      {[&] { s.BattlePass(2); }, "battlePass", R"("id":2)"},
      {[&] { s.FreePass(3); }, "freePass", R"("id":3)"},
      {[&] { s.QuestReward(1); }, "questReward", R"("index":2)"},
      {[&] { s.ADHero("", 9); }, "adHero", R"("hero":"","code":9)"},
  };
  for (const auto& [send, operation, members] : cases) {
    send();
    EXPECT_EQ(Last().Operation(), operation);
    EXPECT_EQ(Last().post.body, R"({"usn":"u1",)" + members + R"(,"key":77})");
    // Frees the queue; without it the next row's request would wait and Last() would still show
    // this one.
    Reply(kOk);
  }

  // Differs from the rows above: no usn, the index as text, and a value taken from hero (9) while
  // coin (1) is not sent.
  s.TrophySet({.index = 4, .count = 60, .type = 2, .coin = 1, .hero = 9});
  EXPECT_EQ(Last().post.body, R"({"id":"4","trophy":60,"type":2,"value":9,"key":77})");
}

TEST_F(WebServerTest, AFailedTransferIsRetriedWithTheSameBytesWhileOthersWait) {
  FetchPlayer();
  Server().ShopBuy(3, Note());
  const std::string firstBody = Last().post.body;
  // Four ways to fail: no connection, an HTTP error despite a good body, an empty body, and a body
  // of 100000 open brackets that is no complete JSON.
  const HttpResponse failures[] = {{.isNetworkError = true, .text = {}, .error = {}},
                                   {.isHttpError = true, .status = 500, .text = kOk, .error = {}},
                                   {.status = 200, .text = "", .error = {}},
                                   {.status = 200, .text = std::string(100000, '['), .error = {}}};
  for (const HttpResponse& failure : failures) {
    End(failure);
    // Queued behind the failed purchase, so each round adds a waiting request that must not slip
    // ahead of it.
    Server().PostList();
    ASSERT_TRUE(screens.box);
    EXPECT_EQ(screens.box->text, Localization::GetString("msgNetworkRetry"));

    TryAgainAfterASceneChange();
    EXPECT_EQ(Last().post.body, firstBody);
  }
  // None of the four failures reached the callback; the purchase is answered once, when it
  // succeeds.
  EXPECT_THAT(codes, IsEmpty());
  Reply(kOk);
  EXPECT_THAT(codes, ElementsAre(200));

  EXPECT_EQ(Last().Operation(), "postList");
  FailTransfer();
  screens.PressCancel();
  EXPECT_TRUE(Runtime::IsQuitting());
}

TEST_F(WebServerTest, WhatTheServersDiskCouldNotTakeIsToldAsThatAndMaySendTheSameBytesAgain) {
  constexpr const char* kNotWritten =
      R"({"code":507,"msg":"the server's store could not be written"})";
  FetchPlayer();
  Server().ShopBuy(3, Note());
  Server().PostList(Note());
  const std::string purchase = Last().post.body;
  Reply(kNotWritten);
  ASSERT_TRUE(screens.box);
  // Unlike a lost connection, where cancelling quits the game, cancelling here hands 507 to the
  // callback and play goes on.
  EXPECT_EQ(screens.box->type, MessageBoxType::OK_CANCLE);
  EXPECT_EQ(screens.box->text, Localization::GetString("msgDiskFullRetry"));
  EXPECT_THAT(codes, IsEmpty());

  TryAgainAfterASceneChange();
  EXPECT_EQ(Last().post.body, purchase);
  Reply(R"({"code":200,"user":{"ruby":99}})");
  EXPECT_THAT(codes, ElementsAre(200));
  EXPECT_EQ(Info::My::Singleton().ruby, 99);

  EXPECT_EQ(Last().Operation(), "postList");
  Reply(kNotWritten);
  screens.PressCancel();
  Step(2);
  EXPECT_THAT(codes, ElementsAre(200, 507)) << "given up, it is a refusal";
  EXPECT_TRUE(Server().IsIdle());
  EXPECT_FALSE(Runtime::IsQuitting());

  screens.isTitleUp = true;
  Server().UserInfo(Note());
  Reply(kNotWritten);
  EXPECT_EQ(WebServer::errorMsg, Localization::GetString("msgDiskFull"));
  // Unchanged since the cancel: on the title the callback is not run and the message takes its
  // place.
  EXPECT_THAT(codes, ElementsAre(200, 507));
}

TEST_F(WebServerTest, OnTheTitleFailuresOnlyLeaveAMessage) {
  screens.isTitleUp = true;
  Server().Version(Note());
  Reply(R"({"code":604})");
  EXPECT_EQ(WebServer::errorMsg, Localization::GetString("code604"));
  Server().UserInfo(Note());
  Reply(R"({"code":520})");
  EXPECT_EQ(WebServer::errorMsg, Localization::GetString("msgRecordUnreadable"));
  // Each request here starts afresh, since a failure on the title leaves nothing at the head of
  // the queue to retry.
  Server().UserInfo(Note());
  Reply(R"({"code":521})");
  EXPECT_EQ(WebServer::errorMsg, Localization::GetString("msgStoreMoved"));
  Server().Version(Note());
  FailTransfer();
  EXPECT_EQ(WebServer::errorMsg, Localization::GetString("msgNetwork"));
  EXPECT_FALSE(screens.box);
  EXPECT_THAT(codes, IsEmpty());
}

TEST_F(WebServerTest, AnUnreadableRecordEndsTheGameButKeepsTheSignIn) {
  FetchPlayer();
  Settings::SetText("loginType", "GT");
  Server().ShopBuy(1, Note());
  Server().PostList(Note());
  Reply(R"({"code":520,"msg":"the player's record cannot be read"})");
  // The postList that was waiting is dropped along with the purchase, and neither callback runs.
  EXPECT_TRUE(Server().IsIdle());

  screens.box.reset();  // As a scene change would.
  Step();
  ASSERT_TRUE(screens.box);
  EXPECT_EQ(screens.box->text, Localization::GetString("msgRecordUnreadable"));
  Server().PostList(Note());
  // This would normally bring up the retry box, but the record's message has to stay.
  FailTransfer();
  EXPECT_EQ(screens.box->text, Localization::GetString("msgRecordUnreadable"))
      << "a request meanwhile asks no retry in its place";

  screens.PressOk();
  EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE);
  // A forced sign-out clears this; here it stays, so the next start can sign in to the same
  // account.
  EXPECT_EQ(Settings::GetText("loginType"), "GT");
  EXPECT_THAT(codes, IsEmpty());
}

TEST_F(WebServerTest, AForcedSignOutEmptiesTheQueueAndInsistsOnItsBox) {
  FetchPlayer();
  Settings::SetText("loginType", "GT");
  Server().ShopBuy(1, Note());
  Server().PostList(Note());
  Reply(R"({"code":601,"check":3})");
  EXPECT_TRUE(Server().IsIdle());

  screens.box.reset();
  Step();
  ASSERT_TRUE(screens.box);
  EXPECT_EQ(screens.box->type, MessageBoxType::OK);
  // The number under check is put into a second text that follows the one for the code.
  EXPECT_EQ(screens.box->text,
            Localization::GetString("code601") + Localization::GetStringFormat("update5", 3));

  screens.PressOk();
  // The box closes and the title scene loads over the following steps, not within the press
  // itself.
  Step(2);
  EXPECT_FALSE(screens.box);
  EXPECT_EQ(Scene::Name(), "Title");
  EXPECT_EQ(Settings::GetText("loginType"), "");
  EXPECT_EQ(WebServer::errorMsg, "");
  // FetchPlayer() had set it to 77.
  EXPECT_EQ(Server().loginKey, 0);
  EXPECT_THAT(codes, IsEmpty());
}

TEST_F(WebServerTest, TurnsRepliesIntoCodes) {
  // Measured against the client's version 1.14. Parts compare as numbers, so 1.9 is older (9 < 14)
  // and passes, while 1.20 gives -2. A newer version wins over a newer patch, which alone gives
  // -3. A version that is text but no number still lets the patch count, an array is ignored, and
  // a failing code such as 599 is kept whatever the version. A reply without a code, or one that
  // is no object, becomes 0.
  const std::pair<const char*, int> cases[] = {
      {R"({"code":200,"version":"1.20"})", -2},
      {R"({"code":200,"version":"2.0","patch":5})", -2},
      {R"({"code":200,"version":"1.9"})", 200},
      {R"({"code":200,"version":"0.99","patch":4})", 200},
      {R"({"code":200,"version":"1.14","patch":5})", -3},
      {R"({"code":200,"version":"soon","patch":5})", -3},
      {R"({"code":200,"version":[2]})", 200},
      {R"({"code":599,"version":"2.0"})", 599},
      {R"({"code":605})", 605},
      {R"({"msg":"no code"})", 0},
      {"[200]", 0},
  };
  for (const auto& [reply, code] : cases) {
    codes.clear();
    Server().Version(Note());
    Reply(reply);
    EXPECT_THAT(codes, ElementsAre(code)) << reply;
  }
}

TEST_F(WebServerTest, ABlockCountsOnlyWhileItLasts) {
  WallClock::SetSource([] { return DateTime::FromUnixSeconds(1'800'000'000); });
  WallClock::SetZone(TimeSpan::FromSeconds(9 * 3600));
  Manager().AccountLogin("GT", Note());
  Settle();
  // One second before the clock set above, so this block is over and the login succeeds.
  Reply(R"({"code":200,"usn":"u","block":{"_seconds":1799999999}})");
  Server().UserLogin(Note());
  Reply(R"({"code":200,"usn":"u","block":{"_seconds":1800086400}})");

  EXPECT_THAT(codes, ElementsAre(200, WebServer::Result::Block));
  // 1800086400 is 16 January 2027, 08:00 UTC; the zone of nine hours makes it 17:00.
  EXPECT_EQ(WebServer::errorMsg, Localization::GetStringFormat("update4", 2027, 1, 16, 17, 0));
}

TEST_F(WebServerTest, CallbacksAreReplacedOrSkippedButNeverRunTwice) {
  // Callbacks are held by operation, so the second call takes this one's place. It then runs on
  // the first reply and is used up by the second, leaving just the 1.
  Server().RankList(1, [&](int, const Json&) { ADD_FAILURE() << "replaced"; });
  Server().RankList(2, Note());
  Reply(R"({"code":1})");
  Reply(R"({"code":2})");
  EXPECT_THAT(codes, ElementsAre(1));

  Component* owner = GameObject::Create("Screen")->AddComponent<Component>();
  Server().PostList({owner, [](int, const Json&) { ADD_FAILURE() << "its owner is gone"; }});
  // The callback is tied to its owner and must be skipped when the reply comes after the owner is
  // gone.
  owner->Object().Destroy();
  Reply(kOk);
}

TEST_F(WebServerTest, InitDropsWhatIsInFlightEvenFromACallback) {
  Server().ADShow(Note());
  Server().Init();
  // The reply to this is being handled while Init() runs, and the PostList() that follows must
  // survive it.
  Server().Version([&](int, const Json&) {
    Server().Init();
    Server().PostList(Note());
  });
  // A late answer to the ADShow dropped by the first Init(); its 1 must not show up in codes.
  wire->exchanges[0].response = HttpResponse{.status = 200, .text = R"({"code":1})", .error = {}};
  Reply(kOk);
  Reply(R"({"code":2})");

  EXPECT_THAT(codes, ElementsAre(2));
  EXPECT_EQ(PostCount(), 3u);
}

TEST_F(WebServerTest, AnyAnswerToAMatchEndsTheWaitButOnlySuccessPays) {
  Server().GameStart(Note());
  // Answered at once, without any reply from the server.
  EXPECT_THAT(codes, ElementsAre(0)) << "no hero is selected";

  FetchPlayer();
  Server().GameFinish();
  Reply(R"({"code":400,"reward":{"coin":40}})");
  // The count rises on a refusal too, so the wait for a result ends, but the reward of 40 is not
  // credited.
  EXPECT_EQ(battle.resultsAnswered, 1);
  EXPECT_EQ(Info::Game::Singleton().result.coin, 0);

  Server().GameFinish();
  Reply(R"({"code":200,"reward":{"coin":40,"trophy":-4},"quest2":[3,2,10]})");
  EXPECT_EQ(battle.resultsAnswered, 2);
  EXPECT_EQ(Info::Game::Singleton().result.trophy, -4);
  // quest2 fills the second slot, index 1, and its middle number is the count.
  EXPECT_EQ(Info::My::Singleton().quest[1].count, 2);
}

TEST_F(WebServerTest, PendingRewardsAreNeverLost) {
  FetchPlayer();
  // No reward is taken off the list between rounds, so the empty array in the second must not wipe
  // out the first's.
  for (const char* rewards : {R"([{"stone":5,"hero":5}])", "[]", R"([{"coin":1},{"ruby":1}])"}) {
    Server().ADShow();
    Reply(fmt::format(R"({{"code":200,"rewards":{}}})", rewards));
    EXPECT_FALSE(Info::Game::Singleton().rewardList.empty());
  }
  EXPECT_EQ(Info::My::Singleton().inven.GetUnit(5)->stone, 5);
}

TEST_F(WebServerTest, AnErrorReportGoesBesideTheQueue) {
  Server().PostList(Note());
  // Run as a routine of its own, so it goes out although postList has no reply yet.
  Manager().StartRoutine(WebServer::ErrorReport(Server().ErrorLog("crash", "here")));
  EXPECT_EQ(Last().Operation(), "log/error");
  EXPECT_EQ(Last().post.body,
            R"({"usn":"","type":"crash","trace":"here","os":"A","bundle":49,"mode":"None"})");

  Reply(R"({"code":200,"idx":"512"})");
  // The reply went to the report; postList is still waiting for its own.
  EXPECT_THAT(codes, IsEmpty());
  EXPECT_THAT(screens.box.value().text, HasSubstr("512"));
  screens.PressOk();
  EXPECT_TRUE(Runtime::IsQuitting());
}

}  // namespace
}  // namespace kv
