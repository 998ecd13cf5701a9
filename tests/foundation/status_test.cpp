/*
 * A status keeps a flat value and a percentage for each stat, and the tests check how bonuses
 * combine, where they are clamped and how they print.
 */
#include "foundation/model/status.h"
#include "foundation/data_test.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

using StatusTest = DataTest;
using Stat = Info::Status::Type;

TEST_F(StatusTest, AttackSpeedIsAClampedInterval) {
  Info::Status status;
  EXPECT_FLOAT_EQ(status[Stat::AttackSpeed], 10);
  // The interval is 1 / (speed * (1 + bonus / 100)): a bonus of 100 gives 1/2, 300 would give 1/4
  // but stops at 1/3, and -100 leaves no speed and gives 10.
  for (const auto& [bonus, interval] : {std::pair{100.0f, 0.5f}, {300, 1 / 3.0f}, {-100, 10}}) {
    status.SetAttackSpeed(1, bonus);
    EXPECT_FLOAT_EQ(status.AttackSpeed(), interval);
  }
}

TEST_F(StatusTest, BonusesGoToTheFlatValueOrThePercentageAndNeverOutOfBounds) {
  Info::Status status;
  status.SetDamage(100, 0);
  status.AddBuff(Stat::Damage, 50);
  status.AddItem(Stat::Damage, 100);
  status.AddBuff(Stat::CriticalRates, 50);
  status.AddItem(Stat::AttackSpeed, 25);
  // The buff raised the percentage and the item the flat value: (100 + 100) * 1.5 = 300.
  EXPECT_EQ(status.Damage(), 300);
  EXPECT_EQ(status.Critical(), 50);
  EXPECT_EQ(status.percent[9], 25);
  // Arithmetic covers both parts, so doubling gives 400 flat and 100%: 400 * 2 = 800.
  EXPECT_EQ((status * 2 - status + status).Damage(), 800);

  const Info::Status before = status;
  for (const Stat outside : {Stat{-1}, Stat::Max, Stat::DPS}) {
    status.Add(outside, 5, 5);
    status.Set(outside, 5, 5);
    EXPECT_EQ(status[outside], 0);
  }
  EXPECT_EQ(status.constant, before.constant);
  EXPECT_EQ(status.percent, before.percent);
}

TEST_F(StatusTest, EachKindOfStatHasItsOwnTextForm) {
  EXPECT_EQ(Info::Status::GetString(Stat::HP, 1234.56f, false), "1,234.6");
  EXPECT_EQ(Info::Status::GetString(Stat::CriticalRates, 155, false), "15.5%");
  EXPECT_EQ(Info::Status::GetString(Stat::Penetration, 12.9f, false), "12");
  EXPECT_EQ(Info::Status::GetString(Stat::AttackSpeed, 12.5f, true), "12.5%");

  Localization::Singleton().SetLanguage(Localization::Locale::English);
  Info::Status status;
  status.SetDamage(10, 0);
  status.SetAttackSpeed(2, 0);
  status.SetHP(0, -5);
  EXPECT_EQ(status.GetString(Stat::DPS), "20");
  EXPECT_EQ(status.ValueForAbility(Stat::Damage, {}), "<color=#ffe400>10</color>");
  // HP is left out because its flat value is 0, despite its -5%.
  EXPECT_EQ(status.ToString(), "Attack = 10 + 0% \nAttack Speed = 2 + 0% \n");
}

}  // namespace
}  // namespace kv
