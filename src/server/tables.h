// The server's own copy of the game's tables, which its threads read while the game reloads its.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tables/data_file.h"
#include "foundation/tables/table_rows.h"

namespace kv::Server {

struct Tables {
  Data::GradeTable grade;
  std::vector<Data::TrophyRow> trophyRoad;
  std::vector<Data::BattlePassRow> battlePass;
  std::vector<Data::RankRewardRow> rankRewards;
  std::vector<Data::ProductRow> products;
  // What kept the first of their files from being read, naming it; empty when all were read.
  std::string error;

  static Tables Load() {
    Tables tables;
    tables.grade = Data::LoadGradeTable(tables.error);
    tables.trophyRoad = Data::LoadTrophyRoad(tables.error);
    tables.battlePass = Data::LoadBattlePass(tables.error);
    tables.rankRewards = Data::LoadRankRewards(tables.error);
    tables.products = Data::LoadProducts(tables.error);
    return tables;
  }

  // Why the server cannot run on them, naming the file; empty when it can. A file that was read
  // but holds no rows leaves the server nothing to offer from it.
  std::string Fault() const {
    if (!error.empty()) return error;
    const std::pair<bool, std::string_view> emptiness[] = {{grade.max == 0, "UnitGrade"},
                                                           {trophyRoad.empty(), "TrophyRoad"},
                                                           {battlePass.empty(), "BattlePass"},
                                                           {rankRewards.empty(), "Ranking"},
                                                           {products.empty(), "Shop"}};
    for (const auto& [isEmpty, name] : emptiness) {
      if (isEmpty) return fmt::format("The data file {} has no rows", DataFile::Path(name));
    }
    return {};
  }
  bool IsComplete() const { return Fault().empty(); }

  // How many a ranking lists: one for each reward after the filler row.
  int RankingLength() const { return static_cast<int>(rankRewards.size()) - 1; }
};

}  // namespace kv::Server
