/*
 * Derives season numbers from the store's age, and on an account's first catch-up in a new season
 * resets its pass and posts rewards from the rankings as they stand then.
 */
#include "server/season.h"

#include <algorithm>

#include "server/rules.h"

namespace kv::Server::Season {
namespace {

void PostRankReward(Call& call, int list) {
  const std::vector<Standing> ranking = call.store.Ranking(list, call.tables.RankingLength());
  const auto own = std::ranges::find(ranking, call.account.player, &Standing::player);
  // Only the top places are fetched; a player below them gets nothing.
  if (own == ranking.end()) return;

  const auto rank = own - ranking.begin() + 1;
  const Data::RankRewardRow& row = call.tables.rankRewards[rank];
  const bool isOverall = list == kOverallList;
  if ((isOverall ? row.ruby : row.stone) <= 0) return;
  call.account.Deliver({.code = "reward",
                        .title = std::to_string(rank),
                        .time = call.now,
                        .type = isOverall ? RewardKind::Ruby : RewardKind::Stone,
                        .count = isOverall ? row.ruby : Post::PackStones(list, row.stone)});
}

}  // namespace

int Current(const Call& call) {
  // A clock that reads earlier than the store's creation counts as age 0. Day 27 is still season
  // 1; day 28 begins season 2.
  const int64_t age = std::max<int64_t>(0, call.now - call.store.CreationTime());
  return static_cast<int>(age / Rules::kSeasonLength) + 1;
}

int64_t End(const Call& call, int season) {
  return call.store.CreationTime() + season * Rules::kSeasonLength;
}

int HeroOf(int season) { return (season + Rules::kSeasonHeroOffset) % kHeroCount + 1; }

void CatchUp(Call& call) {
  Account& account = call.account;
  if (Current(call) <= account.season) return;
  // Storing the season makes the next call return early, so no reward is posted twice.
  account.season = Current(call);
  account.point = 0;
  account.freePass = 0;
  account.battlePass = Account::kNoPass;
  for (int list = kOverallList; list <= kHeroCount; ++list) PostRankReward(call, list);
}

}  // namespace kv::Server::Season
