/*
 * Adds up a unit's match figures in whole numbers and turns them into debug text. Attack and
 * Defense read the same kind of record under different labels, each handing its hitCount to a
 * Report that builds the lines. ToString joins the attack record's text and the defence record's.
 */
#include "combat/combat_stats.h"

#include <string_view>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace kv {

namespace {

// Builds a debug text a line at a time.
class Report {
 public:
  Report(std::string_view title, float hitCount)
      : text(Format("{0}----------------------------------------", title)), hitCount(hitCount) {}

  void Amount(std::string_view label, const FormatArgument& amount) {
    text += Format("\n{0} : {1}", label, ToText(amount));
  }
  // With its percentage of all hits.
  void Share(std::string_view label, int count) {
    // 3 of 12 hits give 25; with no hits the share is 0 instead of a division by zero.
    const float percent = hitCount > 0 ? static_cast<float>(count) * 100 / hitCount : 0;
    text += Format("\n{0} : {1} ({2:##.#}%)", label, count, percent);
  }

  std::string text;

 private:
  float hitCount;
};

}  // namespace

void AddToTally(int& tally, float amount) {
  // The fraction is dropped on each call, not carried over to the next. The sum is made in double,
  // which holds the sum of two ints exactly, so it cannot overflow before ToInt converts it.
  tally = ToInt(static_cast<double>(tally) + ToInt(amount));
}

std::string CombatStats::Stats::Attack() const {
  Report report("공격", hitCount);
  report.Amount("공격 횟수", hitCount);
  report.Amount("입힌 물리 데미지", physicalDamage);
  report.Amount("입힌 마법 데미지", magicalDamage);
  report.Share("크리티컬", criticalCount);
  report.Share("스턴", stuntCount);
  report.Share("넉백", knockbackCount);
  report.Share("에어", airboneCount);
  report.Share("혼란", confusionCount);
  report.Amount("물리 흡수량", vampiric);
  report.Amount("마법 흡수량", magicalAbsorption);
  if (healing > 0) report.Amount("힐", healing);
  return report.text;
}

std::string CombatStats::Stats::Defense() const {
  Report report("수비", hitCount);
  report.Amount("공격 받은 횟수", hitCount);
  report.Amount("받은 물리 데미지", physicalDamage);
  report.Amount("받은 마법 데미지", magicalDamage);
  report.Share("회피", evasionCount);
  report.Share("반사", reflectCount);
  report.Share("반격", counterCount);
  report.Share("스턴저항", stunResistanceCount);
  report.Share("넉백저항", knockbackResistanceCount);
  report.Share("에어저항", airboneResistanceCount);
  report.Share("상이저항", comaTransImunityCount);
  if (healing > 0) report.Amount("받은 힐", healing);
  return report.text;
}

int CombatStats::TotalDamage() const {
  // Added in double for the same reason as in AddToTally.
  return ToInt(static_cast<double>(attack.physicalDamage) + attack.magicalDamage);
}

std::string CombatStats::ToString() const {
  return Format("{0}\n{1}", attack.Attack(), defense.Defense());
}

}  // namespace kv
