// The game's own client against the local server, over TLS.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "app/app_settings.h"
#include "app/game_manager.h"
#include "app/web_server.h"
#include "app/ws_request.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/https_client.h"
#include "foundation/data/global.h"
#include "foundation/data/shop.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"
#include "server/database.h"
#include "server/local_server.h"
#include "services/local/local_services.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

// Lets a request through and can lose its reply, as a bad network does.
class LossyClient final : public HttpClient {
 public:
  explicit LossyClient(const std::filesystem::path& caFile) : https({.caFile = caFile}) {}

  // Armed for a single Post, which clears it again, so the request that follows gets its true
  // reply.
  bool loseNextReply = false;

  std::unique_ptr<HttpTransfer> Post(HttpPost post) override {
    // The request goes out before the flag is looked at, so the server acts on it even when the
    // reply is to be lost.
    std::unique_ptr<HttpTransfer> transfer = https.Post(std::move(post));
    if (!std::exchange(loseNextReply, false)) return transfer;
    return std::make_unique<LostReply>(std::move(transfer));
  }

 private:
  struct LostReply final : HttpTransfer {
    explicit LostReply(std::unique_ptr<HttpTransfer> real) : real(std::move(real)) {}
    // Failure is reported only once the real reply is in, so by then the server has finished its
    // work. Until then null means still pending.
    const HttpResponse* Poll() override { return real->Poll() ? &failure : nullptr; }

    std::unique_ptr<HttpTransfer> real;
    HttpResponse failure{.isNetworkError = true};
  };

  HttpsClient https;
};

class RealClientTest : public testing::Test {
 protected:
  RealClientTest() {
    // The client's clock reads the same `now` as the server's, so setting it moves both sides at
    // once.
    WallClock::SetSource([this] { return DateTime::FromUnixSeconds(now); });
    Services::Install(&interfaces);
    Http::SetClient(network);
    AppSettings::Current().serverAddress = server->Address();
    GameManager::Singleton().Init();
    GameManager::Singleton().LoadData();
  }

  static WebServer& Web() { return WebServer::Singleton(); }
  static Info::My& Me() { return Info::My::Singleton(); }
  static Info::Game& Lobby() { return Info::Game::Singleton(); }

  // The deadline uses the steady clock because `now` stands still unless a test sets it. A timeout
  // ends only this function; the caller goes on with its next line.
  void WaitUntil(const std::function<bool()>& condition) {
    constexpr float kFrameSeconds = 0.02f;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      // Each turn advances the game by 20 ms but sleeps only 0.2 ms, so game time can run up to a
      // hundred times faster than real time.
      services.Advance(kFrameSeconds);
      engine->Step(kFrameSeconds);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  // Waits for the reply to whatever `send` asks, which must succeed, and closes the reward box.
  Json Succeed(const std::function<void(ReplyCallback)>& send) {
    std::optional<int> code;
    Json reply;
    send([&](int replyCode, const Json& body) {
      code = replyCode;
      reply = body;
    });
    // Any reply ends the wait, whatever its code; the check for 200 comes after, so a refusal
    // shows its body instead of timing out.
    WaitUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, 200) << reply;
    Lobby().GetReward();
    return reply;
  }
  // Takes a WebServer method whose last parameter is the callback; the arguments before it are
  // passed on in order.
  template <class Operation, class... Args>
  Json Ask(Operation operation, const Args&... args) {
    return Succeed([&](ReplyCallback done) { (Web().*operation)(args..., std::move(done)); });
  }

  // AccountLogin has to wait for isInitAuth, and UserInfo comes last because it loads the model
  // that the tests compare.
  void SignIn(std::string_view type) {
    WaitUntil([] { return GameManager::Singleton().isInitAuth; });
    Succeed([type](ReplyCallback done) { GameManager::Singleton().AccountLogin(type, done); });
    Ask(&WebServer::UserInfo);
  }

  void StartMatch(bool win) {
    Ask(&WebServer::GameStart);
    Lobby().result = {.win = win, .kill = 3, .death = 2, .assist = 1};
  }

  // What the lobby does with a result when the battle hands over.
  static void ApplyResult() {
    // Taking the result also resets the lobby's copy, so the figures of one match cannot leak into
    // the next.
    const Info::Game::Result result = std::exchange(Lobby().result, {});
    Info::Unit& hero = *Me().hero;
    Me().AddCoin(result.coin);
    Me().point += result.point;
    // The player's total never falls, while the hero gets the signed figure: a result of -5 adds 0
    // here and passes -5 to AddTrophy.
    Me().trophy += std::max(result.trophy, 0);
    hero.AddTrophy(result.trophy);
    ++(result.win ? hero.win : hero.lose);
    hero.kill += result.kill;
    hero.death += result.death;
    hero.assist += result.assist;
  }

  // Flattens the model into an array compared by position, so the order of quests and heroes
  // counts too. A field left out here is not checked by ExpectModelToEqualAFreshOne.
  static Json Model() {
    const Info::My& me = Me();
    Json model = {me.usn,  me.nickname, me.iconid, me.heroid,     me.trophy,   me.trophyRoad,
                  me.ruby, me.coin,     me.point,  me.battlePass, me.freePass, me.promotion};
    for (DateTime time : {me.boostTime, me.freeTime, me.adTime}) model.push_back(time.milliseconds);
    for (const Info::Quest& quest : me.quest) model.push_back({quest.id, quest.count, quest.max});
    for (const auto& hero : me.inven.unitList) {
      model.push_back({hero->id, hero->code, hero->grade, hero->stone, hero->trophy, hero->win,
                       hero->lose, hero->kill, hero->death, hero->assist,
                       hero->adTime.milliseconds});
    }
    return model;
  }

  void ExpectModelToEqualAFreshOne() {
    // The copy must be taken before UserInfo, which overwrites the model. An empty diff means
    // equality; otherwise it lists the positions that differ.
    const Json kept = Model();
    Ask(&WebServer::UserInfo);
    EXPECT_EQ(Json::diff(kept, Model()), Json::array());
  }

  // The order of these members matters: the server needs the folder, `now` and serverError, and
  // the network needs the server's certificate. Destruction runs backwards, so the server is gone
  // before its folder.
  TempFolder folder;
  std::atomic<int64_t> now = 1'800'000'000;
  LocalServices services{{}};
  Services interfaces = services.Interfaces();
  std::string serverError;
  std::unique_ptr<LocalServer> server = LocalServer::Start(
      {.dataDir = folder.Path(), .clock = [this] { return now.load(); }, .seed = 1}, serverError);
  // Shared with Http, so that a test can still set loseNextReply after the client is installed.
  std::shared_ptr<LossyClient> network = std::make_shared<LossyClient>(server->CertificatePath());
  std::unique_ptr<Engine> engine = Engine::Start({});
};

TEST_F(RealClientTest, AfterEveryOperationTheModelEqualsAFreshOne) {
  constexpr int kPassProduct = 2;
  // Errors logged before this point are not held against the test; the count is compared again
  // near the end.
  const int errors = Log::ErrorCount();
  Ask(&WebServer::Version);
  SignIn(LoginType::kGuest);
  EXPECT_TRUE(Lobby().IsSeason());

  // Where a reply carries nothing, the screen that asked changes the model itself.
  Ask(&WebServer::UserName, Me().nickname = "Thistle");
  // The assignment is both the change to the model and the argument: iconid becomes 3, and 3 is
  // sent.
  Ask(&WebServer::UserIcon, Me().iconid = 3);
  Ask(&WebServer::PostList);
  EXPECT_EQ(Lobby().postUnread, 3);
  for (const auto& post : Lobby().postList) {
    Ask(&WebServer::PostOpen, post->id);
    Ask(&WebServer::PostRemove, post->id);
  }
  Ask(&WebServer::HeroUpgrade, Me().hero->id);
  EXPECT_EQ(Me().hero->grade, 2);
  Ask(&WebServer::BoostCharge);
  Ask(&WebServer::ADShow);
  // Wins and a loss, so that both counters of the hero and both branches of ApplyResult are
  // compared with the server's.
  for (bool win : {true, false, true, true}) {
    StartMatch(win);
    Ask(&WebServer::GameFinish);
    ApplyResult();
  }
  EXPECT_EQ(Lobby().userList[8]->hero->grade, 2);
  ExpectModelToEqualAFreshOne();

  Ask(&WebServer::QuestReward, 0);
  for (int product : {1, kPassProduct, 3, 6}) Ask(&WebServer::ShopBuy, product);
  for (int step = 1; step <= 3; ++step) {
    Ask(&WebServer::TrophyRoad, step);
    Ask(&WebServer::FreePass, step);
    Ask(&WebServer::BattlePass, step);
  }
  EXPECT_FALSE(Me().inven.GetUnit(Lobby().basttlePassHero)->IsFree());

  // Needs at least one free hero in the list. The first star follows the iterator, the second the
  // pointer it holds.
  Info::Unit& lent = **std::ranges::find_if(Me().inven.unitList, &Info::Unit::IsFree);
  const Json trial = Ask(&WebServer::ADHero, lent.id, lent.code);
  // The reply's id and time are written into the model by hand, and the comparison further down
  // checks them against the server's own.
  lent.id = trial["hero"];
  lent.adTime = JsonTextParser::ToTime(trial["time"]);
  EXPECT_TRUE(lent.IsUseable());
  Ask(&WebServer::HeroSelect, lent.code);
  Me().SetHero(lent.code);

  Lobby().CheckRanking(0);
  Ask(&WebServer::RankList, 0);
  EXPECT_EQ(Lobby().rankDic[0].top.size(), 100);
  EXPECT_EQ(Lobby().rankDic[0].my->trophy, 75);

  const Data::Global& tables = Data::Global::Singleton();
  Web().TrophySet(tables.trophyList[1]);
  Web().BattlePassSet(tables.battlePassList[1]);
  Web().RankRewardSet(tables.rankRewardList[1]);
  ExpectModelToEqualAFreshOne();
  EXPECT_EQ(Log::ErrorCount(), errors) << Log::LastError();

  // No callback here, so the wait watches the response of the returned request, which the shared
  // pointer keeps alive.
  const std::shared_ptr<WSRequest> report = Web().ErrorLog("error", "trace");
  WaitUntil([&] { return !report->response.is_null(); });
  EXPECT_EQ(report->response["idx"], "1");
}

TEST_F(RealClientTest, AMatchWhoseReplyWasLostIsPaidOnceByTheRetry) {
  SignIn(LoginType::kGameCentre);
  StartMatch(true);
  // Set only after StartMatch, or the reply to one of its requests would be lost instead of
  // GameFinish's.
  network->loseNextReply = true;
  // Called directly because Ask would wait for a reply of 200, and this one is meant to fail.
  Web().GameFinish();
  WaitUntil([] { return Web().IsAwaitingPlayer(); });
  Web().Retry(0);
  WaitUntil([] { return Web().IsIdle(); });

  ApplyResult();
  // Checks the client's sum; the comparison after it checks that the server paid the same amount.
  EXPECT_EQ(Me().coin, 1040);
  ExpectModelToEqualAFreshOne();
}

TEST_F(RealClientTest, AnUnreadableRecordIsToldAsSuchAndLeftAsItIs) {
  SignIn(LoginType::kGuest);
  Server::Database store(folder.Path() / "store.sqlite");
  // Keeps the first 100 characters, as substr counts from 1, which cuts the record short.
  store.Run("UPDATE players SET record = substr(record, 1, 100) WHERE usn = ?", Me().usn);
  const auto stored = [&] {
    Server::Database::Rows rows = store.Query("SELECT record FROM players WHERE usn = ?", Me().usn);
    return rows.Next() ? rows.Text(0) : "no such player";
  };
  // Read after the damage and before the request, so any rewrite or removal of the row by the
  // server shows up as a difference.
  const std::string damaged = stored();

  Web().UserInfo();
  WaitUntil([] { return Web().IsAwaitingPlayer(); });
  EXPECT_EQ(WebServer::errorMsg, Localization::GetString("msgRecordUnreadable"));
  EXPECT_EQ(stored(), damaged);
}

TEST_F(RealClientTest, TheSeasonEndsAtTheSameSecondOnBothSides) {
  SignIn(LoginType::kGuest);
  // Exactly the last instant of the season, with no second to spare. The season is over for the
  // client at this second, and the server must already hand out season 2.
  now = Lobby().battlePassTime.UnixSeconds();
  EXPECT_FALSE(Lobby().IsSeason());
  Ask(&WebServer::UserInfo);
  EXPECT_TRUE(Lobby().IsSeason());
  EXPECT_EQ(Lobby().season, 2);
}

}  // namespace
}  // namespace kv
