/*
 * Holds the unit rows in one file-local vector and answers look-ups by code, base stats and picker
 * lists from it. Load reads the unit, level and grade tables, and Install swaps in the rows.
 * GetStatus, the picker lists and IndexByCode load on first use through LoadedRows, whereas the
 * look-ups of List see only what is already there. The global reset empties the rows and both
 * other tables, and clears the flag so that the next use loads again.
 */
#include "foundation/data/unit.h"

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "foundation/tables/csv_reader.h"
#include "foundation/tables/data_file.h"
#include "foundation/tables/table_rows.h"
#include "foundation/text/localization.h"

namespace kv {

std::string_view Info::ToString(UnitType type) {
  constexpr std::array kNames = {"None", "Hero", "Monster", "Minion", "Base", "Tower", "Boss"};
  // A negative value turns into a huge index, so one comparison sends both ends of the range to
  // "None": 6 gives "Boss", 7 and -1 give "None".
  const auto index = static_cast<size_t>(type);
  return kNames[index < kNames.size() ? index : 0];
}

namespace Data {
namespace {

// What life and damage are multiplied by, for each grade from 0.
constexpr std::array kGradeMultipliers = {0.0f, 1.0f, 1.1f, 1.3f, 1.6f, 2.0f};
constexpr float kCriticalMultiplier = 1500;
constexpr std::string_view kNoChoice = "...";

std::vector<Unit> dic;
// Kept apart from dic.empty(), because Install sets it even for no rows. After a failed load the
// implicit loading is therefore not repeated on each call.
bool isLoaded = false;

const GlobalReset kReset([] {
  dic.clear();
  isLoaded = false;
  Unit::level = {};
  Unit::grade = {};
});

// No call names a column, and a braced list is evaluated from left to right. These lines, the
// fields of Unit and the columns of the table must therefore keep the same order. isUse has no
// column and stays false.
Unit ReadUnit(CSVReader::Row& row) {
  return {.code = row.IntValue(),
          .name = row.StringValue(),
          .type = row.EnumValue<Info::UnitType>(),
          .quality = row.IntValue(),
          .skillAmount = row.IntValue(),
          .stone = row.IntValue(),
          .size = row.FloatValue(),
          .group = row.IntValue(),
          .attackType = row.EnumValue<Info::UnitAttackType>(),
          .line = row.IntValue(),
          .skillSet = row.IntValue(),
          .statusType = row.IntValue(),
          .hp = row.FloatValue(),
          .hpgen = row.FloatValue(),
          .mp = row.FloatValue(),
          .mpgen = row.FloatValue(),
          .damage = {row.FloatValue(), row.FloatValue()},
          .defense = {row.FloatValue(), row.FloatValue()},
          .speed = {row.FloatValue(), row.FloatValue()},
          .range = row.FloatValue(),
          .tall = row.IntValue()};
}

Unit::Level LoadLevels(std::string& error) {
  CSVReader reader = LoadTable("UnitLevel", error);
  Unit::Level level{.max = reader.Count()};
  // `exp` already holds a 0, so the first row goes to entry 1, and three rows make four entries.
  for (CSVReader::Row& row : reader.rows) level.exp.push_back(row.IntValue(1));
  return level;
}

const std::vector<Unit>& LoadedRows() {
  if (!isLoaded) Unit::Load();
  return dic;
}

std::vector<std::string> PickerLabels(std::string (*nameOf)(const Unit&)) {
  std::vector<std::string> labels = {std::string(kNoChoice)};
  for (const Unit& unit : LoadedRows())
    labels.push_back(Format("{0}({1})", nameOf(unit), unit.code));
  return labels;
}

}  // namespace

Unit::List Unit::list;
Unit::Level Unit::level;
Unit::Grade Unit::grade;

const Unit* Unit::List::operator[](int code) const {
  const Unit* unit = Find(code);
  if (!unit) Log::Error("No Unit data : {}", code);
  return unit;
}

const Unit* Unit::List::Find(int code) const {
  const auto found = std::ranges::find(dic, code, &Unit::code);
  return found != dic.end() ? &*found : nullptr;
}

const std::vector<Unit>& Unit::List::GetUnitList() const { return dic; }

// A fault in one table does not stop the others, and all three are replaced even when the result
// is false.
bool Unit::Load(std::string& error) {
  std::vector<Unit> rows;
  CSVReader reader = LoadTable("UnitList", error);
  for (CSVReader::Row& row : reader.rows) rows.push_back(ReadUnit(row));
  Install(std::move(rows));
  level = LoadLevels(error);
  grade = LoadGradeTable(error);
  // Reported only when nothing else went wrong, so that it does not overwrite the actual reason.
  if (dic.empty() && error.empty()) {
    error = fmt::format("The data file {} has no units", DataFile::Path("UnitList"));
  }
  return error.empty();
}

bool Unit::Load() {
  std::string error;
  if (Load(error)) return true;
  Log::Error("{}", error);
  return false;
}

void Unit::Install(std::vector<Unit> rows) {
  dic.clear();
  isLoaded = true;
  for (Unit& row : rows) {
    // The first row of a code wins: codes 5, 7, 5 leave 5 and 7. The duplicate is logged but does
    // not make Load fail.
    if (list.Find(row.code)) {
      Log::Error("UnitList: unit {} is listed twice", row.code);
    } else {
      dic.push_back(std::move(row));
    }
  }
}

// Only life and damage scale with the grade. 200 hp at grade 3 gives 200 * 1.3 = 260; grade 0 or
// below gives 0, and grades above 5 count as 5.
Info::Status Unit::GetStatus(int code, int grade, int /*level*/) {
  // Called for its loading alone, since Find does not load.
  LoadedRows();
  Info::Status status;
  const Unit* unit = list.Find(code);
  if (!unit) return status;

  const float multiplier =
      kGradeMultipliers[std::clamp<int>(grade, 0, kGradeMultipliers.size() - 1)];
  status.SetHP(unit->hp * multiplier, 0);
  status.SetDamage(unit->damage[0] * multiplier, 0);
  status.SetMagicalDamage(unit->damage[1] * multiplier, 0);
  status.SetMoveSpeed(unit->speed[0], 0);
  status.SetAttackSpeed(unit->speed[1], 0);
  status.SetCriticalMultiplier(kCriticalMultiplier, 0);
  return status;
}

std::vector<std::string> Unit::GetNamesKorean() {
  return PickerLabels(
      [](const Unit& unit) { return Localization::GetNumbered("Unit", unit.code); });
}

std::vector<std::string> Unit::GetNames() {
  return PickerLabels([](const Unit& unit) { return unit.name; });
}

std::vector<int> Unit::GetCodes() {
  std::vector<int> codes = {0};
  for (const Unit& unit : LoadedRows()) codes.push_back(unit.code);
  return codes;
}

// The distance from the first row, plus 1 for the "..." entry: for codes 10, 20, 30, code 30 gives
// 2 + 1 = 3. The rows must be loaded before Find for the pointer to lie among them.
int Unit::IndexByCode(int code) {
  const std::vector<Unit>& rows = LoadedRows();
  const Unit* unit = list.Find(code);
  return unit ? static_cast<int>(unit - rows.data()) + 1 : 0;
}

}  // namespace Data
}  // namespace kv
