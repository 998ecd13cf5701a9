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
  const AppliedBasisBuff entry = *found;
  currentActiveBuffList.erase(found);
  OnEntryChanged(entry, false);
}

bool BasisBuff::IsContainBuff(int basicBuffID) const {
  return std::ranges::count(currentActiveBuffList, basicBuffID, &AppliedBasisBuff::buffID) > 0;
}

void BasisBuff::Reset() {
  unitStateArray = {};
  sumOfAffectStat.Clear();
  currentActiveBuffList.clear();
}

void BasisBuff::OnEntryChanged(const AppliedBasisBuff& entry, bool added) {
  if (IsSpecialEffect(entry.type)) {
    SetControlValue(entry.type, added);
  } else {
    // Summed afresh: subtracting would leave rounding dust, and any immunity above 0 is total.
    sumOfAffectStat.Clear();
    for (const AppliedBasisBuff& applied : currentActiveBuffList) ChangeStatusProcess(applied);
  }
  unitEntity.combat->RecalculateStatus();
}

void BasisBuff::SetControlValue(Type control, bool plus) {
  int& counter = unitStateArray[static_cast<size_t>(control)];
  counter = std::max(counter + (plus ? 1 : -1), 0);
}

void BasisBuff::ChangeStatusProcess(const AppliedBasisBuff& entry) {
  if (entry.type <= Type::MaxControlCount) return;
  const Info::Status::Type stat = BasisBuffDefine::StatOf(entry.type);
  if (entry.valueType == ValueType::AddConstant) sumOfAffectStat.Add(stat, entry.value, 0);
  if (entry.valueType == ValueType::AddPercent) sumOfAffectStat.Add(stat, 0, entry.value);
}

}  // namespace kv
