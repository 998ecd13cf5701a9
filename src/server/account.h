// All that the server knows of one player. Times are Unix seconds, and 0 is "never".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/safe_numbers.h"
#include "foundation/tables/table_rows.h"

namespace kv::Server {

using Data::kHeroCount;
using Data::RewardKind;

constexpr bool IsHeroCode(int code) { return code >= 1 && code <= kHeroCount; }

// Totals stop at the limits of the 32 bits that the client reads.
inline void AddTo(int& total, int64_t amount) { total = SaturatingAdd(total, amount); }

struct Hero {
  int code = 0;
  bool owned = false;
  int64_t trialEnd = 0;
  int grade = 1;
  int stone = 0;
  int trophy = 0;
  int64_t trophyTime = 0;
  int win = 0;
  int lose = 0;
  int kill = 0;
  int death = 0;
  int assist = 0;

  // A hero has an id from when it is first owned or tried.
  bool HasId() const { return owned || trialEnd != 0; }
  std::string Id() const { return "h" + std::to_string(code); }
  bool IsOnTrial(int64_t now) const { return !owned && trialEnd > now; }
};

struct Quest {
  int id = 0;
  int count = 0;
  int goal = 0;

  bool IsComplete() const { return count >= goal; }
};

struct Post {
  // A post of stones packs hero x this + amount into its count.
  static constexpr int kStonePacking = 1000;

  std::string id;
  std::string code;
  std::string title;
  int64_t time = 0;
  bool read = false;
  RewardKind type = RewardKind::None;
  int count = 0;

  static int PackStones(int hero, int amount);
};

struct Match {
  struct Rival {
    int64_t player = 0;
    int hero = 0;
  };

  std::string id;  // Empty when no match is open.
  int hero = 0;
  std::vector<Rival> rivals;  // Team mates first.
};

// What the last finished match paid, kept to answer a repeated request.
struct Receipt {
  std::string match;
  int trophy = 0;
  int coin = 0;
  int point = 0;
};

struct Account {
  static constexpr int kNoPass = -1;

  int64_t player = 0;  // Its row in the store.
  std::string usn;
  int key = 0;  // The current login key; 0 before the first is issued.

  std::string name;
  int icon = 0;
  int hero = 0;  // The selection.
  int trophy = 0;
  int64_t trophyTime = 0;
  int trophyRoad = 0;
  int ruby = 0;
  int coin = 0;
  int point = 0;
  int battlePass = kNoPass;
  int freePass = 0;
  int promotion = 0;
  int64_t boost = 0;
  int64_t freeTime = 0;
  int64_t adTime = 0;

  int season = 0;
  int64_t day = 0;  // The UTC day on which the quests were last dealt.
  std::array<Quest, 3> quests;
  std::array<Hero, kHeroCount> heroes;
  std::vector<Post> posts;  // Oldest first.
  int postsSent = 0;
  Match match;
  Receipt receipt;

  // `code` must be a hero's.
  Hero& HeroOf(int code) { return heroes.at(code - 1); }
  const Hero& HeroOf(int code) const { return heroes.at(code - 1); }
  Hero* FindHero(std::string_view id);
  Post* FindPost(std::string_view id);
  // Gives the post the next id.
  void Deliver(Post post);

  // The form it is stored in. A field added later takes its initial value in older records.
  std::string Serialize() const;
  // None, with the reason in `why`, for a record that cannot be read. The reason quotes nothing of
  // the record, which holds the login key.
  static std::optional<Account> Deserialize(std::string_view record, std::string& why);
};

}  // namespace kv::Server
