// A unit's basic state: counted control states and summed stat changes, held and dropped by id.
#pragma once

#include <array>
#include <vector>

#include "combat/basis_buff_define.h"
#include "foundation/model/status.h"

namespace kv {

class UnitEntity;

struct AppliedBasisBuff {
  int buffID = 0;
  BasisBuffDefine::Type type = BasisBuffDefine::Type::Invalid;
  BasisBuffDefine::ValueType valueType = BasisBuffDefine::ValueType::Invalid;
  float value = 0;

  AppliedBasisBuff Clone() const { return *this; }
  void Reset() { *this = AppliedBasisBuff(); }
};

class BasisBuff {
 public:
  // Whether an entry is being added to the sum or taken out of it.
  enum class State { Enter, Exit };

  explicit BasisBuff(UnitEntity& entity) : unitEntity(entity) {}

  // Adds an entry and returns its id, which is never 0. A control state needs only its type.
  int ApplyBasicBuff(BasisBuffDefine::Type buffType,
                     BasisBuffDefine::ValueType calcType = BasisBuffDefine::ValueType::Invalid,
                     float value = 0);
  // An id that is not applied changes nothing.
  void RemoveBuff(int basicBuffID);
  bool IsContainBuff(int basicBuffID) const;

  // True while at least one entry holds that control state.
  bool IsBuffActive(BasisBuffDefine::Type typeOfBuff) const {
    return IsSpecialEffect(typeOfBuff) && unitStateArray[static_cast<size_t>(typeOfBuff)] > 0;
  }
  // Whether the type is a control state.
  static constexpr bool IsSpecialEffect(BasisBuffDefine::Type property) {
    return property > BasisBuffDefine::Type::Invalid &&
           property < BasisBuffDefine::Type::MaxControlCount;
  }

  const Info::Status& SumOfAffectStat() const { return sumOfAffectStat; }
  const std::vector<AppliedBasisBuff>& Entries() const { return currentActiveBuffList; }

  // The single steps behind an entry. Used alone they bypass the list, so a stat changed this way
  // lasts only until the sum is next rebuilt.

  // One step of a control state's counter, which never goes below 0. Other types are ignored.
  void SetControlValue(BasisBuffDefine::Type control, bool plus);
  // Names the entry whose value the next two read.
  void PrepareForBuffCalculation(const AppliedBasisBuff& buff) { tempBuff = buff; }
  void ChangeStatusProcess(BasisBuffDefine::Type type, State stateProcess);
  // The same, but ignores whatever is not a stat change.
  void OperateStateControl(BasisBuffDefine::Type controlType, State stateProcess);

  // Both drop every entry.
  void Reset();
  void Dispose() { Reset(); }

 private:
  void OnEntryChanged(const AppliedBasisBuff& entry, bool added);

  AppliedBasisBuff tempBuff;
  std::array<int, BasisBuffDefine::kControlCount> unitStateArray{};
  Info::Status sumOfAffectStat;
  std::vector<AppliedBasisBuff> currentActiveBuffList;  // In id order.
  UnitEntity& unitEntity;
};

}  // namespace kv
