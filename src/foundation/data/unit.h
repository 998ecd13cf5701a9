// The unit table "UnitList": what every hero, minion and structure is before a battle changes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/unit_kinds.h"
#include "foundation/model/status.h"
#include "foundation/tables/table_rows.h"

namespace kv::Data {

// One row. Loading replaces the rows, so keep a code rather than a pointer.
struct Unit {
  // Experience per level, from "UnitLevel". Entry 0 is 0.
  struct Level {
    int max = 0;
    std::vector<int> exp{0};
  };
  using Grade = GradeTable;

  // The rows in file order.
  class List {
   public:
    // Logs an error and gives null for an unknown code. Neither look-up loads the table.
    const Unit* operator[](int code) const;
    const Unit* Find(int code) const;
    const std::vector<Unit>& GetUnitList() const;
  };

  int code = 0;
  std::string name;  // Names the unit's models and effects; not shown to the player.
  Info::UnitType type = Info::UnitType::None;
  int quality = 0;
  int skillAmount = 0;
  int stone = 0;
  float size = 0;  // Radius.
  int group = 0;
  Info::UnitAttackType attackType = Info::UnitAttackType::Physical;
  int line = 0;
  int skillSet = 0;
  int statusType = 0;
  float hp = 0;
  float hpgen = 0;
  float mp = 0;
  float mpgen = 0;
  std::array<float, 2> damage{};  // Physical, magical.
  std::array<float, 2> defense{};
  std::array<float, 2> speed{};  // Movement speed, seconds between attacks.
  float range = 0;
  int tall = 0;
  bool isUse = false;

  static List list;
  static Level level;
  static Grade grade;

  // Replaces the unit, level and grade tables. False when one of their files cannot be read or
  // there is no unit row; `error` then says which file, and the other form logs it.
  static bool Load(std::string& error);
  static bool Load();
  // Replaces the unit rows alone.
  static void Install(std::vector<Unit> rows);

  // The base stats at a grade; all zeros for an unknown code. The level plays no part.
  static Info::Status GetStatus(int code, int grade, int level = 0);

  // Parallel lists for pickers: "..." with code 0, then "name(code)" for each row.
  static std::vector<std::string> GetNamesKorean();  // Names in the player's language.
  static std::vector<std::string> GetNames();
  static std::vector<int> GetCodes();
  // A code's place in those lists, 0 when unknown.
  static int IndexByCode(int code);
};

}  // namespace kv::Data
