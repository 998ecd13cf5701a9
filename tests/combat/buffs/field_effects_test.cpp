// Effects that reach beyond their bearer: areas, team-wide changes, summons and the recall.

#include "ai/vex_component_ai.h"
#include "ai/vex_hero_ai.h"
#include "battle/map/vex_tile_util.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/combat_fixture.h"

namespace kv {
namespace {

// Blue stands at the origin with red 3 away on x, and nobody acts unless a test makes them. The
// members are built in the order written, so onBlue can be bound only after blue.
class FieldEffectTest : public CombatTest {
 protected:
  static constexpr float kSkeleton = 10010;

  UnitEntity& blue = Fighter(Team::Blue);
  UnitEntity& red = Fighter(Team::Red, {3, 0, 0});
  Buff& onBlue = *blue.buff;
  Data::SkillPreset preset;

  // Returns the units, standing still.
  std::vector<UnitEntity*> Summon(std::shared_ptr<BuffSummon> summon) {
    onBlue.ApplyBuff(std::move(summon), &blue);
    // The summons already exist when ApplyBuff returns. Stopping the AI any earlier would miss
    // them, and they would walk off the spots the tests measure.
    StopAllAI();
    return LivingSummons(Team::Blue);
  }
};

// Red at 3 is inside the radius of 4 and still silenced after 3.5 s. At 8 it is outside, and the
// silence must fade within 0.6 s although the area itself was given 10 s.
TEST_F(FieldEffectTest, ABuffAreaKeepsItsEffectOnThoseInside) {
  preset.buffAffect = Code::Silence;
  preset.sharedValue = {{1.5f}};
  onBlue.Apply<BuffArea>(&blue, 10, 4, kZero, preset, 1, Team::Red);
  Play(3.5f);
  EXPECT_TRUE(red.IsBuffActive(State::Silence));
  EXPECT_FALSE(blue.IsBuffActive(State::Silence));
  red.SetPosition({8, 0, 0});
  Play(0.6f);
  EXPECT_FALSE(red.IsBuffActive(State::Silence));
}

TEST_F(FieldEffectTest, ABuffAreaTicksAtMostOnceASecondOrJustOnce) {
  preset.buffAffect = Code::DotDamage;
  preset.sharedValue = {{0}, {30}};
  preset.coefficient[0] = 3;
  // With no delay, 2.9 s holds strikes at 0, 1 and 2 s. Three strikes of 10 make the 30 lost.
  auto area = std::make_shared<BuffArea>(2.9f, 4, kZero, preset, 1, Team::Red);
  area->delay = 0;
  onBlue.ApplyBuff(area, &blue);
  Play(4);
  EXPECT_EQ(Life(red), kLife - 30);

  // This entry limits the area to a single strike, so the same 2.9 s now cost 10. They come on top
  // of the first 30, hence 40.
  preset.coefficient[3] = 1;
  onBlue.Apply<BuffArea>(&blue, 2.9f, 4, kZero, preset, 1, Team::Red);
  Play(4);
  EXPECT_EQ(Life(red), kLife - 40);
}

// The box is 10 by 2, so ahead at 4 on z is covered while red, nearer at 3 on x, is not. A circle
// around blue would catch both. Two strikes of 10 fall in the 1.5 s.
TEST_F(FieldEffectTest, ABoxCoversOnlyItsOwnGround) {
  UnitEntity& ahead = Fighter(Team::Red, {0, 0, 4});
  auto box = std::make_shared<BuffDamageArea>(1.5f, 10, 2, kPi / 2, 10, DamageType::Magical, kZero);
  box->stun = true;
  onBlue.ApplyBuff(box, &blue);
  Play(1.5f);
  EXPECT_EQ(Life(ahead), kLife - 20);
  EXPECT_TRUE(ahead.IsBuffActive(State::Stunned));
  EXPECT_EQ(Life(red), kLife);
}

// Red sends back 1000 percent of the 200 it takes, and 2000 kills blue in the middle of its own
// strike. The loop over victims must then end before it reaches behind, who also stands within the
// 5.
TEST_F(FieldEffectTest, ADamageAreaStopsWhenAReflectionKillsItsCaster) {
  UnitEntity& behind = Fighter(Team::Red, {-3, 0, 0});
  red.buff->Apply<BuffReflectDamage>(&red, 5, 1000, 0);
  onBlue.Apply<BuffDamageArea>(&blue, 5, 5, 200, DamageType::Magical, kZero, "", "");
  Step();
  EXPECT_FALSE(blue.isAlive);
  EXPECT_EQ(Life(behind), kLife);
}

TEST_F(FieldEffectTest, ATeamWideChangeFindsThoseWhoRespawn) {
  UnitEntity& mate = Fighter(Team::Blue);
  onBlue.Apply<BuffGlobalBuff>(&blue, BasisBuffDefine::ChangeOf(Stat::Damage), 0, 10);
  // The effect was laid before this death, so the 110 after the respawn shows that it was laid on
  // the mate anew.
  Kill(mate);
  AwaitRespawn(mate);
  Play(3);
  EXPECT_FLOAT_EQ(mate.combat->CurrentDamage(), 110);
  EXPECT_FLOAT_EQ(blue.combat->CurrentDamage(), 110);
  Kill(blue);
  // No frame runs between the death and this check: the bonus must leave the whole team in the
  // same call that kills its giver.
  EXPECT_EQ(mate.combat->CurrentDamage(), kDamage);
}

TEST_F(FieldEffectTest, SummonsStandWhereAskedFightForTheirSummonerAndDieWithTheEffect) {
  AddWall({3.8f, 0, -3}, {7, 0, 3});
  // The rows hold the number of summons, their seconds to live, then three rows for each summon:
  // its place and unit code, its percentage bonus, and one left at 0. The 100 doubles the first
  // unit's damage and life.
  preset.sharedValue = {{2}, {3}, {0, kSkeleton}, {100}, {0}, {1, kSkeleton}, {0}, {0}};
  const auto units = Summon(std::make_shared<BuffSummon>(preset, 1));
  ASSERT_EQ(units.size(), 2u);
  // Place 0 is 5 to the left and place 1 is 5 to the right. The right one falls inside the wall,
  // which spans 3.8 to 7, so that unit is moved to ground it can stand on.
  EXPECT_NEAR(units[0]->Position().x, -5, 1e-3);
  EXPECT_GT(units[1]->Position().x, 2);
  EXPECT_TRUE(VexTileUtil::IsMovableTile(units[1]->Position()));
  EXPECT_FLOAT_EQ(units[0]->combat->CurrentDamage(), 2 * units[1]->combat->CurrentDamage());
  EXPECT_DOUBLE_EQ(Life(*units[0]), 2 * Life(*units[1]));

  Affect::ApplyAffect(units[1], red, 1e6f);
  EXPECT_EQ(blue.Achievement()->killCount, 1);
  Play(3.2f);
  EXPECT_FALSE(units[0]->isAlive || units[1]->isAlive);
}

TEST_F(FieldEffectTest, AnExchangingSummonerReturnsWhereItsSummonStood) {
  preset.sharedValue = {{1}, {1}, {2, kSkeleton}, {0}, {0}};
  auto summon = std::make_shared<BuffSummon>(preset, 1);
  // The summoner leaves the field while its summon lives, here 1 s. Place 2 is 5 ahead on z, which
  // is where blue reappears.
  summon->isExchange = true;
  Summon(summon);
  Step();
  EXPECT_FALSE(blue.Object().IsActiveSelf());
  Play(1.2f);
  EXPECT_TRUE(blue.Object().IsActiveSelf());
  EXPECT_NEAR(blue.Position().z, 5, 1e-3);
}

TEST_F(FieldEffectTest, ADecoyComesBackFromThePoolAsAnOrdinaryUnit) {
  UnitEntity& footman = PlaceUnit(kBlueFootman, Team::Blue, {0, 0, 5});
  auto summon = std::make_shared<BuffSummon>(1);
  summon->isDummy = true;
  footman.buff->ApplyBuff(summon, &footman);
  UnitEntity& decoy = *LivingSummons(Team::Blue).at(0);
  EXPECT_FALSE(decoy.AI()->IsEnabled());
  EXPECT_EQ(Affect::ApplyAffect(&red, decoy, 10), 0);
  Play(3);

  // Getting the same address back is the precondition for the checks below. With a new object they
  // would pass without testing any clean-up.
  ASSERT_EQ(&PlaceUnit(kBlueFootman, Team::Blue, kZero), &decoy);
  EXPECT_TRUE(decoy.AI()->IsEnabled() && decoy.IsAbleAttack());
  EXPECT_FALSE(decoy.isSummoned || decoy.Summoner() || decoy.combat->IsTransparent());
}

TEST_F(FieldEffectTest, AnAreaRaisesASkeletonBehindEachVictimOfItsFirstStrike) {
  Fighter(Team::Red, {-3, 0, 0});
  auto area = std::make_shared<BuffDamageArea>(3, 5, 1, DamageType::Magical, kZero, "", "");
  area->summon = true;
  onBlue.ApplyBuff(area, &blue);
  Step();
  // The first frame raises the skeletons, and they must be halted before they leave their spots.
  // The 3 s that follow let the area strike again, yet the count stays at one for each of the two
  // victims.
  StopAllAI();
  Play(3);
  const auto skeletons = LivingSummons(Team::Blue);
  ASSERT_EQ(skeletons.size(), 2u);
  EXPECT_NEAR(Distance(skeletons[0]->Position(), {3, 0, -2}), 0, 0.1);
}

// The effect is updated directly with frames of 1 to 100 ms, so nothing else moves blue. The exact
// comparison with home allows no rounding drift at any frame length.
TEST_F(FieldEffectTest, ARecallArrivesAtEveryFrameRateUnlessInterrupted) {
  blue.AI()->SetAIType(VexComponent_AI::AIType::Hero, false);
  blue.AI()->isStop = true;
  const Vec3 home = World().terrainMap->GetBaseInfo(Team::Blue)->posHero[0]->Position();
  constexpr int kLongestFrame = 100;
  for (int milliseconds = 1; milliseconds <= kLongestFrame; ++milliseconds) {
    blue.SetPosition(kZero);
    // Without this, the flag set in the previous round would satisfy the check below.
    blue.AI()->HeroAI()->isReturnComplete = false;
    onBlue.Apply<BuffTownPortal>(&blue);
    while (onBlue.IsBuffActive(Code::TownPortal)) onBlue.UpdateStep(milliseconds / 1000.0f);
    ASSERT_EQ(blue.Position(), home) << milliseconds;
    ASSERT_TRUE(blue.AI()->HeroAI()->isReturnComplete);
  }

  blue.SetPosition(kZero);
  onBlue.Apply<BuffTownPortal>(&blue);
  Play(2);
  onBlue.RemoveBuff(Code::TownPortal);
  Play(2);
  EXPECT_EQ(blue.Position(), kZero);
  // The interrupted recall counts too: 100 completed ones and this one make 101.
  EXPECT_EQ(blue.Achievement()->recall, kLongestFrame + 1);
}

}  // namespace
}  // namespace kv
