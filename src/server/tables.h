// The server's own copy of the game's tables, which its threads read while the game reloads its.
#pragma once

#include <vector>

#include "foundation/tables/table_rows.h"

namespace kv::Server {

struct Tables {
  Data::GradeTable grade;
  std::vector<Data::TrophyRow> trophyRoad;
  std::vector<Data::BattlePassRow> battlePass;
  std::vector<Data::RankRewardRow> rankRewards;
  std::vector<Data::ProductRow> products;

  static Tables Load() {
    return {Data::LoadGradeTable(), Data::LoadTrophyRoad(), Data::LoadBattlePass(),
            Data::LoadRankRewards(), Data::LoadProducts()};
  }

  bool IsComplete() const {
    return grade.max > 0 && !trophyRoad.empty() && !battlePass.empty() && !rankRewards.empty() &&
           !products.empty();
  }

  // How many a ranking lists: one for each reward after the filler row.
  int RankingLength() const { return static_cast<int>(rankRewards.size()) - 1; }
};

}  // namespace kv::Server
