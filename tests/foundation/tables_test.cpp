/*
 * Small CSV tables are written by each test and read back through the row reader and the unit,
 * trophy, battle pass and shop tables built on such data. The reader tests fix the rules for bad
 * numbers, missing cells and error lines. The table tests then check which row wins when a code
 * repeats, how values are scaled and what a look-up outside the data returns.
 */
#include "foundation/data/global.h"
#include "foundation/data/shop.h"
#include "foundation/data/unit.h"
#include "foundation/data_test.h"
#include "foundation/model/my.h"
#include "foundation/tables/csv_reader.h"
#include "foundation/text/localization.h"

namespace kv::Data {
namespace {

using TablesTest = DataTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(TablesTest, CellsAreReadAsNumbersOrAsZero) {
  // A cell counts as a whole or gives 0: "1.5" as an integer is 0, not 1, and "5x" is not 5.
  // 3000000000 is too large for an int but fits a float, while 1e99 fits neither.
  const struct {
    const char* cell;
    int asInt;
    float asFloat;
  } cases[] = {{"+5", 5, 5},  {" 5\r", 5, 5},          {"-5", -5, -5}, {"1.5", 0, 1.5f},
               {"5x", 0, 0},  {"3000000000", 0, 3e9f}, {"", 0, 0},     {"+-5", 0, 0},
               {"nan", 0, 0}, {"1e99", 0, 0}};
  for (const auto& [cell, asInt, asFloat] : cases) {
    CSVReader::Row row(cell, "test");
    EXPECT_EQ(row.IntValue(0), asInt) << cell;
    EXPECT_EQ(row.FloatValue(0), asFloat) << cell;
  }
}

TEST_F(TablesTest, TheCursorSticksOnTheLastCellAndFaultsAreLoggedWithTheirLine) {
  WriteData("Table", "1,,2_3\r\n\r\n\n,\nword,7\n");
  CSVReader reader = CSVReader::Load("Table");
  ASSERT_EQ(reader.Count(), 3);
  EXPECT_EQ(reader.GetRow(3), nullptr);
  EXPECT_THAT(reader.GetRow(1)->Cells(), ElementsAre("", ""));

  CSVReader::Row& first = *reader.GetRow(0);
  EXPECT_TRUE(first.BoolValue());
  // BoolValue has read cell 0, and the jump by 9 stops at the last cell, "2_3". The first read
  // there is no error; the next one repeats the cell and logs it.
  first.Offset(9);
  EXPECT_THAT(first.IntArrayValue(), ElementsAre(2, 3));
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_EQ(first.StringValue(), "2_3\r");
  EXPECT_THAT(Log::LastError(), HasSubstr("Table line 1"));

  EXPECT_EQ(reader.GetRow(2)->IntValue(), 0);
  EXPECT_THAT(Log::LastError(), HasSubstr("Table line 5"));
  // An index past the end also falls back to the last cell.
  EXPECT_EQ(reader.GetRow(2)->IntValue(40), 7);

  const CSVReader absent = CSVReader::Load("Absent");
  EXPECT_EQ(absent.Count(), 0);
  EXPECT_EQ(absent.error, "Load fail : Data/Encrypt/Absent");
}

TEST_F(TablesTest, UnitsKeepFileOrderAndScaleLifeAndDamageWithGrade) {
  // The second row breaks off after 13 cells, so the fields behind them repeat its last cell and
  // tall becomes 7. The third row repeats code 9 with a life of 999, and the 100 of the first has
  // to stay.
  WriteData("UnitList",
            "9,Nine,1,2,0,0,0.5,0,1,0,9,0,100,0,0,0,10,40,0,0,4,1.25,0,2\n"
            "3,Short,3,0,0,0,1,0,0,0,3,0,7\n"
            "9,Again,1,2,0,0,0.5,0,1,0,9,0,999,0,0,0,10,40,0,0,4,1.25,0,2\n");
  EXPECT_THAT(Unit::GetNames(), ElementsAre("...", "Nine(9)", "Short(3)"));
  EXPECT_THAT(Log::LastError(), HasSubstr("9 is listed twice"));
  EXPECT_THAT(Unit::GetCodes(), ElementsAre(0, 9, 3));
  // Index 0 belongs to the "..." entry, and units follow in file order, so code 3 comes after 9,
  // at index 2.
  EXPECT_EQ(Unit::IndexByCode(3), 2);
  EXPECT_EQ(Unit::list[3]->tall, 7);

  // Grades above 5 scale like 5, and -1 scales to nothing. Speeds and the critical multiplier stay
  // the same at each grade.
  for (const auto& [grade, factor] : {std::pair{-1, 0.0f}, {1, 1}, {3, 1.3f}, {5, 2}, {9, 2}}) {
    const Info::Status status = Unit::GetStatus(9, grade);
    EXPECT_FLOAT_EQ(status.Hp(), 100 * factor);
    EXPECT_FLOAT_EQ(status.Damage(), 10 * factor);
    EXPECT_FLOAT_EQ(status.MagicalDamage(), 40 * factor);
    EXPECT_EQ(status.MoveSpeed(), 4);
    EXPECT_EQ(status.AttackSpeed(), 1.25f);
    EXPECT_EQ(status.CriticalMultiplier(), 1500);
  }
  EXPECT_EQ(Unit::GetStatus(4, 1).Hp(), 0);
  EXPECT_EQ(Unit::list[4], nullptr);
  EXPECT_EQ(Log::LastError(), "No Unit data : 4");

  WriteRaw("UnitList", "damaged");
  EXPECT_FALSE(Unit::Load());
}

TEST_F(TablesTest, ATierIsPassedOnlyAboveItsCountButTheRoadReachesAStepAtIt) {
  WriteData("TrophyRoad", "0,0,0,0,0,0,0\n1,1,100,0,5,0,0\n2,2,300,0,5,0,0\n");
  const Global& global = Global::Singleton();
  EXPECT_EQ(global.GetTier(300), 0);
  EXPECT_EQ(global.GetTier(301), 1);
  EXPECT_EQ(global.GetTrophyNext(100), 300);
  EXPECT_EQ(global.GetTrophyNext(300), 0);
  // Halfway between the steps at 100 and 300: (200 - 100) / (300 - 100). From the last step on
  // there is no next step to measure against, so the ratio is 0.
  EXPECT_EQ(global.GetTrophyRatio(200), 0.5f);
  EXPECT_EQ(global.GetTrophyRatio(300), 0);
  EXPECT_EQ(global.GetTrophyRatio(-1), 0);
}

TEST_F(TablesTest, APassRowReadsOnlyTheAmountOfItsKind) {
  WriteData("BattlePass",
            "1,20,2,11,12,13,14,15,4,21,22,23,24,25\n"
            "2,40,0,11,12,13,14,15,2147483647,21,22,23,24,25\n");
  std::string error;
  const std::vector<BattlePassRow> rows = LoadBattlePass(error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(rows.size(), 2);
  // The kind picks one of the five amounts after it, counting from 1: kind 2 gives 12 and kind 4
  // gives 24. Kind 0 gives 0, and a kind beyond five takes the last amount, 25.
  EXPECT_EQ(rows[0].value, 12);
  EXPECT_EQ(rows[0].freeValue, 24);
  EXPECT_EQ(rows[1].value, 0);
  EXPECT_EQ(rows[1].freeValue, 25);
}

TEST_F(TablesTest, AProductShowsItsPriceAndWhatThePlayerHasUsedUp) {
  const std::string lines[] = {"1,1,5,a,0,0,0,0", "2,3,1,b,1,1500,0,6", "3,1,9,c,3,12000,9.99,0",
                               "2,1,1,again,0,0,0,0"};
  Shop::Update(std::span<const std::string>(lines));
  ASSERT_EQ(Shop::Count(), 3);
  EXPECT_EQ(Shop::GetProduct(4), nullptr);
  Localization::Singleton().SetLanguage(Localization::Locale::English);
  EXPECT_EQ(Shop::GetProduct(1)->Price(), "Free");
  EXPECT_EQ(Shop::GetProduct(2)->Price(), "1,500");
  EXPECT_EQ(Shop::GetProduct(3)->Price(), "$9.99");
  Localization::Singleton().SetLanguage(Localization::Locale::Korean);
  EXPECT_EQ(Shop::GetProduct(3)->Price(), "￦12,000");

  // The product reads the player's state at each call, so the same object answers differently once
  // My has changed.
  const Product& pass = *Shop::GetProduct(2);
  EXPECT_TRUE(pass.IsPlusOne());
  EXPECT_FALSE(pass.IsPurchased());
  Info::My::Singleton().promotion = 2;
  Info::My::Singleton().battlePass = 0;
  EXPECT_FALSE(pass.IsPlusOne());
  EXPECT_TRUE(pass.IsPurchased());
  EXPECT_FALSE(Shop::GetProduct(1)->IsPlusOne());

  Shop::Update(Json{{"id", 3}, {"cnt", 70}});
  EXPECT_EQ(Shop::GetProduct(3)->count, 70);
}

}  // namespace
}  // namespace kv::Data
