// The client of the game's web server. Requests wait in a queue whose head alone is in flight; a
// reply is applied to the player model first and handed to the caller's callback after.
// docs/protocol.md describes the wire.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json_fwd.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "foundation/model/reply_callback.h"

namespace kv {

namespace Data {
struct BattlePassRow;
struct RankRewardRow;
struct TrophyRow;
}  // namespace Data

struct WSRequest;

class WebServer {
 public:
  // The operations. A name is also the path, with '/' for '_'.
  enum class Code {
    wait = -2,
    error = -1,
    none = 0,
    version = 1,
    userLogin,
    userLoginGC,
    userInfo,
    userName,
    userIcon,
    gameStart,
    gameFinish,
    heroSelect,
    heroUpgrade,
    postList,
    postOpen,
    postRemove,
    rankList,
    rankRewardSet,
    shopBuy = 17,
    trophyRoad,
    trophyRoadSet,
    battlePass,
    freePass,
    battlePassSet,
    questList,
    questUpdate,
    questReward,
    boostCharge,
    adShow,
    adHero,
    log_error,
  };

  // What a callback may receive besides the server's own codes.
  struct Result {
    static constexpr int Ok = 200;
    static constexpr int NoAnswer = 0;  // Nothing could be sent, or the reply held no code.
    static constexpr int Error = -1;
    static constexpr int Update = -2;  // A newer version is required.
    static constexpr int Patch = -3;   // The server is under maintenance.
    static constexpr int Nickname = -4;
    static constexpr int Block = -5;  // The account is blocked; ErrorMsg says until when.
  };

  // An entry of a server selection.
  struct ServerInfo {
    int id = 0;
    std::string name;
    std::string ip;
    int state = 0;
    int lv = 0;
    std::string nickname;
    bool live = false;

    void Update(const Json& info);
    Color StateColor() const;
  };

  std::string serverIP;   // The base address.
  std::string updateURL;  // Where a newer version can be had.
  int loginKey = 0;       // 0 until the player's data has been fetched.
  std::string usn;        // The server's id of the player.
  std::string message;    // The "msg" of the last reply.
  bool isLogin = false;
  std::string gameID;  // The match under way.
  std::vector<ServerInfo> serverList;
  int serverIndex = 0;
  // A fatal message that waits for the title screen to show it.
  static std::string errorMsg;
  // Set by the wiring when the server inside the game made its store here at this start, though the
  // sign-in names an account that it kept before: the title tells the player once.
  static std::string madeStoreAnew;

  static WebServer& Singleton();
  // Dispatches at most one reply. Called once a frame; it never makes the instance.
  static void Update();
  // Forgets the queue and the login. Stored callbacks stay.
  void Init();

  // The operations. Each callback runs once, unless the server signs the player out or a second
  // request of the same operation replaces it first. A failed transfer is retried, not reported.
  void Version(ReplyCallback callback = {});
  void UserLogin(ReplyCallback callback = {});
  void UserInfo(ReplyCallback callback = {});
  void UserName(const std::string& nickName, ReplyCallback callback = {});
  void UserIcon(int icon, ReplyCallback callback = {});
  void GameStart(ReplyCallback callback = {});
  void GameFinish(ReplyCallback callback = {});
  void HeroSelect(int id, ReplyCallback callback = {});
  void HeroUpgrade(const std::string& id, ReplyCallback callback = {});
  void PostList(ReplyCallback callback = {});
  void PostOpen(const std::string& id, ReplyCallback callback = {});
  void PostRemove(const std::string& id, ReplyCallback callback = {});
  void RankList(int hero, ReplyCallback callback = {});
  void ShopBuy(int pid, ReplyCallback callback = {});
  void TrophyRoad(int step, ReplyCallback callback = {});
  void BattlePass(int step, ReplyCallback callback = {});
  void FreePass(int step, ReplyCallback callback = {});
  // `index` is the quest's slot, from 0.
  void QuestReward(int index, ReplyCallback callback = {});
  void BoostCharge(ReplyCallback callback = {});
  void ADShow(ReplyCallback callback = {});
  void ADHero(const std::string& id, int code, ReplyCallback callback = {});

  // For a designer's tools: each uploads one row of a table.
  void TrophySet(const Data::TrophyRow& row);
  void BattlePassSet(const Data::BattlePassRow& row);
  void RankRewardSet(const Data::RankRewardRow& row);

  // Reports a fatal error, beside the queue. Hand the result to ErrorReport, which tells the player
  // the report's number and ends the application.
  std::shared_ptr<WSRequest> ErrorLog(const std::string& error, const std::string& trace,
                                      const WSRequest* packet = nullptr);
  static Routine ErrorReport(std::shared_ptr<WSRequest> error);

  // Queues a request and gives null; `log_error` is posted at once instead, and returned.
  std::shared_ptr<WSRequest> Request(Code code, Json body, ReplyCallback callback = {});
  void AddCallback(Code code, ReplyCallback callback);
  // 1 ends the application; any other value posts the head again.
  void Retry(int quit);
  // The head's operation once it is answered; otherwise `none`, `wait`, or once for a failure,
  // `error`.
  Code IsResponse();
  void ReceivePacket();

  // No request is queued or in flight.
  bool IsIdle() const { return requestList.empty(); }
  // The retry box, the forced sign-out box or the box that ends the game still awaits its answer.
  bool IsAwaitingPlayer() const { return question != Question::None; }

  // The selected entry of `serverList`, or null.
  const ServerInfo* Server() const;
  // The device's first IPv4 address, or the empty text.
  static std::string GetLocalIP();
  static std::string_view CodeName(Code code);

  // A member that is missing or cannot be read gives 0, the empty text, now, null or none.
  static int GetIntValue(const Json& object, std::string_view key);
  static uint32_t GetUintValue(const Json& object, std::string_view key);
  static float GetSingleValue(const Json& object, std::string_view key);
  static std::string GetStringValue(const Json& object, std::string_view key);
  static DateTime GetTimeValue(const Json& object, std::string_view key);
  static const Json& GetObjectCollection(const Json& object, std::string_view key);
  // An empty array also gives null.
  static const Json& GetObjectCollectionArray(const Json& object, std::string_view key);
  static std::optional<std::vector<int>> GetIntArray(const Json& object, std::string_view key);
  static std::optional<std::vector<uint32_t>> GetUIntArray(const Json& object,
                                                           std::string_view key);
  static std::optional<std::vector<std::string>> GetStringArray(const Json& object,
                                                                std::string_view key);

 private:
  enum class Question { None, Retry, SignOut, Quit, NotWritten };
  using ReplyHandler = void (WebServer::*)(WSRequest&);

  // Names the handler of an operation's successful reply.
  struct ReceiveAttribute {
    Code code;
    ReplyHandler method;
  };

  WebServer();
  void DistributeMethods();

  // A body that opens with the player's id and goes on with `members`.
  Json PlayerBody(const Json& members) const;
  void Deliver(WSRequest& head);
  // Delivers the head, drops it and posts the next.
  void Finish(std::shared_ptr<WSRequest> head);
  void HandleFailure(WSRequest& head);
  // The server kept nothing of the head, for its disk could not take it: the player may send it
  // again, or give it up, which delivers the refusal.
  void HoldNotWritten(WSRequest& head);
  void GiveUpNotWritten();
  void ForceSignOut(const WSRequest& head);
  // The record cannot be read, or the store has lost its place: `text` names the message.
  void EndOnStoreFault(std::string_view text);
  // The server's certificate is not one that the game trusts: the game ends with that said.
  void EndOnUntrusted(const WSRequest& head);
  void AskPlayer();

  void VersionReceive(WSRequest& packet);
  void UserLoginReceive(WSRequest& packet);
  void UserInfoReceive(WSRequest& packet);
  void GameStartReceive(WSRequest& packet);
  void GameFinishReceive(WSRequest& packet);
  void HeroUpgradeReceive(WSRequest& packet);
  void PostListReceive(WSRequest& packet);
  void RankListReceive(WSRequest& packet);
  void ADHeroReceive(WSRequest& packet);
  void UserReceive(WSRequest& packet);
  void GrantReceive(WSRequest& packet);

  std::deque<std::shared_ptr<WSRequest>> requestList;
  std::map<Code, ReplyCallback> callbacks;
  std::map<Code, ReplyHandler> replyHandlers;
  bool active = true;  // False from a failure or a forced sign-out until the next reply.
  Question question = Question::None;
  std::string signOutText;
};

}  // namespace kv
