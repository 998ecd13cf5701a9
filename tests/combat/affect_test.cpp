/*
 * Sends hits and heals straight through ApplyAffect and ApplyHeal and compares what they return
 * with the life that changed and with the counters in combatStats and Achievement. Blue is usually
 * the shooter and red the victim; both stand ready before each test, and SetStat or a buff arms
 * them for the case at hand. Tests that need untouched fighters make new ones. The cases cover the
 * order of the damage modifiers, random rolls, returned damage, odd input and who is credited with
 * a kill.
 */
#include "combat/affect.h"

#include <limits>

#include "app/game_manager.h"
#include "combat/combat_fixture.h"

namespace kv {
namespace {

using Affect::AdditionalOption;
using Affect::ApplyAffect;
using Affect::ApplyHeal;

class AffectTest : public CombatTest {
 protected:
  UnitEntity& blue = Fighter(Team::Blue);
  UnitEntity& red = Fighter(Team::Red, {2, 0, 0});
};

TEST_F(AffectTest, StatsScaleAHit) {
  using Stats = std::vector<std::pair<Stat, float>>;
  // Each row is a hit of 100. The modifiers multiply in turn: 100 * 1.2 = 120, then 120 * 0.9 =
  // 108. Penetration beyond the victim's defence, 400 against 300, adds nothing above the full
  // 100. The critical row raises HP because the life lost is compared too, and the victim must
  // have 1500 points to lose.
  const struct {
    const char* what;
    Stats shooter;
    Stats victim;
    DamageType type;
    float taken;
  } kCases[] = {
      {"defence halves", {}, {{Stat::Defense, 1000}}, DamageType::Physical, 50},
      {"physical penetration serves magic too",
       {{Stat::Penetration, 400}},
       {{Stat::Defense, 300}},
       DamageType::Magical,
       100},
      {"increase, then reduction",
       {{Stat::DamageIncrease, 20}},
       {{Stat::DamageReduction, 10}},
       DamageType::Physical,
       108},
      {"too much reduction does not heal",
       {},
       {{Stat::DamageReduction, 300}},
       DamageType::Physical,
       0},
      {"a sure critical",
       {{Stat::CriticalRates, 250}},
       {{Stat::HP, 9000}},
       DamageType::Physical,
       1500},
      {"sure evasion", {}, {{Stat::EvasionRates, 120}}, DamageType::Physical, 0},
      {"accuracy cancels evasion",
       {{Stat::AccuracyRates, 120}},
       {{Stat::EvasionRates, 120}},
       DamageType::Physical,
       100},
      {"magical immunity", {}, {{Stat::MagicalImunity, 1}}, DamageType::Magical, 0},
      {"an unknown type passes it", {}, {{Stat::MagicalImunity, 1}}, DamageType{2}, 100},
      {"physical immunity", {}, {{Stat::PhysicalImunity, 1}}, DamageType::Physical, 0},
      {"a skill passes attack immunity",
       {},
       {{Stat::NormalAttackImunity, 1}},
       DamageType::Physical,
       100},
  };
  for (const auto& test : kCases) {
    // New fighters for each row, so that no stat carries over from the row before.
    UnitEntity& shooter = Fighter(Team::Blue);
    UnitEntity& victim = Fighter(Team::Red);
    for (const auto& [stat, value] : test.shooter) SetStat(shooter, stat, value);
    for (const auto& [stat, value] : test.victim) SetStat(victim, stat, value);
    // Read after the stats are set, since a change of HP may move the current life as well.
    const double before = Life(victim);
    EXPECT_NEAR(ApplyAffect(&shooter, victim, 100, test.type), test.taken, 1e-3) << test.what;
    EXPECT_NEAR(before - Life(victim), test.taken, 1e-3) << test.what;
  }
}

TEST_F(AffectTest, APlainHitDrawsFourTimes) {
  // Skips four draws to learn the fifth, then seeds again and lets a hit take their place. If a
  // hit drew more or fewer numbers, the draw after it would differ, and so would everything that
  // follows from the same seed.
  GameManager::InitRandom(7);
  for (int draw = 0; draw < 4; ++draw) GameManager::Random100();
  const float fifth = GameManager::RandomPercent();

  GameManager::InitRandom(7);
  ApplyAffect(&blue, red, 1);
  EXPECT_EQ(GameManager::RandomPercent(), fifth);
}

TEST_F(AffectTest, NoCriticalStatStillCritsOnceInAHundred) {
  SetStat(blue, Stat::CriticalRates, 0);
  // One percent of 10000 is 100 criticals with a standard deviation of about 10, so a margin of 35
  // is rarely exceeded by chance. The hits are tiny, some ten points in all, so that red outlives
  // them.
  for (int hit = 0; hit < 10000; ++hit) ApplyAffect(&blue, red, 0.001f);
  EXPECT_NEAR(blue.combatStats->attack.criticalCount, 100, 35);
}

TEST_F(AffectTest, ReflectionIsCappedAndACounterDoesNotSpareTheVictim) {
  SetStat(red, Stat::ReflectRates, 100);
  EXPECT_EQ(ApplyAffect(&blue, red, 500), 0);
  // The shooter loses an amount set by red's magic stat, not the 500 that it sent, and the victim
  // loses nothing.
  EXPECT_NEAR(Life(blue), kLife - kMagic * 1.3, 1e-3);

  SetStat(red, Stat::ReflectRates, 0);
  SetStat(red, Stat::CounterRates, 100);
  // A counter, unlike a reflection, leaves the hit whole: red takes all 10 and answers as well.
  // Both answers together stand in red's books as twice kMagic.
  EXPECT_EQ(ApplyAffect(&blue, red, 10), 10);
  EXPECT_EQ(red.combatStats->attack.magicalDamage, 2 * kMagic);
  EXPECT_EQ(red.combatStats->defense.reflectCount, 1);
  EXPECT_EQ(red.combatStats->defense.counterCount, 1);
}

TEST_F(AffectTest, ExchangesBetweenTwoWhoBothReturnDamageComeToAnEnd) {
  const std::function<void(UnitEntity&)> kArmings[] = {
      [](UnitEntity& unit) { SetStat(unit, Stat::ReflectRates, 100); },
      [](UnitEntity& unit) { SetStat(unit, Stat::CounterRates, 100); },
      [](UnitEntity& unit) { unit.buff->Apply<BuffReflectDamage>(&unit, 1, 100, 0); },
      [](UnitEntity& unit) { unit.buff->Apply<BuffReturningDamage>(&unit, 1, 5); },
      [](UnitEntity& unit) { unit.buff->Apply<BuffReturning>(&unit, 1, 100); },
  };
  for (const auto& armFirst : kArmings) {
    // Every arming meets every other and itself, 25 pairs in all. A return that could itself be
    // returned would go on without end here.
    for (const auto& armSecond : kArmings) {
      StartEmpty();
      UnitEntity& first = Fighter(Team::Blue);
      UnitEntity& second = Fighter(Team::Red);
      armFirst(first);
      armSecond(second);
      ApplyAffect(&first, second, 50);
      ApplyAffect(&second, first, 50);
      // Outlasts the one-second buffs, so that answers which arrive late are counted too. The two
      // opening hits leave room for at most four returned ones.
      Play(2);
      EXPECT_LE(first.combatStats->defense.hitCount + second.combatStats->defense.hitCount, 6);
    }
  }
}

TEST_F(AffectTest, HealsFollowEfficiencyAndPoisonAndNeverWound) {
  EXPECT_EQ(ApplyHeal(&blue, blue, 100), 0) << "at full life";
  blue.combat->SetCurrentLifePoint(500);
  SetStat(blue, Stat::HealingEfficiency, 50);
  blue.buff->Apply<BuffPoisoning>(&red, 5, 0, DamageType::Physical);
  // Efficiency raises 100 to 150 and poison halves that to 75.
  EXPECT_FLOAT_EQ(ApplyHeal(&blue, blue, 100), 75);

  SetStat(blue, Stat::HealingEfficiency, -300);
  // An efficiency of -300 would turn the heal into damage. It has to stop at zero, so life stays
  // at 500 + 75.
  EXPECT_EQ(ApplyHeal(&blue, blue, 100), 0);
  EXPECT_NEAR(Life(blue), 575, 1e-3);
  EXPECT_EQ(blue.combatStats->defense.healing, 75);
  EXPECT_EQ(blue.combatStats->defense.hitCount, 0);
}

TEST_F(AffectTest, OddHitsDoNoHarmToTheBooks) {
  EXPECT_EQ(ApplyAffect(nullptr, red, 12.9f), 12.9f) << "with no shooter";
  // The books hold whole numbers and drop the fraction, while life loses the full 12.9.
  EXPECT_EQ(red.combatStats->defense.physicalDamage, 12);
  EXPECT_EQ(ApplyAffect(&blue, red, std::numeric_limits<float>::quiet_NaN()), 0);
  red.SetPause(true);
  EXPECT_EQ(ApplyAffect(&blue, red, 10), 0);
  red.SetPause(false);
  // Only the first hit shows in red's life, so neither the NaN nor the hit during the pause left a
  // trace.
  EXPECT_NEAR(Life(red), kLife - 12.9, 1e-3);

  ApplyAffect(&blue, red, 1e30f);
  ApplyAffect(&blue, red, 1e30f, DamageType::Magical);
  // 1e30 does not fit an int, so the total must stop at the largest value instead of wrapping
  // round. The first hit kills and the second finds a corpse.
  EXPECT_EQ(blue.combatStats->TotalDamage(), std::numeric_limits<int>::max());
  EXPECT_EQ(red.Achievement()->deathCount, 1) << "a hit on a corpse kills nothing";
}

TEST_F(AffectTest, AKillWithinASideGoesToWhoeverTurnedItsUnit) {
  UnitEntity& mate = Fighter(Team::Red, {3, 0, 0});
  mate.combat->SetCurrentLifePoint(5);
  // Red stays on its own side while it bears this, yet its damage of 10 reaches the mate one unit
  // away, who has 5 points left. The kill belongs to blue, who cast the effect.
  red.buff->Apply<BuffPollution>(&blue, 1.5f, 10, DamageType::Physical);
  Play(2);
  EXPECT_FALSE(mate.isAlive);
  EXPECT_EQ(blue.Achievement()->killCount, 1);

  UnitEntity& footman = PlaceUnit(kRedFootman, Team::Red, {3, 0, 3});
  ApplyAffect(&red, footman, 1e6f);
  EXPECT_FALSE(footman.isAlive);
  // The effect lasted 1.5 of the 2 seconds played, so red strikes its own footman unprompted and
  // earns nothing. The sum covers hero and minion kills alike.
  EXPECT_EQ(red.Achievement()->killCount + red.Achievement()->killCountMinion, 0);
}

}  // namespace
}  // namespace kv
