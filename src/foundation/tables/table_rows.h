// The rows of the tables that set prices and rewards. The game and the server both read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::Data {

// The heroes a player can collect have the codes 1 to kHeroCount.
inline constexpr int kHeroCount = 20;

// What a pass step, a post or a reward holds.
enum class RewardKind { None = 0, Coin = 1, Ruby = 2, Box = 3, Stone = 4, Hero = 5 };

// "UnitGrade". Entry g is the cost of the upgrade from grade g; entry 0 is 0.
struct GradeTable {
  int max = 0;  // The number of rows.
  std::vector<int> stone{0};
  std::vector<int> coin{0};

  bool HasUpgradeFrom(int grade) const { return grade >= 0 && grade <= max; }
};

// A step of "TrophyRoad".
struct TrophyRow {
  // The values of `type`, which chooses the column that holds the reward.
  static constexpr int kCoin = 0;
  static constexpr int kBox = 1;
  static constexpr int kHero = 2;

  int index = 0;
  int tier = 0;   // 0: the step starts no tier.
  int count = 0;  // Trophies needed.
  int type = 0;
  int coin = 0;
  int box = 0;
  int hero = 0;
};

// A step of "BattlePass". The two types are values of RewardKind.
struct BattlePassRow {
  int index = 0;
  int point = 0;  // Pass points needed.
  int type = 0;
  int value = 0;
  int freeType = 0;
  int freeValue = 0;
};

// A row of "Ranking": the season's reward for the rank that equals its position.
struct RankRewardRow {
  int index = 0;
  int ruby = 0;
  int stone = 0;
};

// A row of "Shop".
struct ProductRow {
  // The goods. A Ticket is the battle pass; the last three are boxes 0 to 2.
  enum class TYPE { None = 0, Ruby = 1, Coin = 2, Ticket = 3, NBox = 4, ABox = 5, SBox = 6 };
  // How they are paid for.
  enum class PTYPE { Free = 0, Ruby = 1, Coin = 2, Cash = 3 };

  int id = 0;
  TYPE type = TYPE::None;
  int count = 0;
  std::string pcode;
  PTYPE ptype = PTYPE::Free;
  float payment = 0;  // Rubies, coins or won.
  float paymentUSD = 0;
  int ecode = 0;  // Promotion bits; 0 is none.

  // Whether the first-purchase bonus is still open to a player who has used `usedPromotions`.
  bool HasPromotion(int usedPromotions) const { return ecode >= 1 && !(usedPromotions & ecode); }
};

class CSVReader;

// Each gives an empty table when its file is missing or damaged, and then the reason, naming the
// file, goes to `error` unless that holds one already: of several files, the first fault counts.
GradeTable LoadGradeTable(std::string& error);
std::vector<TrophyRow> LoadTrophyRoad(std::string& error);
std::vector<BattlePassRow> LoadBattlePass(std::string& error);
std::vector<RankRewardRow> LoadRankRewards(std::string& error);
std::vector<ProductRow> LoadProducts(std::string& error);

// CSVReader::Load, keeping the first fault in `error`.
CSVReader LoadTable(std::string_view fileName, std::string& error);

// Of two rows with one id, the first is kept.
std::vector<ProductRow> ReadProducts(CSVReader reader);

}  // namespace kv::Data
