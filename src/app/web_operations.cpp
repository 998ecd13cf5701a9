// The operations of the protocol: what each one sends, and what its reply does to the model.
#include <utility>

#include "app/game_centre_manager.h"
#include "app/game_manager.h"
#include "app/web_server.h"
#include "app/ws_request.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/tables/table_rows.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"
#include "services/services.h"

namespace kv {
namespace {

using JsonTextParser::Member;

constexpr const char* kMarket = "Store";
constexpr const char* kLogTime = "yyyy/MM/dd HH:mm:ss";
constexpr int kMaintenancePatch = 5;  // From this "patch" level on, nobody may play.

// The major and minor number of "1.14" or "1.14.2".
std::optional<std::pair<int, int>> ParseVersion(std::string_view text) {
  // Pieces after the second are ignored, so "1.14.2" gives {1, 14}, while "1" and "1.x" give
  // nothing. Comparing numbers puts 1.9 below 1.14, where comparing text would put it above.
  const std::vector<std::string_view> pieces = TextParsing::Split(text, '.');
  if (pieces.size() < 2) return std::nullopt;
  const std::optional<int> major = TextParsing::ParseNumber<int>(pieces[0]);
  const std::optional<int> minor = TextParsing::ParseNumber<int>(pieces[1]);
  if (!major || !minor) return std::nullopt;
  return std::pair(*major, *minor);
}

// The service is asked afresh: its last report may be stale, or still on its way.
std::string CurrentIdentityId() {
  const std::optional<IdentityUser> user = Services::Get().identity.CurrentUser();
  // UserLogin takes an empty id to mean that nobody is signed in.
  return user ? user->userId : std::string();
}

}  // namespace

// The replies of the operations left out here hold nothing to apply.
void WebServer::DistributeMethods() {
  // Deliver looks an operation up here when its reply is Ok, and runs the method before the
  // caller's callback. An operation without a row goes straight to the callback.
  static constexpr ReceiveAttribute kHandlers[] = {
      {Code::version, &WebServer::VersionReceive},
      {Code::userLogin, &WebServer::UserLoginReceive},
      {Code::userLoginGC, &WebServer::UserLoginReceive},
      {Code::userInfo, &WebServer::UserInfoReceive},
      {Code::gameStart, &WebServer::GameStartReceive},
      {Code::gameFinish, &WebServer::GameFinishReceive},
      {Code::heroUpgrade, &WebServer::HeroUpgradeReceive},
      {Code::postList, &WebServer::PostListReceive},
      {Code::rankList, &WebServer::RankListReceive},
      {Code::adHero, &WebServer::ADHeroReceive},
      {Code::questReward, &WebServer::UserReceive},
      {Code::boostCharge, &WebServer::UserReceive},
      {Code::postOpen, &WebServer::GrantReceive},
      {Code::shopBuy, &WebServer::GrantReceive},
      {Code::trophyRoad, &WebServer::GrantReceive},
      {Code::battlePass, &WebServer::GrantReceive},
      {Code::freePass, &WebServer::GrantReceive},
      {Code::adShow, &WebServer::GrantReceive},
  };
  replyHandlers.clear();
  // Both login operations share one method, since their replies are applied in the same way.
  for (const ReceiveAttribute& tag : kHandlers) replyHandlers[tag.code] = tag.method;
}

// The body of a request made for a player: `usn` from the login reply, plus the operation's own
// members. UserLoginReceive must have run first, or `usn` is still empty.
Json WebServer::PlayerBody(const Json& members) const {
  Json body = {{"usn", usn}};
  // Operations without members pass `{}`, which need not arrive as an object; the test then leaves
  // the body with `usn` alone.
  if (members.is_object()) body.update(members);
  return body;
}

void WebServer::Version(ReplyCallback callback) {
  Request(Code::version, {{"version", BuildOptionDefine::version}, {"market", kMarket}},
          std::move(callback));
}

// Runs on an Ok reply and may turn it into a refusal by changing `packet.code`, which the callback
// receives afterwards. A build 1.14 facing version 1.15 gets Update, whatever the patch level.
// Facing 1.14.3 it counts as equal, and then patch 5 gives Patch while patch 4 lets the player in.
void WebServer::VersionReceive(WSRequest& packet) {
  updateURL = GetStringValue(packet.response, "url");
  // A version that cannot be read compares as older than any other.
  if (ParseVersion(GetStringValue(packet.response, "version")) >
      ParseVersion(BuildOptionDefine::version)) {
    packet.code = Result::Update;
  } else if (GetIntValue(packet.response, "patch") >= kMaintenancePatch) {
    packet.code = Result::Patch;
  }
}

// Logs in with the Game Centre id or with the identity service's user id, each through an
// operation of its own. `callback` must not be empty, because it is called without a test when
// there is no id.
void WebServer::UserLogin(ReplyCallback callback) {
  const GameManager& manager = GameManager::Singleton();
  const bool viaGameCentre = manager.IsLogin(LoginType::kGameCentre);
  const std::string id =
      viaGameCentre ? GameCentreManager::Singleton().GetID() : CurrentIdentityId();
  if (id.empty()) {
    // Nothing is sent in this case, and the caller is answered inside the call.
    callback(Result::NoAnswer, JsonTextParser::Null());
    return;
  }

  Json body = {{"market", kMarket},
               {"version", BuildOptionDefine::version},
               {"OS", Device::OperatingSystem()},
               {"model", Device::Model()},
               {"lang", Device::Language()}};
  if (!manager.token.empty()) body["token"] = manager.token;
  // The identity service's id travels as "usn" here. Later requests carry the `usn` that the reply
  // returns, which may be all the client knows of a Game Centre player's number.
  body[viaGameCentre ? "gamecenter" : "usn"] = id;
  Request(viaGameCentre ? Code::userLoginGC : Code::userLogin, std::move(body),
          std::move(callback));
}

void WebServer::UserLoginReceive(WSRequest& packet) {
  // Set before the block is looked at, so a blocked player also has `isLogin` and `usn`.
  isLogin = true;
  usn = GetStringValue(packet.response, "usn");

  const DateTime block = JsonTextParser::ToDateTime(packet.response, "block");
  // A block that ends at this very moment counts as over.
  if (block <= DateTime::Now()) return;
  // The comparison uses the moment itself; only the text shown to the player is put in local time.
  const CalendarTime until = block.Local();
  errorMsg = Localization::GetStringFormat("update4", until.year, until.month, until.day,
                                           until.hour, until.minute);
  // The reply came as Ok, so without this the callback would let a blocked player in.
  packet.code = Result::Block;
}

void WebServer::UserInfo(ReplyCallback callback) {
  Request(Code::userInfo, PlayerBody({}), std::move(callback));
}

void WebServer::UserInfoReceive(WSRequest& packet) {
  const Json& reply = packet.response;
  Log::Info("Server Time {}", ToText(JsonTextParser::ToTime(Member(reply, "time")), kLogTime));
  // From here on Request adds this key to each body, provided it is above 0.
  loginKey = GetIntValue(reply, "key");
  Info::My::Singleton().Set(reply);

  Info::Game& game = Info::Game::Singleton();
  game.season = GetIntValue(reply, "season");
  game.battlePassTime = JsonTextParser::ToTime(Member(reply, "seasonTime"));
  game.basttlePassHero = GetIntValue(reply, "seasonHero");
  Log::Info("Season Time {}", ToText(game.battlePassTime, kLogTime));

  // Comes last, when the player and the season are already in the model.
  GameManager::Singleton().TrackingLogin();
}

void WebServer::UserName(const std::string& nickName, ReplyCallback callback) {
  // No method is registered for this reply, so the model keeps the old name unless the callback
  // changes it.
  Request(Code::userName, PlayerBody({{"name", nickName}}), std::move(callback));
}

void WebServer::UserIcon(int icon, ReplyCallback callback) {
  Request(Code::userIcon, PlayerBody({{"icon", icon}}), std::move(callback));
}

void WebServer::GameStart(ReplyCallback callback) {
  const std::shared_ptr<Info::Unit> hero = Info::My::Singleton().hero;
  // A game cannot start without a chosen hero. As in UserLogin, the refusal comes inside the call
  // and needs a callback that is not empty.
  if (!hero) {
    callback(Result::NoAnswer, JsonTextParser::Null());
    return;
  }
  Request(Code::gameStart, PlayerBody({{"hero", hero->code}, {"trophy", hero->trophy}}),
          std::move(callback));
}

void WebServer::GameStartReceive(WSRequest& packet) {
  // GameFinish sends this id back, so the start must have been answered before a result is
  // reported.
  gameID = GetStringValue(packet.response, "game");
  Info::Game::Singleton().SetUsers(Member(packet.response, "heroes"));
}

// Reports the battle's counts. They are copied into the body at the time of the call, so later
// changes to the result are not sent even if the request waits in the queue. Unlike GameStart, it
// goes out without a hero too, with an empty id, and it names the hero by `id` where GameStart
// uses `code`.
void WebServer::GameFinish(ReplyCallback callback) {
  const std::shared_ptr<Info::Unit> hero = Info::My::Singleton().hero;
  const Info::Game::Result& result = Info::Game::Singleton().result;
  Request(Code::gameFinish,
          PlayerBody({{"game", gameID},
                      {"hero", hero ? hero->id : std::string()},
                      {"win", result.win},
                      {"kill", result.kill},
                      {"death", result.death},
                      {"assist", result.assist},
                      {"level", result.level},
                      {"skill", result.skill},
                      {"monster", result.monster},
                      {"tower", result.tower},
                      {"minion", result.minion},
                      {"recall", result.recall},
                      {"damage", result.damage},
                      {"time", result.playTime}}),
          std::move(callback));
}

void WebServer::GameFinishReceive(WSRequest& packet) {
  // The reward goes into the same result that held the reported counts, and those stay as they
  // were. It is in place before the callback runs.
  const Json& reward = GetObjectCollection(packet.response, "reward");
  Info::Game::Result& result = Info::Game::Singleton().result;
  result.trophy = GetIntValue(reward, "trophy");
  result.coin = GetIntValue(reward, "coin");
  result.point = GetIntValue(reward, "point");
  Info::My::Singleton().UpdateQuest(packet.response);
}

void WebServer::HeroSelect(int id, ReplyCallback callback) {
  // The reply has no method of its own; applying the new choice is left to the callback.
  Request(Code::heroSelect, PlayerBody({{"hero", id}}), std::move(callback));
}

void WebServer::HeroUpgrade(const std::string& id, ReplyCallback callback) {
  Request(Code::heroUpgrade, PlayerBody({{"hero", id}}), std::move(callback));
}

void WebServer::HeroUpgradeReceive(WSRequest& packet) {
  // The upgrade changes both the player's data and the hero, and the reply brings each in a member
  // of its own.
  UserReceive(packet);
  Info::My::Singleton().inven.UpdateUnit(GetObjectCollection(packet.response, "hero"));
}

void WebServer::PostList(ReplyCallback callback) {
  Request(Code::postList, PlayerBody({}), std::move(callback));
}

void WebServer::PostListReceive(WSRequest& packet) {
  Info::Game::Singleton().UpdatePost(Member(packet.response, "post"));
}

void WebServer::PostOpen(const std::string& id, ReplyCallback callback) {
  Request(Code::postOpen, PlayerBody({{"id", id}}), std::move(callback));
}

void WebServer::PostRemove(const std::string& id, ReplyCallback callback) {
  Request(Code::postRemove, PlayerBody({{"id", id}}), std::move(callback));
}

void WebServer::RankList(int hero, ReplyCallback callback) {
  Request(Code::rankList, PlayerBody({{"hero", hero}}), std::move(callback));
}

void WebServer::RankListReceive(WSRequest& packet) {
  // The hero is read from the reply, not remembered from the request, so the ranks are filed under
  // the hero the server answered for.
  const int hero = GetIntValue(packet.response, "hero");
  Info::Game::Singleton().UpdateRank(hero, Member(packet.response, "ranks"));
  Info::Game::Singleton().UpdateMyRank(hero, GetObjectCollection(packet.response, "my"));
}

void WebServer::ShopBuy(int pid, ReplyCallback callback) {
  Request(Code::shopBuy, PlayerBody({{"product", pid}}), std::move(callback));
}

void WebServer::TrophyRoad(int step, ReplyCallback callback) {
  Request(Code::trophyRoad, PlayerBody({{"id", step}}), std::move(callback));
}

void WebServer::BattlePass(int step, ReplyCallback callback) {
  Request(Code::battlePass, PlayerBody({{"id", step}}), std::move(callback));
}

void WebServer::FreePass(int step, ReplyCallback callback) {
  Request(Code::freePass, PlayerBody({{"id", step}}), std::move(callback));
}

void WebServer::QuestReward(int index, ReplyCallback callback) {
  // Callers count quests from 0 and the protocol from 1: index 0 is sent as 1, index 2 as 3.
  Request(Code::questReward, PlayerBody({{"index", index + 1}}), std::move(callback));
}

void WebServer::BoostCharge(ReplyCallback callback) {
  Request(Code::boostCharge, PlayerBody({}), std::move(callback));
}

void WebServer::ADShow(ReplyCallback callback) {
  Request(Code::adShow, PlayerBody({}), std::move(callback));
}

void WebServer::ADHero(const std::string& id, int code, ReplyCallback callback) {
  Request(Code::adHero, PlayerBody({{"hero", id}, {"code", code}}), std::move(callback));
}

void WebServer::ADHeroReceive(WSRequest& packet) {
  // Only the quests are updated here; unlike adShow, this reply is not searched for rewards.
  Info::My::Singleton().UpdateQuest(packet.response);
}

void WebServer::UserReceive(WSRequest& packet) {
  Info::My::Singleton().Update(GetObjectCollection(packet.response, "user"));
}

// Shared by the operations that can hand something out. The player's data is updated in any case,
// the reward list only when the reply has one.
void WebServer::GrantReceive(WSRequest& packet) {
  UserReceive(packet);
  const Json& rewards = GetObjectCollectionArray(packet.response, "rewards");
  // A missing, empty or malformed list ends here and leaves the earlier rewards untouched.
  if (rewards.is_null()) return;

  // Stones and heroes that no reward box has handed over yet must not be lost with the old list.
  Info::Game::Singleton().GetReward();
  Info::Game::Singleton().UpdateReward(rewards);
}

// Sends one row of the trophy table. It names no player and takes no callback, though Request
// still adds the login key when there is one.
void WebServer::TrophySet(const Data::TrophyRow& row) {
  Json body = {{"id", std::to_string(row.index)}, {"trophy", row.count}, {"type", row.type}};
  // The type decides which column becomes "value"; a row of another type goes without that member.
  if (row.type == Data::TrophyRow::kCoin) body["value"] = row.coin;
  if (row.type == Data::TrophyRow::kBox) body["value"] = row.box;
  if (row.type == Data::TrophyRow::kHero) body["value"] = row.hero;
  Request(Code::trophyRoadSet, std::move(body));
}

void WebServer::BattlePassSet(const Data::BattlePassRow& row) {
  // The index goes as text here and in TrophySet, but as a number in RankRewardSet.
  Request(Code::battlePassSet, {{"id", std::to_string(row.index)},
                                {"point", row.point},
                                {"type", row.type},
                                {"value", row.value},
                                {"freeType", row.freeType},
                                {"freeValue", row.freeValue}});
}

void WebServer::RankRewardSet(const Data::RankRewardRow& row) {
  Request(Code::rankRewardSet, {{"rank", row.index}, {"ruby", row.ruby}, {"stone", row.stone}});
}

}  // namespace kv
