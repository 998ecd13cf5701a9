/*
 * Runs passives through the events that set them off: placing, a fatal blow, a swing, a skill, a
 * hit taken, low life or the passing of time. The passive's kind and numbers go into a shared
 * record, the hero placed next picks them up, and the test then provokes the event. Since the next
 * such hero rewrites that record, a test finishes with one before it places another. Waiting times
 * are chosen just short of or just past a limit.
 */
#include "combat/passives/passive_skill.h"

#include "combat/combat_fixture.h"
#include "combat/skills/skill_special_attack.h"

namespace kv {
namespace {

using Affect::ApplyAffect;
using Type = PassiveSkill::Type;

// Far beyond any life used here, so a survivor owes it to its passive.
constexpr float kFatal = 1e6f;

class PassiveSkillTest : public CombatTest {
 protected:
  UnitEntity& red = Fighter(Team::Red, {2, 0, 0});
};

TEST_F(PassiveSkillTest, LastingEffectsAreLaidOnceAndAgainAfterARespawn) {
  const struct {
    Type type;
    Code code;
    Data::SharedValues values;
    Stat stat;
    float value;
  } kCases[] = {
      // A passive runs at level 0, so a row's second entry is taken off its first.
      {Type::Buff, Code::ChangeStatus, {{5}, {1}, {25, 5}}, Stat::Damage, 120},
      {Type::Buff, Code::VampiricActive, {{0}, {0, 1}, {15}}, Stat::Vampiric, 15},
      {Type::GlobalBuff, Code::ChangeStatus, {{6}, {0}, {10}}, Stat::SkillDamage, 220},
      {Type::Vanguard, Code::Invalid, {{20}, {10}}, Stat::MoveSpeed, 6},
      {Type::PerfectImunity, Code::Invalid, {}, Stat::ComaImmunity, 1},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    StartEmpty();
    // For the first row 25 - 5 gives 20, so the damage is 120. In the speed row, 20 percent lifts
    // 5 to 6.
    UnitEntity& hero = FighterWith(test.type, test.code, test.values);
    Play(1);
    EXPECT_FLOAT_EQ(hero.combat->CombatStatus()[test.stat], test.value);
    Kill(hero);
    AwaitRespawn(hero);
    Play(2);
    // The same value as before the death: an effect laid twice would give 140 instead of 120.
    EXPECT_FLOAT_EQ(hero.combat->CombatStatus()[test.stat], test.value);
  }
}

TEST_F(PassiveSkillTest, ARebirthSavesOnceInAMatch) {
  // Brings the hero back with 40 percent of its life, at a chance of 100 percent.
  UnitEntity& hero = FighterWith(Type::DyingEffect, Code::Rebirth, {{40}, {100}});
  ApplyAffect(&red, hero, kFatal);
  EXPECT_TRUE(hero.isAlive);
  EXPECT_NEAR(Life(hero), 400, 1e-3);
  // The first round shows that the rebirth is spent, the second that a respawn does not renew it.
  for (int life = 0; life < 2; ++life) {
    ApplyAffect(&red, hero, kFatal);
    EXPECT_FALSE(hero.isAlive);
    AwaitRespawn(hero);
  }
}

TEST_F(PassiveSkillTest, APassiveThatCannotHelpLetsItsUnitDie) {
  // A chance of 0, so the rebirth never happens. The fatal blow must go through and not leave the
  // unit half dead.
  UnitEntity& unlucky = FighterWith(Type::DyingEffect, Code::Rebirth, {{40}, {0}});
  ApplyAffect(&red, unlucky, kFatal);
  EXPECT_TRUE(unlucky.IsDead()) << "although its use is unspent";

  UnitEntity& childless = FighterWith(Type::DyingEffect, Code::Generate, {});
  ApplyAffect(&red, childless, kFatal);
  EXPECT_TRUE(childless.IsDead());

  // Has to come before the hero is placed. Without a preset its skill has nothing to set off.
  SkillOfFighterWithPassive().presets.clear();
  UnitEntity& dud = FighterWith(Type::DyingEffect, Code::SelfDestruct, {});
  ApplyAffect(&red, dud, kFatal);
  EXPECT_TRUE(dud.IsDead());
}

TEST_F(PassiveSkillTest, ALastStandEndsInADeathOwedToTheFatalBlow) {
  // 50 - 100 gives minus 50 percent attack speed, for 2 s.
  UnitEntity& hero = FighterWith(Type::DyingEffect, Code::Undying, {{50, 100}, {2}});
  ApplyAffect(&red, hero, kFatal);
  // A second fatal blow during the last stand changes nothing, and the kill still goes to red, who
  // struck first.
  ApplyAffect(&Fighter(Team::Red), hero, kFatal);
  Play(1.9f);
  EXPECT_EQ(Life(hero), 1);
  EXPECT_FLOAT_EQ(hero.combat->CurrentAttackSpeed(), 0.5f);
  Play(0.3f);
  EXPECT_FALSE(hero.isAlive);
  EXPECT_EQ(red.Achievement()->killCount, 1);
}

TEST_F(PassiveSkillTest, ASelfDestructIgnoresItsCooldownAndKillsOnce) {
  SkillOfFighterWithPassive().presets[0].type = Data::SkillPresetType::SelfDestruct;
  UnitEntity& hero = FighterWith(Type::DyingEffect, Code::SelfDestruct, {});
  hero.combat->ResetCoolTime(1);
  ApplyAffect(&red, hero, kFatal);
  // Falls while the self-destruct is still under way. It must neither kill at once nor add a
  // second death.
  ApplyAffect(&red, hero, kFatal);
  EXPECT_TRUE(hero.isAlive);
  Play(1);
  EXPECT_EQ(hero.Achievement()->deathCount, 1);
}

TEST_F(PassiveSkillTest, ChargesGatherUpToTheirMostAndAUseRestartsThem) {
  UnitEntity& hero = FighterWith(Type::AmplifiedSkill, Code::Invalid, {{0}, {5, 2}, {50}});
  PassiveSkill& passive = *hero.combat->GetPassive(0);
  Play(4.9f);
  EXPECT_FALSE(passive.IsAmplifiedSkill());
  Play(20);
  // The charge adds 50 percent to the 100. Asking for the amount does not spend the charge.
  EXPECT_EQ(passive.ApplyAplifiedSkillDamage(&hero, red, 100), 150);
  passive.UseAplifiedSkill();
  Play(3);
  // After 24.9 s two charges are held, and this use spends the last. A clock simply running on
  // would have added one at 25 s, and the next check would fail.
  passive.UseAplifiedSkill();
  EXPECT_FALSE(passive.IsAmplifiedSkill());
  // 3 + 2.1 is just over 5 s since the first use, so the second use did not restart the wait.
  Play(2.1f);
  EXPECT_TRUE(passive.IsAmplifiedSkill());
}

TEST_F(PassiveSkillTest, AChargedBoltWaitsForAVictimAndItsLookGoesAtDeath) {
  // Out of the bolt's reach, so the charges gather and one effect stays visible.
  red.SetPosition({9, 0, 0});
  UnitEntity& hero = FighterWith(Type::Charging, Code::Invalid, {{3, 1}, {50}});
  Play(5);
  EXPECT_EQ(LooksInUse(), 1);
  red.SetPosition({3, 0, 0});
  Play(0.5f);
  EXPECT_EQ(Life(red), kLife - 2 * 50) << "two charges were held";

  red.SetPosition({9, 0, 0});
  Play(5);
  Kill(hero);
  Play(3);
  EXPECT_EQ(LooksInUse(), 0);
}

TEST_F(PassiveSkillTest, ACaptureTakesTheWeakestThatAcceptsIt) {
  UnitEntity& weak = Fighter(Team::Red, {-2, 0, 0});
  UnitEntity& immune = Fighter(Team::Red, {0, 0, 2});
  weak.combat->SetCurrentLifePoint(500);
  immune.combat->SetCurrentLifePoint(100);
  // The immune fighter has the least life but cannot be stunned. The capture must pass on to the
  // next weakest, at 500, and not be wasted.
  SetStat(immune, Stat::ComaImmunity, 1);
  FighterWith(Type::Charging, Code::AbsoluteCapture, {{5, 3}, {2}});
  Play(4);
  EXPECT_TRUE(weak.IsBuffActive(State::Stunned));
  EXPECT_FALSE(red.IsBuffActive(State::Stunned));
}

TEST_F(PassiveSkillTest, ABlitzCancelsOneHeavyHitAndFreesItsBearer) {
  UnitEntity& hero = FighterWith(Type::Charging, Code::Blitz, {{0, 3}, {1, 50}, {100}});
  Play(3.1f);
  hero.combat->PassiveActiveSkill()->ResetCoolTime();
  // Gives the blitz a stun to break; the next two hits show which one triggers it.
  hero.buff->Apply<BuffStunned>(&red, 5);
  EXPECT_EQ(ApplyAffect(&red, hero, 100), 100);
  EXPECT_EQ(ApplyAffect(&red, hero, 600), 0);
  EXPECT_FALSE(hero.IsBuffActive(State::Stunned));
  // The charge is spent, so an equal hit lands in full. After 100 and 600 the hero still has 300
  // left for its own attack.
  EXPECT_EQ(ApplyAffect(&red, hero, 600), 600);

  EXPECT_TRUE(hero.UseSkill(4, &red));
  Play(2);
  EXPECT_EQ(Life(red), kLife - kDamage);
}

TEST_F(PassiveSkillTest, AttackPassivesActOnTheirSwings) {
  // Three attackers share this target, and the first alone deals 1800.
  SetStat(red, Stat::HP, 9000);
  UnitEntity& third = FighterWith(Type::NormalAttackEffect, Code::AdditionalDamage, {{3}});
  for (int swing = 0; swing < 4; ++swing) Swing(third, red);
  // Every third swing is critical at fifteen times the damage, and the fourth is plain again.
  EXPECT_EQ(third.combatStats->TotalDamage(), (1 + 1 + 15 + 1) * kDamage);

  UnitEntity& thief =
      FighterWith(Type::NormalAttackEffect, Code::AbsorptionCapacity, {{10}, {-10}, {2, 9}});
  for (int swing = 0; swing < 3; ++swing) Swing(thief, red);
  // Each swing moves 10 percent, but just two of them add up: 120 and 80 after three swings.
  EXPECT_FLOAT_EQ(thief.combat->CurrentDamage(), 120);
  EXPECT_FLOAT_EQ(red.combat->CurrentDamage(), 80);

  Swing(FighterWith(Type::NormalAttackEffect, Code::Stunned, {{3}, {100}}), red);
  EXPECT_TRUE(red.IsBuffActive(State::Stunned));
}

TEST_F(PassiveSkillTest, ASkillPassiveWorksFromTheFirstPlacingAndIsHookedOnlyOnce) {
  UnitEntity& hero = FighterWith(Type::SkillEffect, Code::Invincible, {{0.2f}});
  for (int placing = 0; placing < 2; ++placing) {
    // The cooldown of 30 s would refuse the use in the second round.
    hero.combat->GetSkill(1)->remainingCoolTime = 0;
    ASSERT_TRUE(hero.UseSkill(1, nullptr));
    EXPECT_TRUE(hero.IsBuffActive(State::Invincible));
    // A hook added again by the second placing would lay the effect twice.
    EXPECT_EQ(hero.buff->ActiveBuffList().size(), 1u);
    Play(1);
    // Sends the hero through what a new placing does, without building a new one.
    hero.Reset();
    hero.Activate();
  }
}

TEST_F(PassiveSkillTest, DefensivePassivesWaitForTheirMoment) {
  UnitEntity& guard = FighterWith(Type::BeAttacked, Code::Invincible, {{1, 2}, {100}});
  // This hit falls 0.2 s into the match, too early for the passive. The next one comes about 2 s
  // later and finds it ready.
  Swing(red, guard);
  EXPECT_FALSE(guard.IsBuffActive(State::Invincible));
  Play(1);
  Swing(red, guard);
  EXPECT_TRUE(guard.IsBuffActive(State::Invincible));

  UnitEntity& thorn = FighterWith(Type::CheckHP, Code::ReflectDamage, {{30}, {1}, {50}});
  // 290 of 1000 is 29 percent, just below the threshold of 30.
  thorn.combat->SetCurrentLifePoint(290);
  Step();
  EXPECT_TRUE(thorn.IsBuffActive(State::ReflectDamage));
  Play(2);
  // The life is still low, but the effect ends after its 1 s and is not laid again at once.
  EXPECT_FALSE(thorn.IsBuffActive(State::ReflectDamage));
}

TEST_F(PassiveSkillTest, DelayedPowerGrowsInSteps) {
  UnitEntity& hero = FighterWith(Type::DelayBuff, Code::IncreasePower, {{10, 5}, {10}});
  // Nothing yet at 14.8 s, and two steps of 10 percent by 20.3 s. That fits a wait of 10 s and
  // then a step every 5, at 15 and 20.
  Play(14.8f);
  EXPECT_EQ(hero.combat->CurrentDamage(), kDamage);
  Play(5.5f);
  EXPECT_FLOAT_EQ(hero.combat->CurrentDamage(), 120);
}

}  // namespace
}  // namespace kv
