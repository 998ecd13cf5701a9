/*
 * Stores each stat as two parts, a constant and a percentage, in arrays that share one index.
 * Items and buffs differ in which part a single value goes to, and whole sets are combined part by
 * part. The text methods then format a value by its kind of stat.
 */
#include "foundation/model/status.h"

#include <cmath>

#include "foundation/text/localization.h"

namespace kv::Info {
namespace {

using Type = Status::Type;

// The stats that are large plain numbers.
bool IsAmount(Type type) {
  return type == Type::HP || type == Type::MP || type == Type::Damage ||
         type == Type::SkillDamage || type == Type::Defense;
}

}  // namespace

void Status::Set(Type type, float c, float p) {
  // Types that are no stat have no place in the arrays, so they are ignored here and in Add.
  if (!IsStat(type)) return;
  constant[Index(type)] = c;
  percent[Index(type)] = p;
}

void Status::Add(const Status& status) {
  for (size_t i = 0; i < kCount; ++i) {
    constant[i] += status.constant[i];
    percent[i] += status.percent[i];
  }
}

void Status::Add(Type type, float c, float p) {
  if (!IsStat(type)) return;
  constant[Index(type)] += c;
  percent[Index(type)] += p;
}

void Status::AddItem(Type type, float value) {
  // Attack speed from an item is a percentage; other stats are added as plain amounts. An item
  // value of 10 for HP raises the constant by 10.
  type == Type::AttackSpeed ? Add(type, 0, value) : Add(type, value);
}

void Status::AddBuff(Type type, float value) {
  // The large stats grow by percentage here, so a buff of 10 on HP adds 10 to the percent part,
  // while on MoveSpeed it adds 10 to the constant.
  IsAmount(type) ? Add(type, 0, value) : Add(type, value);
}

Status Status::operator+(const Status& other) const {
  Status sum = *this;
  sum.Add(other);
  return sum;
}

// Scaling by -1 negates both parts, so this subtracts constants and percentages alike.
Status Status::operator-(const Status& other) const { return *this + other * -1; }

Status Status::operator*(float rate) const {
  Status product = *this;
  for (float& value : product.constant) value *= rate;
  for (float& value : product.percent) value *= rate;
  return product;
}

std::string Status::GetString(Type type, float value, bool isItem) {
  if (IsAmount(type)) return ToText(value, "##,##.#");
  switch (type) {
    case Type::AttackSpeed: return ToText(value, "0.##") + (isItem ? "%" : "");
    case Type::MoveSpeed: return ToText(value, "0.##");
    case Type::Penetration:
    // Cut, not rounded: 12.9 shows as 12.
    case Type::M_Penetration: return ToText(std::trunc(value), "##,##0");
    case Type::DPS: return ToText(value, "0.#");
    default:
      // The rest are kept in tenths of a percent.
      return ToText(value / 10, "0.0") + "%";
  }
}

std::string Status::GetString(Type type) const {
  // DPS is worked out from two other stats, with attack speed acting as the interval between
  // attacks: 100 damage at 0.5 gives 200.
  const float value = type == Type::DPS ? Item(Type::Damage) / Item(Type::AttackSpeed) : Item(type);
  return GetString(type, value, false);
}

std::string Status::ValueForAbility(Type type, const Status& originStatus) const {
  // Only a value strictly above the original gets the first colour; an equal or lower one gets the
  // second.
  const char* color = Item(type) > originStatus.Item(type) ? "#ffe400" : "#f4d2b0";
  return Format("<color={0}>{1}</color>", color, GetString(type));
}

std::string Status::ToString() const {
  std::string text;
  for (int i = 0; i < static_cast<int>(kCount); ++i) {
    // Stats whose parts are both zero or negative are left out of the text.
    if (constant[i] > 0 || percent[i] > 0) {
      text += Format("{0} = {1} + {2}% \n", Localization::GetNumbered("status", i), constant[i],
                     percent[i]);
    }
  }
  return text;
}

}  // namespace kv::Info
