// The progression tables: trophy road, battle pass and ranking rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/table_rows.h"

namespace kv::Data {

struct Global {
  using Trophy = TrophyRow;
  using BattlePass = BattlePassRow;
  using RankReward = RankRewardRow;

  static constexpr uint32_t kSeed = 0x4b6f7276;

  std::vector<Trophy> trophyList;
  std::vector<BattlePass> battlePassList;
  std::vector<RankReward> rankRewardList;

  // Loads on first use. The game cannot go on without the three files: one that cannot be read
  // ends it, with a reason that names the file.
  static Global& Singleton();
  // Appends the rows of the three files; `error` gets the first that cannot be read.
  void Load(std::string& error);

  // The tier, from 0, of the last marked step whose count `trophy` exceeds.
  int GetTier(int trophy) const;
  // The count of the next step, and the way there from 0 to 1; both 0 at the end of the road.
  int GetTrophyNext(int trophy) const;
  float GetTrophyRatio(int trophy) const;
};

}  // namespace kv::Data
