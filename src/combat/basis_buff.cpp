/*
 * Holds a unit's entries in a list, with two results derived from it: a counter for each control
 * state and one sum of stat changes. Applying or removing an entry changes the list first, then
 * OnEntryChanged updates the matching result and has Combat recalculate.
 */
#include "combat/basis_buff.h"

#include <algorithm>

#include "battle/world/unit_entity.h"
#include "combat/combat.h"
#include "foundation/util/id_generator.h"

namespace kv {

using BasisBuffDefine::Type;
using BasisBuffDefine::ValueType;

int BasisBuff::ApplyBasicBuff(Type buffType, ValueType calcType, float value) {
  const AppliedBasisBuff entry{IDGenerator::GenerateID(), buffType, calcType, value};
  currentActiveBuffList.push_back(entry);
  OnEntryChanged(entry, true);
  return entry.buffID;
}

void BasisBuff::RemoveBuff(int basicBuffID) {
  const auto found =
      std::ranges::find(currentActiveBuffList, basicBuffID, &AppliedBasisBuff::buffID);
  if (found == currentActiveBuffList.end()) return;
  // Copied because erasing ends the iterator, while the type is still needed afterwards.
  const AppliedBasisBuff entry = *found;
  currentActiveBuffList.erase(found);
  OnEntryChanged(entry, false);
}

bool BasisBuff::IsContainBuff(int basicBuffID) const {
  return std::ranges::count(currentActiveBuffList, basicBuffID, &AppliedBasisBuff::buffID) > 0;
}

void BasisBuff::Reset() {
  // Counters, sum and list go together. An id from before the reset then finds no entry, so
  // removing it late cannot lower a newer counter.
  unitStateArray = {};
  sumOfAffectStat.Clear();
  currentActiveBuffList.clear();
}

void BasisBuff::OnEntryChanged(const AppliedBasisBuff& entry, bool added) {
  if (IsSpecialEffect(entry.type)) {
    // Two entries of one state count 2, so removing one leaves the state active.
    SetControlValue(entry.type, added);
  } else {
    // Summed afresh: subtracting would leave rounding dust, and any immunity above 0 is total.
    sumOfAffectStat.Clear();
    for (const AppliedBasisBuff& applied : currentActiveBuffList) {
      // Must come before the next call, which reads the value from tempBuff.
      PrepareForBuffCalculation(applied);
      OperateStateControl(applied.type, State::Enter);
    }
  }
  unitEntity.combat->RecalculateStatus();
}

void BasisBuff::SetControlValue(Type control, bool plus) {
  if (!IsSpecialEffect(control)) return;
  int& counter = unitStateArray[static_cast<size_t>(control)];
  counter = std::max(counter + (plus ? 1 : -1), 0);
}

void BasisBuff::OperateStateControl(Type controlType, State stateProcess) {
  if (controlType > Type::MaxControlCount) ChangeStatusProcess(controlType, stateProcess);
}

void BasisBuff::ChangeStatusProcess(Type type, State stateProcess) {
  const Info::Status::Type stat = BasisBuffDefine::StatOf(type);
  const float value = stateProcess == State::Enter ? tempBuff.value : -tempBuff.value;
  // Constants and percentages are summed apart; an entry with another value type adds nothing.
  if (tempBuff.valueType == ValueType::AddConstant) sumOfAffectStat.Add(stat, value, 0);
  if (tempBuff.valueType == ValueType::AddPercent) sumOfAffectStat.Add(stat, 0, value);
}

}  // namespace kv
