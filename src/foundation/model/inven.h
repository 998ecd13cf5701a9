// The signed-in player's heroes, owned or not.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/model/unit.h"

namespace kv::Info {

class Inven {
 public:
  using Units = std::vector<std::shared_ptr<Unit>>;

  int maxSize = 50;
  unsigned lastUnit = 0;
  unsigned lastItem = 0;
  Units unitList;  // One record for each code, in the order they were added.
  std::map<unsigned, std::shared_ptr<Unit>> enableSkillUpList;
  std::map<unsigned, std::shared_ptr<Unit>> enableGradeUpList;
  std::map<unsigned, std::shared_ptr<Unit>> enableLimitBreakList;
  std::weak_ptr<User> user;

  explicit Inven(std::weak_ptr<User> owner = {}) : user(std::move(owner)) {}

  // Starts afresh with every hero unowned, then applies the "heroes" of `data`.
  void Update(const Json& data);
  // False when there is a record of that code already.
  bool NewUnit(int code, std::string id = {});
  // Updates the record of the card's code in place, or adds one if the unit table has that code.
  std::shared_ptr<Unit> UpdateUnit(const Json& card);
  void UpdateUnitStatus();
  void RemoveUnit(int code, Unit::Type type = Unit::Type::Hero);
  void Clear() { unitList.clear(); }

  // Null when there is none.
  std::shared_ptr<Unit> GetUnit(int code) const;
  int UnitCount() const { return static_cast<int>(unitList.size()); }
  Units GetUnitList() const { return unitList; }
  Units GetUnitArray() const { return unitList; }
  // Those with a grade above 0.
  Units GetActiveUnitArray() const;
};

}  // namespace kv::Info
