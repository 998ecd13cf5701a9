// The current match and the lobby around it: roster, clock, result, rewards, posts and rankings.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/model/post.h"
#include "foundation/model/rank.h"
#include "foundation/model/reply_callback.h"
#include "foundation/model/reward.h"
#include "foundation/model/user.h"

namespace kv::Info {

class Game {
 public:
  enum class Mode { None = 0, MOBA = 1, Test = 2, BattleRoyale = 3, Max = 4 };
  enum class Map { Arena = 1, Bridge = 2 };
  enum class Team { Blue = 0, Red = 1, Neutral = 2, Max = 3 };

  // The battle fills in the statistics, the server's reply the coins, trophies and points.
  struct Result {
    bool win = false;
    int coin = 0;
    int trophy = 0;
    int point = 0;
    int playTime = 0;
    int kill = 0;
    int death = 0;
    int assist = 0;
    int tower = 0;
    int minion = 0;
    int monster = 0;
    int skill = 0;
    int level = 0;
    int recall = 0;
    int damage = 0;

    void Clear() { *this = Result(); }
  };

  struct RankList {
    std::vector<std::shared_ptr<Rank>> top;
    std::shared_ptr<Rank> my = std::make_shared<Rank>();
    double updateTime = 0;  // The fixed time after which the list may be fetched again.
  };

  static constexpr size_t kPlayerCount = 10;
  using Roster = std::array<std::shared_ptr<User>, kPlayerCount>;  // An empty slot is null.

  Mode mode = Mode::None;
  Map map{};
  Roster players;   // 0 to 4 are Blue, 5 to 9 Red; 0 is the signed-in player.
  Roster userList;  // The other players, in the server's order.
  Team team = Team::Blue;
  int turn = 0;  // The battle clock: whole seconds, and the fifth of a second within one.
  int step = 0;
  bool isGameover = false;
  Result result;
  std::vector<Reward> rewardList;
  std::vector<std::shared_ptr<Post>> postList;  // Newest first.
  std::map<int, RankList> rankDic;              // By hero code; 0 is the overall ranking.
  int postUnread = 0;
  double postTimer = 0;     // The fixed time after which the posts may be fetched again.
  bool rankUpdate = false;  // The overall ranking has changed; whoever shows it clears this.
  int season = 0;
  DateTime battlePassTime;  // When the season ends.
  int basttlePassHero = 0;  // The season's hero.

  // Made on first use. A restart drops it, so do not keep the reference across one.
  static Game& Singleton();
  static void Dispose();

  void Reset();
  bool IsSeason() const;

  // Fills `userList` from an array; slots beyond it keep what they held.
  void SetUsers(const Json& data);
  // Fills `players` with the signed-in player and then `userList`.
  void SetPlayers();
  // Fills the signed-in player and `userList` with made-up players, for work without a server.
  void SetTempUser();

  // Replaces the pending rewards, unless `data` is no array.
  void UpdateReward(const Json& data);
  // Applies the pending rewards and forgets them.
  void GetReward();
  // Whether `result` holds anything to pay out.
  bool CheckReward() const;

  // True when the list held is recent enough; otherwise they ask the server and give false.
  bool CheckPost(ReplyCallback callback = {});
  bool CheckRanking(int index, ReplyCallback callback = {});

  void UpdatePost(const Json& data);
  void UpdateRank(int hero, const Json& data);
  void UpdateMyRank(int hero, const Json& data);
};

}  // namespace kv::Info
