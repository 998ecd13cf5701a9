/*
 * Holds the one Game: the users of a match, rewards, posts and rankings, filled from JSON.
 * CheckPost and CheckRanking decide whether a list is due and ask ModelHost for it; the Update
 * methods take in the data. A ranking is accepted only for a hero that CheckRanking has entered in
 * rankDic.
 */
#include "foundation/model/game.h"

#include "engine/core/global_reset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/model/model_host.h"
#include "foundation/model/my.h"
#include "foundation/util/res.h"

namespace kv::Info {
namespace {

// How long a fetched list stands, counted from the request whatever its reply.
constexpr double kRefreshSeconds = 300;

std::optional<Game> instance;
const GlobalReset kReset(Game::Dispose);

// Starts the next wait if this one is over.
bool TakeTurnToFetch(double& timer) {
  // A fetch at 100 sets the timer to 400; at 400 the list still stands, and just after it the next
  // fetch may start.
  if (Time::Fixed() <= timer) return false;
  timer = Time::Fixed() + kRefreshSeconds;
  return true;
}

Game::RankList* FindRankList(Game& game, int hero) {
  // A lookup with operator[] would add a list for a hero that was not asked for.
  const auto found = game.rankDic.find(hero);
  if (found != game.rankDic.end()) return &found->second;
  Log::Error("A ranking arrived for hero {}, which was not asked for", hero);
  return nullptr;
}

}  // namespace

Game& Game::Singleton() { return instance ? *instance : instance.emplace(); }

// References from Singleton dangle after this; its next call makes a new Game.
void Game::Dispose() { instance.reset(); }

void Game::Reset() {
  result.Clear();
  rewardList.clear();
  postList.clear();
  // The rankings' timers go too, so each is fetched at its next check.
  rankDic.clear();
  postUnread = 0;
  postTimer = 0;
}

bool Game::IsSeason() const { return battlePassTime > DateTime::Now(); }

void Game::SetUsers(const Json& data) {
  if (!data.is_array()) return;
  if (data.size() > kPlayerCount) Log::Error("A match has no room for {} players", data.size());
  // Players beyond the last slot are dropped. With fewer players, the later slots keep the users
  // they had.
  for (size_t slot = 0; slot < std::min(data.size(), kPlayerCount); ++slot) {
    auto user = std::make_shared<User>();
    user->Update(data[slot]);
    user->hero = std::make_shared<Unit>(user);
    user->hero->Update(data[slot]);
    // Has to follow the hero's Update, which reads the same element as the user's.
    user->heroid = user->hero->code;
    userList[slot] = std::move(user);
  }
}

void Game::SetPlayers() {
  players[0] = My::Shared();
  // Slot 0 is the local player's, so userList[0] goes to players[1] and the last user is left out.
  std::copy(userList.begin(), userList.end() - 1, players.begin() + 1);
}

void Game::SetTempUser() {
  std::optional<Json> data = ParseJson(Res::LoadText("Data/TempUser").value_or(""));
  if (!data || !data->is_object()) return Log::Error("Cannot read Data/TempUser");
  My::Singleton().Set(*data);
  SetUsers((*data)["players"]);
}

void Game::UpdateReward(const Json& data) {
  if (!data.is_array()) return;
  rewardList.clear();
  for (const Json& element : data) rewardList.emplace_back().Update(element);
}

void Game::GetReward() {
  // The list is emptied before the first Take, so a second call finds no reward to take again.
  for (const Reward& reward : std::exchange(rewardList, {})) reward.Take();
}

bool Game::CheckReward() const {
  return result.coin != 0 || result.trophy != 0 || result.point != 0;
}

bool Game::CheckPost(ReplyCallback callback) {
  // True means that the present list stands, and the callback is then not called.
  if (!TakeTurnToFetch(postTimer)) return true;
  ModelHost::Get().FetchPosts(std::move(callback));
  return false;
}

bool Game::CheckRanking(int index, ReplyCallback callback) {
  // operator[] also makes the entry that the reply will be looked up in.
  if (!TakeTurnToFetch(rankDic[index].updateTime)) return true;
  ModelHost::Get().FetchRanking(index, std::move(callback));
  return false;
}

void Game::UpdatePost(const Json& data) {
  if (!data.is_array()) return;
  postList.clear();
  postUnread = 0;
  for (const Json& element : data) {
    Post& post = *postList.emplace_back(std::make_shared<Post>());
    post.Update(element);
    if (!post.IsOpen()) ++postUnread;
  }
  // Greatest time first; posts of equal time keep the order they came in.
  std::ranges::stable_sort(postList, std::greater(), &Post::time);
}

void Game::UpdateRank(int hero, const Json& data) {
  RankList* list = FindRankList(*this, hero);
  if (!list) return;
  // Cleared before the check, so a reply that is no list empties the ranking, whereas UpdatePost
  // keeps its posts.
  list->top.clear();
  if (!data.is_array()) return;

  for (const Json& element : data) {
    list->top.emplace_back(std::make_shared<Rank>())->Update(hero, element);
  }
  std::ranges::stable_sort(list->top,
                           [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  // Counts the wait afresh from the reply: asked at 100 and answered at 102, the list stands until
  // 402.
  list->updateTime = Time::Fixed() + kRefreshSeconds;
  if (hero == 0) rankUpdate = true;
}

void Game::UpdateMyRank(int hero, const Json& data) {
  RankList* list = FindRankList(*this, hero);
  if (!list) return;
  if (data.is_object()) return list->my->Update(hero, data);
  // Without an object, the entry takes the local player's usn and nickname.
  list->my->usn = My::Singleton().usn;
  list->my->name = My::Singleton().nickname;
  list->my->Clear();
}

}  // namespace kv::Info
