// The container's rules: what is admitted, and what takes whose place.

#include "combat/combat_fixture.h"

namespace kv {
namespace {

class BuffTest : public CombatTest {
 protected:
  UnitEntity& blue = Fighter(Team::Blue);
  UnitEntity& red = Fighter(Team::Red, {2, 0, 0});
  // Bound to red's container, so it has to stay below red: members are initialised in the order of
  // their declaration.
  Buff& onRed = *red.buff;
};

TEST_F(BuffTest, RefusesTheDeadStructuresAndTheInvinciblesEnemies) {
  UnitEntity& tower = PlaceUnit(kRedTower, Team::Red, {8, 0, 0});
  EXPECT_FALSE(tower.buff->Apply<BuffSilence>(&blue, 1));
  // The refusal depends on the effect and not just on the bearer, since a structure still takes
  // this one.
  EXPECT_TRUE(tower.buff->Apply<BuffGlobalWeakened>(&tower, 10, Team::Blue));

  onRed.Apply<BuffInvincible>(&red, 5);
  EXPECT_FALSE(onRed.Apply<BuffSilence>(&blue, 1));
  // Invincibility asks which side the caster is on. A caster of red's own side and no caster at
  // all both get through, while the dead refuse even the latter.
  EXPECT_TRUE(onRed.Apply<BuffSilence>(&tower, 1));
  EXPECT_TRUE(onRed.Apply<BuffSilence>(nullptr, 1));
  Kill(red);
  EXPECT_FALSE(onRed.Apply<BuffSilence>(nullptr, 1));
}

TEST_F(BuffTest, ImmunitiesKeepOffOnlyTheirCrowdControl) {
  onRed.Apply<BuffImmune>(&red, 5, BuffImmune::kStun | BuffImmune::kBlind);
  EXPECT_FALSE(onRed.Apply<BuffStunned>(&blue, 1));
  EXPECT_EQ(blue.combatStats->attack.stuntCount, 1) << "the attempt counts";
  EXPECT_FALSE(onRed.Apply<BuffBlind>(&blue, 1, 1));
  EXPECT_TRUE(onRed.Apply<BuffFear>(&blue, 1));

  onRed.Apply<BuffImmune>(&red, 5, BuffImmune::kAnyCrowdControl);
  EXPECT_FALSE(onRed.Apply<BuffKnockback>(&blue, 1));
  // A shield is not crowd control, so it is admitted even from an enemy.
  EXPECT_TRUE(onRed.Apply<BuffShield>(&blue, 1, 10));

  SetStat(blue, Stat::StunResistance, 1000);
  // A resistance of 1000 makes the refusal certain, and it concerns stuns alone, as the silence
  // shows.
  EXPECT_FALSE(blue.buff->Apply<BuffStunned>(&red, 1));
  EXPECT_TRUE(blue.buff->Apply<BuffSilence>(&red, 1));
  SetStat(blue, Stat::ComaImmunity, 1);
  // The immunity also stops a move that the unit casts on itself, and the refusal is entered among
  // its defence counters.
  EXPECT_FALSE(blue.buff->Apply<BuffBackstep>(&blue, 1, 1, kForward));
  EXPECT_EQ(blue.combatStats->defense.comaTransImunityCount, 1);
}

TEST_F(BuffTest, PurifyRefusesAtMostFourStunsInTen) {
  onRed.Apply<BuffPurify>(&red, 100);
  int refused = 0;
  for (int attempt = 0; attempt < 200; ++attempt) refused += !onRed.Apply<BuffStunned>(&blue, 1);
  // Although the effect is given 100, only 40 percent are refused: 200 * 0.4 = 80. The standard
  // deviation is about 7, so the margin of 25 allows for chance.
  EXPECT_NEAR(refused, 80, 25);
}

TEST_F(BuffTest, AStoppedEntryDoesNotHideTheLiveOneBehindIt) {
  // The newest shield takes over even when it is weaker, so 50 is what remains. The books add 100,
  // then the rise of 150 to 250, then nothing for the drop to 50.
  for (const float points : {100.0f, 250.0f, 50.0f}) onRed.Apply<BuffShield>(&red, 5, points);
  EXPECT_EQ(onRed.GetActive<BuffShield>()->lifePoint, 50);
  EXPECT_EQ(red.combatStats->defense.shield, 250) << "only increases count";
  onRed.RemoveBuff(Code::Shield);
  EXPECT_EQ(onRed.GetActiveBuff(Code::Shield), nullptr);
  // Removal stops the entry at once but leaves its state set until the next update, which the Step
  // at the end brings.
  EXPECT_TRUE(onRed.IsBuffActive(Code::Shield));

  onRed.Apply<BuffDegeneration>(&blue, 5, -1);
  onRed.RemoveBuff(Code::Degeneration);
  // The stopped entry of -1 is still in the container, so this one must be taken as new. The one
  // after it meets a live entry and only lengthens it to 9 seconds; the value stays at -2.
  onRed.Apply<BuffDegeneration>(&blue, 5, -2);
  onRed.Apply<BuffDegeneration>(&blue, 9, -3);
  EXPECT_EQ(red.combat->CurrentRegeneration(), -2);
  EXPECT_EQ(onRed.GetActiveBuff(Code::Degeneration)->totalDuration, 9);

  Step();
  EXPECT_FALSE(onRed.IsBuffActive(Code::Shield));
}

TEST_F(BuffTest, AStatChangeReplacesOnlyTheSameCast) {
  Data::SkillPreset preset;
  preset.sharedValue = {{5}, {1, 4, 5}, {20}};
  UnitEntity& otherKind = Fighter(Team::Blue, kZero, 7);
  onRed.Apply<BuffChangeStatus>(&blue, preset, 1, 0, 1);
  // The same cast again replaces the first, so damage is 120 and not 140. Another number after the
  // preset, or a caster of another kind, makes a separate cast, and two more of those give 120 + 2
  // * 20 = 160.
  onRed.Apply<BuffChangeStatus>(&blue, preset, 1, 0, 1);
  EXPECT_FLOAT_EQ(red.combat->CurrentDamage(), 120);
  onRed.Apply<BuffChangeStatus>(&blue, preset, 2, 0, 1);
  onRed.Apply<BuffChangeStatus>(&otherKind, preset, 1, 0, 1);
  EXPECT_FLOAT_EQ(red.combat->CurrentDamage(), 160);

  onRed.Apply<BuffChangeStatus>(&blue, 5, BasisBuffDefine::ChangeOf(Stat::SkillDamage), 0, 50,
                                true);
  EXPECT_FLOAT_EQ(red.combat->CurrentMDamage(), kMagic + kMagic / 2) << "half the caster's stat";
}

TEST_F(BuffTest, OnlyItsOwnKindSetsOffASelfDestruct) {
  onRed.Apply<BuffSelfDestruct>(&red, 5);
  onRed.Apply<BuffAggro>(&blue, 1, &blue);
  EXPECT_TRUE(red.isAlive);
  // The second self-destruct sets off the first, which kills the bearer before the new one could
  // be admitted. The other effect above it did not.
  EXPECT_FALSE(onRed.Apply<BuffSelfDestruct>(&red, 5)) << "a corpse takes no effect";
  EXPECT_EQ(red.Achievement()->deathCount, 1);
}

TEST_F(BuffTest, TheClockEndsAnEffectOneUpdateAfterItsTime) {
  onRed.Apply<BuffPropertyImprove>(&red, 0, 0);
  onRed.Apply<BuffAggro>(&blue, BuffBase::kUnlimited, &blue);
  onRed.Apply<BuffSilence>(&blue, 1);
  // A silence of one second is still active after an update of exactly one second. The next update
  // ends it, even though that one adds no time.
  onRed.UpdateStep(1);
  EXPECT_TRUE(red.IsBuffActive(State::PropertyImprove));
  EXPECT_FALSE(red.IsBuffActive(State::Aggro));
  EXPECT_TRUE(red.IsBuffActive(State::Silence));
  onRed.UpdateStep(0);
  EXPECT_TRUE(onRed.ActiveBuffList().empty());
}

}  // namespace
}  // namespace kv
