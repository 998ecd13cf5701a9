// Effects that take, give or guard life.

#include "combat/combat_fixture.h"

namespace kv {
namespace {

using Affect::ApplyAffect;

// Red stands 2 away, within the 3 that a swing reaches. Most effects are laid on red, and most
// hits come from blue.
class LifeEffectTest : public CombatTest {
 protected:
  UnitEntity& blue = Fighter(Team::Blue);
  UnitEntity& red = Fighter(Team::Red, {2, 0, 0});
  Buff& onRed = *red.buff;

  // Holds only while the unit's maximum is still kLife. A healed unit above that would give a
  // negative number.
  static double Lost(const UnitEntity& unit) { return kLife - Life(unit); }
};

TEST_F(LifeEffectTest, EachBleedingStackPaysExactlyItsDamage) {
  // 30 over 3 s is 10 a second, first paid after a whole second: nothing at 0.9 s and 20 at 2.5 s.
  onRed.Apply<BuffDotDamage>(&blue, 3, 30, DamageType::Physical);
  Play(0.9f);
  EXPECT_EQ(Lost(red), 0);
  Play(1.6f);
  EXPECT_EQ(Lost(red), 20);

  auto* bleeding = onRed.GetActive<BuffDotDamage>();
  // 50 over 2.5 s is 20 a second. At 3 s it falls together with the last 10 of the first stack,
  // which takes the loss from 20 to 50. The other two stacks have not paid yet.
  bleeding->OverlapedDotDamage(2.5f, 50, DamageType::Physical);
  bleeding->OverlapedDotDamage(3, 100, DamageType{7});
  bleeding->OverlapedDotDamage(0, 7, DamageType::Magical);
  Play(0.7f);
  EXPECT_EQ(Lost(red), 50) << "a stack joins its series at the next whole second";
  Play(5);
  // Every stack is paid in full, the one without duration included: 30 + 50 + 100 + 7 = 187. The
  // physical share is 30 + 50.
  EXPECT_NEAR(Lost(red), 187, 1e-3);
  EXPECT_EQ(red.combatStats->defense.physicalDamage, 80);
  // Stacks that fall together count as one hit, so there are five for the physical series and
  // three for the other.
  EXPECT_EQ(red.combatStats->defense.hitCount, 5 + 3);
}

TEST_F(LifeEffectTest, TicksFallWhenEachKindSays) {
  using std::make_shared;
  // Both numbers are changes from 500 life, the first after one frame and the second after 4 s
  // more. Damage over 2.5 s pays at 1 and 2 s, while healing also pays at 0 and so comes three
  // times. The overload takes 10 percent of what is left: 50 of 500, then 45 of 450. Regeneration
  // at half life works below a threshold of 60 percent but not of 40. The loss of 80 percent stops
  // at 1 life, hence -499.
  const struct {
    std::shared_ptr<BuffBase> effect;
    double atOnce;
    double inAll;
  } kCases[] = {
      {make_shared<BuffFlame>(2.5f, 10, DamageType::Magical), 0, -20},
      {make_shared<BuffPoisoning>(2.5f, 10, DamageType::Magical), 0, -20},
      {make_shared<BuffPollution>(2.5f, 10, DamageType::Magical), 0, -20},
      {make_shared<BuffOverloaded>("", 1.5f, State::MaxControlCount, 0, 10), -50, -95},
      {make_shared<BuffDelayHit>(1, false, 10, DamageType::Magical, "", "", 0), 0, -10},
      {make_shared<BuffDelayHit>(1, true, 10, DamageType::Magical, "", "", 0), 0, 0},
      {make_shared<BuffDotHeal>(2.5f, 10), 10, 30},
      {make_shared<BuffDotHeal>(2.5f, 2, 1), 20, 60},
      {make_shared<BuffRegeneration>(60, 1, 1.5f), 0, 20},
      {make_shared<BuffRegeneration>(40, 1, 1.5f), 0, 0},
      {make_shared<BuffGainHPOnSkill>(3, -80, 0), -499, -499},
  };
  for (const auto& test : kCases) {
    // The rows have no names, so a failure is reported with the row's index.
    SCOPED_TRACE(&test - kCases);
    UnitEntity& unit = Fighter(Team::Red, {-8, 0, 0});
    unit.combat->SetCurrentLifePoint(500);
    unit.buff->ApplyBuff(test.effect, &unit);
    Step();
    EXPECT_NEAR(Life(unit) - 500, test.atOnce, 1e-3);
    Play(4);
    EXPECT_NEAR(Life(unit) - 500, test.inAll, 1e-3);
    // Each row gets a fighter of its own, and the last one must not stay on the field with its
    // effect.
    Kill(unit);
  }
}

TEST_F(LifeEffectTest, AChangeOnSkillFiresOnceEvenOnTheDot) {
  // Laying the effect sets off one change and OnSkillActive another, each 10 percent of 1000, so
  // 200 in all. Quarter seconds are exact in binary, so a frame ends precisely on the half-second
  // delay, where a careless comparison would fire twice or not at all.
  auto gain = std::make_shared<BuffGainHPOnSkill>(10, -10, 0.5f);
  onRed.ApplyBuff(gain, &red);
  onRed.UpdateStep(0.25f);
  gain->OnSkillActive();
  for (int frame = 0; frame < 4; ++frame) onRed.UpdateStep(0.25f);
  EXPECT_NEAR(Lost(red), 200, 1e-3);
}

TEST_F(LifeEffectTest, BonusesOnALifeThresholdComeAndGo) {
  onRed.Apply<BuffRegenerationUp>(&red, 50, 0.1f, 5);
  onRed.Apply<BuffCondition>(&red, ActivateBuffConditionType::unitHPLower, Stat::Damage,
                             Stat::SkillDamage, 5, 50, 30);
  // 200 of 1000 is below both thresholds, 50 and 30 percent. The magical damage then rises by
  // half, from 200 to 300.
  red.combat->SetCurrentLifePoint(200);
  Play(2.2f);
  EXPECT_FLOAT_EQ(red.combat->CurrentRegeneration(), 0.1f);
  EXPECT_FLOAT_EQ(red.combat->CurrentMDamage(), kMagic * 1.5f);
  // Only 3.2 s have passed by the last checks, less than the 5 s given to the condition, so the
  // bonuses end because of the life and not the time.
  red.combat->SetCurrentLifePoint(800);
  Play(1);
  EXPECT_EQ(red.combat->CurrentRegeneration(), 0);
  EXPECT_EQ(red.combat->CurrentDamage(), kDamage);
}

// ApplyAffect returns what reaches the life. The first hit leaves 70 in the shield, so 90 passes
// 20, and the next 10 meets no shield at all.
TEST_F(LifeEffectTest, AShieldPassesOnlyItsOverflow) {
  onRed.Apply<BuffShield>(&red, 5, 100);
  EXPECT_EQ(ApplyAffect(&blue, red, 30), 0);
  EXPECT_EQ(ApplyAffect(&blue, red, 90), 20);
  EXPECT_EQ(ApplyAffect(&blue, red, 10), 10);
  Step();
  EXPECT_EQ(red.combat->shieldBuff, nullptr);
}

TEST_F(LifeEffectTest, ATimeBombExplodesOnlyIfItsShieldLasts) {
  const auto arm = [&] { onRed.Apply<BuffTimeBombShield>(&red, 1, 100, 40, "", "", ""); };
  // The shield is broken by exactly its 100, replaced by another shield, removed, or lost with its
  // bearer. The death comes last because red then respawns far from blue, which the final check
  // makes use of.
  const std::function<void()> kDefusings[] = {
      [&] { ApplyAffect(&blue, red, 100); },
      [&] { onRed.Apply<BuffShield>(&red, 5, 10); },
      [&] { onRed.RemoveBuff(Code::TimeBombShield); },
      [&] { ApplyAffect(nullptr, red, 1e6f); },
  };
  for (const auto& defuse : kDefusings) {
    arm();
    defuse();
    Play(5);
    EXPECT_EQ(Lost(blue), 0) << &defuse - kDefusings;
  }
  arm();
  // Arming again replaces the first bomb without setting it off; two explosions would cost 80.
  arm();
  Play(2);
  EXPECT_EQ(Lost(blue), 40) << "the second alone, from across the map";
}

TEST_F(LifeEffectTest, ReturnedDamageGoesWhereEachKindSendsIt) {
  onRed.Apply<BuffReflectDamage>(&red, 0.5f, 50, 0);
  EXPECT_EQ(ApplyAffect(&blue, red, 100), 0);
  EXPECT_EQ(Lost(blue), 50);
  // Lets the half-second effect run out, so that the next kind is measured alone.
  Play(1);

  onRed.Apply<BuffReturning>(&red, 0.5f, 40);
  EXPECT_EQ(ApplyAffect(&blue, red, 500), 0);
  Play(1);
  // Nothing comes back until the effect ends, and then it is 40 percent of the 500 received: 200
  // on top of the earlier 50.
  EXPECT_EQ(Lost(blue), 250);

  // Leaves room below the maximum for the healing to show.
  red.combat->SetCurrentLifePoint(500);
  onRed.Apply<BuffReturningDamage>(&red, 5, 100);
  EXPECT_EQ(ApplyAffect(&blue, red, 80), 0);
  EXPECT_EQ(ApplyAffect(&blue, red, 150), 50);
  // A hit heals by its full amount and only what exceeds 100 hurts. 80 brings 580, then 150 heals
  // 150 and costs 50, which ends at 680.
  EXPECT_EQ(Life(red), 500 + 80 + 150 - 50);
}

TEST_F(LifeEffectTest, EveryDraughtOfOneSplashHeals) {
  blue.combat->SetCurrentLifePoint(500);
  blue.buff->Apply<BuffVampiricActvie>(&blue, 10, 0, 1, "", "");
  // The three hits come without a frame between them, as from one splash. Each must bring its own
  // 20; merging them would lose 40 of the 60.
  for (int hit = 0; hit < 3; ++hit) blue.buff->GetActive<BuffVampiricActvie>()->OnDamage(red, 200);
  Play(2);
  EXPECT_NEAR(Life(blue), 560, 1e-3);
}

TEST_F(LifeEffectTest, MarksAndWeaknessesRaiseTheRightHits) {
  UnitEntity& other = Fighter(Team::Blue);
  // Blue's rate is raised to 0 for the mark alone and put back afterwards, so the later sums
  // contain no critical hit.
  SetStat(blue, Stat::CriticalRates, 0);
  onRed.Apply<BuffMarking>(&blue, 5, BuffMarking::Type::MarkOfAssassin);
  EXPECT_EQ(ApplyAffect(&other, red, 10), 10);
  // The mark answers only to the one who laid it, and it is used up by that hit. The critical
  // multiplier of 1500 percent turns 10 into 150.
  EXPECT_FLOAT_EQ(ApplyAffect(&blue, red, 10), 150);
  EXPECT_FALSE(red.IsBuffActive(State::Sign));
  SetStat(blue, Stat::CriticalRates, -1);

  onRed.Apply<BuffOverlapDamage>(&blue, 10, 10);
  onRed.GetActive<BuffOverlapDamage>()->SetCount(15);
  onRed.Apply<BuffWeakened>(&blue, 5, 50);
  EXPECT_FLOAT_EQ(ApplyAffect(&blue, red, 10), 30);

  // The victim's magical damage is the higher of its two.
  using enum ActivateBuffConditionType;
  for (const auto condition : {enemyMagicDamage, enemyPhysicDamage}) {
    other.buff->Apply<BuffCondition>(&other, condition, Stat::None, Stat::None, 5, 20, 0);
  }
  // The weakness helps other attackers as well: 10 becomes 15, and 20 percent more makes 18. Red
  // has 200 magical against 100 physical damage, so just one of the two conditions holds; both
  // would give more.
  EXPECT_FLOAT_EQ(ApplyAffect(&other, red, 10), 18);
}

TEST_F(LifeEffectTest, TwoHeroesHaveAnAttackEffectOfTheirOwn) {
  UnitEntity& stunner = Fighter(Team::Blue, kZero, 1);
  UnitEntity& healer = Fighter(Team::Blue, kZero, 3);
  healer.combat->SetCurrentLifePoint(500);
  // The stunner swings last, because its stun would still be on red when the others are checked.
  for (UnitEntity* hero : {&blue, &healer, &stunner}) {
    hero->buff->Apply<BuffNormalAttackEffect>(hero, 5, 4, 0);
    Swing(*hero, red);
    EXPECT_EQ(red.IsBuffActive(State::Stunned), hero == &stunner);
  }
  EXPECT_EQ(Life(healer), 504);
}

}  // namespace
}  // namespace kv
