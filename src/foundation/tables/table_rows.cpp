/*
 * Turns the tables into typed rows. Each file is opened through LoadTable, and its rows are then
 * read cell by cell, mostly through the cursor that every Row carries. A file that cannot be read
 * has no rows, so a loader returns normally and only `error` tells that from an empty table.
 * Passing one `error` through several loaders keeps the first fault.
 */
#include "foundation/tables/table_rows.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/tables/csv_reader.h"
#include "foundation/tables/safe_numbers.h"

namespace kv::Data {
namespace {

using Row = CSVReader::Row;

// The braced lists below read their cells in order, as the language guarantees.
template <class Read>
auto LoadRows(std::string_view fileName, std::string& error, Read read) {
  // `read` takes the row by non-const reference because reading moves its cursor.
  CSVReader reader = LoadTable(fileName, error);
  std::vector<std::invoke_result_t<Read, Row&>> rows;
  for (Row& row : reader.rows) rows.push_back(read(row));
  return rows;
}

// A track is a reward kind followed by one amount for each kind, of which only that kind's counts.
void ReadTrack(Row& row, int column, int& type, int& value) {
  // With `column` 2 and a type of 3, the amount is in column 5. The five kinds of RewardKind thus
  // fill columns 3 to 7, and the free track starts at 8. A type of 0 or less leaves `value` as it
  // was, and the saturating sum keeps a huge type from overflowing the index.
  type = row.IntValue(column);
  if (type > 0) value = row.IntValue(SaturatingAdd(column, type));
}

}  // namespace

CSVReader LoadTable(std::string_view fileName, std::string& error) {
  CSVReader reader = CSVReader::Load(fileName);
  if (error.empty()) error = reader.error;
  return reader;
}

GradeTable LoadGradeTable(std::string& error) {
  GradeTable table;
  CSVReader reader = LoadTable("UnitGrade", error);
  // Both lists begin with a 0 for grade 0, so the first row becomes entry 1. Three rows give max 3
  // and entries 0 to 3, which is why HasUpgradeFrom may accept `max` itself.
  table.max = reader.Count();
  for (Row& row : reader.rows) {
    table.stone.push_back(row.IntValue(1));
    table.coin.push_back(row.IntValue(2));
  }
  return table;
}

std::vector<TrophyRow> LoadTrophyRoad(std::string& error) {
  return LoadRows("TrophyRoad", error, [](Row& row) {
    // Each read takes the next cell, so the order of the fields in TrophyRow must stay the order
    // of the columns.
    return TrophyRow{.index = row.IntValue(),
                     .tier = row.IntValue(),
                     .count = row.IntValue(),
                     .type = row.IntValue(),
                     .coin = row.IntValue(),
                     .box = row.IntValue(),
                     .hero = row.IntValue()};
  });
}

std::vector<BattlePassRow> LoadBattlePass(std::string& error) {
  constexpr int kPassTrackColumn = 2;
  constexpr int kFreeTrackColumn = 8;
  return LoadRows("BattlePass", error, [](Row& row) {
    BattlePassRow step{.index = row.IntValue(), .point = row.IntValue()};
    ReadTrack(row, kPassTrackColumn, step.type, step.value);
    ReadTrack(row, kFreeTrackColumn, step.freeType, step.freeValue);
    return step;
  });
}

std::vector<RankRewardRow> LoadRankRewards(std::string& error) {
  return LoadRows("Ranking", error, [](Row& row) {
    return RankRewardRow{.index = row.IntValue(), .ruby = row.IntValue(), .stone = row.IntValue()};
  });
}

std::vector<ProductRow> LoadProducts(std::string& error) {
  return ReadProducts(LoadTable("Shop", error));
}

std::vector<ProductRow> ReadProducts(CSVReader reader) {
  std::vector<ProductRow> products;
  for (Row& row : reader.rows) {
    ProductRow product{.id = row.IntValue(0),
                       .type = row.EnumValue<ProductRow::TYPE>(),
                       .count = row.IntValue(),
                       .pcode = row.StringValue(),
                       .ptype = row.EnumValue<ProductRow::PTYPE>(),
                       .payment = row.FloatValue(),
                       .paymentUSD = row.FloatValue(),
                       .ecode = row.IntValue()};
    // Only rows already kept are searched, so each further repeat is logged and dropped. The scan
    // is linear, and the work grows with the square of the row count.
    if (std::ranges::count(products, product.id, &ProductRow::id) > 0) {
      Log::Error("Shop: product {} is listed twice", product.id);
    } else {
      products.push_back(std::move(product));
    }
  }
  return products;
}

}  // namespace kv::Data
