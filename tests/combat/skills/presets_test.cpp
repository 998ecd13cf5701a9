/*
 * Checks the building blocks of special skills one at a time, by giving the caster a skill made of
 * one or a few presets and measuring what it does to life, position and buffs. Cast plays a skill
 * through, while Begin and Finish split it so that a test can look or step in between; Teach only
 * sets it up. Shots can outlast the skill, so many tests wait for the missiles before they count.
 * A plain Harmful preset costs its victim 100 life per hit. Preset fields change their meaning
 * with the type, so the same field may be a size, a delay or a distance.
 */
#include "ai/vex_component_ai.h"
#include "battle/map/vex_tile_util.h"
#include "battle/presentation/hud/info_ui.h"
#include "combat/skills/skill_test.h"

namespace kv {
namespace {

class PresetTest : public SkillTest {
 protected:
  // Filters a copy, so the team's own list is untouched. The order is kept, which lets tests take
  // the newest minion from the back.
  static std::vector<UnitEntity*> LivingMinions() {
    std::vector<UnitEntity*> minions = Side(Team::Blue).unitList;
    std::erase_if(minions, [](UnitEntity* unit) { return !unit->IsMinion() || !unit->IsAlive(); });
    return minions;
  }
};

// For this type bulletSize is a percentage: 150 turns the usual 100 into 150 for the stunned unit,
// while the other one takes the plain 100.
TEST_F(PresetTest, ConditionHitPunishesTheStunned) {
  UnitEntity& stunned = Enemy(0, 2);
  UnitEntity& other = Enemy(2, 0);
  stunned.buff->Apply<BuffStunned>(caster, 1.0f);
  Cast(kAtOwner,
       {Harmful(
           {.type = Type::ConditionHit, .radius = 3, .bulletSize = 150, .targetType = kEnemies})});
  EXPECT_EQ(LifeLost(stunned), 150);
  EXPECT_EQ(LifeLost(other), 100);
}

TEST_F(PresetTest, DashHitStopsWhereItsGapSays) {
  // With no gap the dash stops 1 short of the target, so 6 gives 5, and a target at 0.8 is already
  // too near to move. A gap of 3 takes off 3 more: 5 - 1 - 3 = 1. At distance 2 that sum would be
  // negative, and the dash ends at 2 instead of going backwards.
  const struct {
    float targetZ;
    float gap;
    float endZ;
  } cases[] = {{6, 0, 5}, {0.8f, 0, 0}, {5, 3, 1}, {2, 3, 2}};
  for (const auto& [targetZ, gap, endZ] : cases) {
    SCOPED_TRACE(targetZ);
    Restart();
    UnitEntity& target = Enemy(0, targetZ);
    Preset dash = Harmful({.type = Type::DashHit, .bulletSpeed = 0.4f, .bulletCount = 1});
    dash.coefficient[3] = gap;
    Begin(kAtEnemy, {dash}, &target);
    // Compares each frame with the one before, as the end position alone would not show a jump
    // back on the way.
    for (float z = 0; Skill().IsSkillProcessing(); z = caster->Position().z) {
      Step();
      ASSERT_GE(caster->Position().z, z - 1e-4f) << "it never jumps back";
    }
    EXPECT_TRUE(StandsAt(*caster, 0, endZ));
    EXPECT_EQ(LifeLost(target), 100);
    EXPECT_TRUE(caster->infoUI->IsDisplayed());
  }
}

// The wall tiles at z 5.5 end the dash near 4.7. A unit 2 to the side of the path is hit once, and
// one 4 to the side is not hit at all.
TEST_F(PresetTest, AFixedDashHitsThoseItPassesOnceAndStopsAtAWall) {
  AddWall({-3, 0, 5.5f}, {3, 0, 5.5f});
  UnitEntity& passed = Enemy(2, 3);
  UnitEntity& wide = Enemy(4, 3);
  Cast(kAhead, {Harmful({.type = Type::DashHit, .bulletSize = 8, .bulletSpeed = 0.4f})});
  EXPECT_NEAR(caster->Position().z, 4.7f, 0.5f);
  EXPECT_EQ(LifeLost(passed), 100);
  EXPECT_EQ(LifeLost(wide) + LifeLost(*caster), 0);
  EXPECT_EQ(MissilesInUse(), 0);
}

TEST_F(PresetTest, MovingHitKeepsOneScheduleOutAndBack) {
  UnitEntity& target = Enemy(0, 2);
  Begin(kAtOwner, {Harmful({.type = Type::MovingHit,
                            .radius = 9,
                            .bulletSize = 0.3f,
                            .bulletSpeed = 4,
                            .firePosition = {2, 0, 0},
                            .targetType = kEnemies})});
  // At speed 4 the caster is 4 units out after one second, which is where it turns round.
  Play(1.02f);
  EXPECT_NEAR(caster->Position().z, 4, 0.2f);
  EXPECT_TRUE(caster->IsBuffActive(State::Invincible));
  Finish();
  // Hits 0.3 s apart, from 0 to 1.8 s, make seven within the two seconds. A schedule that began
  // again at the turn would give four each way, or 800.
  EXPECT_EQ(LifeLost(target), 700);
  EXPECT_TRUE(StandsAt(*caster, 0, 0));
}

TEST_F(PresetTest, MultiHitTakesTurnsAmongFiveAndComesHome) {
  const Preset jumps =
      Harmful({.type = Type::MultiHit, .radius = 6, .bulletCount = 6, .targetType = kEnemies});
  Cast(kAtOwner, {jumps});
  EXPECT_EQ(LifeLost(*caster), 0) << "alone, it does not strike itself";

  std::vector<UnitEntity*> enemies;
  for (float x = -3; x < 3; ++x) enemies.push_back(&Enemy(x, 3));
  Cast(kAtOwner, {jumps});
  // Six blows go round five victims, so the first is struck twice. The five are taken in the order
  // they were placed and not by distance: the untouched sixth at x 2 is nearer than the first at x
  // -3.
  const float lost[] = {200, 100, 100, 100, 100, 0};
  for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(LifeLost(*enemies[i]), lost[i]) << i;
  EXPECT_TRUE(StandsAt(*caster, 0, 0));
}

// Three hits 0.2 s apart start at once, so the last falls at 0.4 s. The caster steps up to 2 units
// from the target, 5 - 2 = 3.
TEST_F(PresetTest, RapidHitStepsUpAndRepeats) {
  UnitEntity& target = Enemy(5, 0);
  Cast(kAtEnemy,
       {Harmful({.type = Type::RapidHit, .bulletSize = 1, .bulletSpeed = 0.2f, .bulletCount = 3})},
       &target);
  EXPECT_EQ(LifeLost(target), 300);
  EXPECT_TRUE(StandsAt(*caster, 3, 0));
  EXPECT_NEAR(Skill().elapsedTime, 0.4f, 6 * kFrame);
}

TEST_F(PresetTest, PullingHitGathersAllButStructuresAndTheImmuneWhileAShotLands) {
  UnitEntity& pulled = Enemy(3, 6);
  UnitEntity& immune = Enemy(0, 3);
  // Stands as far to the left as the pulled unit stands to the right, so it is being a structure
  // that keeps it in place, not its distance.
  UnitEntity& tower = PlaceUnit(2001, Team::Red, {-3, 0, 6});
  immune.buff->Apply<BuffImmune>(&immune, 5.0f, 0);
  Cast(kAtOwner, {{.type = Type::NormalFire, .bulletSpeed = 10, .firePosition = {0, 0, 5}},
                  Harmful({.type = Type::PullingHit, .radius = 4})});
  EXPECT_TRUE(StandsAt(pulled, 1, 6));
  EXPECT_EQ(LifeLost(pulled), 100);
  EXPECT_TRUE(StandsAt(immune, 0, 3));
  EXPECT_TRUE(StandsAt(tower, -3, 6));
  EXPECT_EQ(LifeLost(immune) + LifeLost(*caster), 0);
}

// The unit is hauled from 6 to 2 units away, while a tower in the same role keeps its place.
TEST_F(PresetTest, PullingToMeHaulsUnitsButNoTower) {
  UnitEntity& target = Enemy(6, 0);
  Cast(kAtEnemy, {{.type = Type::PullingToMe, .bulletSpeed = 0.3f}}, &target);
  EXPECT_TRUE(StandsAt(target, 2, 0));
  UnitEntity& tower = PlaceUnit(2001, Team::Red, {0, 0, 7});
  Cast(kAtEnemy, {{.type = Type::PullingToMe}}, &tower);
  EXPECT_TRUE(StandsAt(tower, 0, 7));
}

TEST_F(PresetTest, RandomHitPicksWithinTheSkillsRangeAndStrikesLater) {
  UnitEntity& first = Enemy(0, 7);
  UnitEntity& second = Enemy(7, 0);
  UnitEntity& far = Enemy(0, -9);
  Begin(kAtOwner, {Harmful({.type = Type::RandomHit,
                            .bulletSize = 1,
                            .bulletSpeed = 0.1f,
                            .bulletCount = 5,
                            .targetType = kEnemies})});
  Play(1);
  EXPECT_EQ(LifeLost(first) + LifeLost(second), 0);
  Finish();
  // Which enemy each of the five strikes picks is left to chance, so only the sum is fixed. The
  // third enemy, at distance 9, is out of range and must never be picked.
  EXPECT_EQ(LifeLost(first) + LifeLost(second), 500);
  EXPECT_EQ(LifeLost(far), 0);
}

// All three enemies are within radius 5, but a count of 2 takes just the first two, with one link
// effect for each.
TEST_F(PresetTest, ChainingHitLinksTheFirstFew) {
  const std::array enemies = {&Enemy(0, 2), &Enemy(2, 2), &Enemy(2, 0)};
  Cast(kAtOwner, {Harmful({.type = Type::ChainingHit,
                           .radius = 5,
                           .bulletCount = 2,
                           .targetType = kEnemies,
                           .customBuffEffect = "Hollis_Link"})});
  EXPECT_EQ(LifeLost(*enemies[0]) + LifeLost(*enemies[1]), 200);
  EXPECT_EQ(LifeLost(*enemies[2]), 0);
  EXPECT_EQ(EffectsInUse("Hollis_Link"), 2);
}

TEST_F(PresetTest, BuffExplosionSetsOffOnlyTheCastersOwnEffects) {
  UnitEntity& own = Enemy(0, 3);
  UnitEntity& foreign = Enemy(6, 0);
  // The poison itself has strength 0, so any life lost here comes from the explosions. The two
  // poisons differ in who laid them, which is what the explosion must tell apart.
  own.buff->Apply<BuffPoisoning>(caster, 5.0f, 0.0f, Affect::DamageType::Magical);
  foreign.buff->Apply<BuffPoisoning>(&Ally(1, 0), 5.0f, 0.0f, Affect::DamageType::Magical);
  const Preset area{.type = Type::TargetBuff,
                    .buffAffect = Code::DamageArea,
                    .sharedValue = {{0, 2}, {0}, {0}, {5}}};
  // The explosion lays a new area, which must not go off in its turn.
  Preset explosion = Harmful(area);
  explosion.type = Type::BuffExplosion;
  // For an explosion this field carries the code of the buff to set off, stored as a float.
  explosion.bulletSize = static_cast<float>(Code::DamageArea);
  Cast(kAtEnemy,
       {area, explosion,
        Harmful({.type = Type::BuffExplosion, .bulletSize = static_cast<float>(Code::Poisoning)})},
       &own);

  // One explosion for the area and one for the poison, 100 each. If the newly laid area went off
  // as well, the sum would be higher.
  EXPECT_EQ(LifeLost(own), 200);
  EXPECT_FALSE(own.IsBuffActive(State::Poisoning));
  EXPECT_EQ(LifeLost(foreign), 0);
  // The one buff left on the caster is the area that the explosion laid.
  EXPECT_EQ(caster->buff->ActiveBuffList().size(), 1u);
}

TEST_F(PresetTest, FollowingShotsLandAfterTheCasterHasFallen) {
  for (const Type type : {Type::NormalFire, Type::FallingFire}) {
    Restart();
    UnitEntity& target = Enemy(0, 7);
    UnitEntity& beside = Enemy(1, 7);
    Cast(kAtEnemy,
         {Harmful({.type = type,
                   .radius = 2,
                   .bulletSpeed = 10,
                   .firePosition = {0, 5, 0},
                   .sharedValue = {{}, {0, 0, 0, 1}},
                   .targetType = kEnemies})},
         &target);
    // The target is 7 away and the shots fly at 10, so they are still in the air when the caster
    // dies.
    Kill(*caster);
    AwaitMissiles();
    EXPECT_EQ(LifeLost(target) + LifeLost(beside), 200);
    // Both types get the same shared values, yet only the falling shot throws its victims up.
    EXPECT_EQ(beside.buff->IsBuffActive(Code::Airborne), type == Type::FallingFire);
  }
}

// The shot pierces the enemies at 2 and 5 and ends before the one at 8, since its count of 6 is
// its distance here. An offset of 0.9 from the line is still hit, and 1.5 is not.
TEST_F(PresetTest, PenetrationFirePiercesForItsDistance) {
  const std::array enemies = {&Enemy(0, 2), &Enemy(0.9f, 5), &Enemy(0, 8), &Enemy(1.5f, 3)};
  Cast(kAhead, {Harmful({.type = Type::PenetrationFire,
                         .bulletSize = 0.5f,
                         .bulletSpeed = 15,
                         .bulletCount = 6})});
  AwaitMissiles();
  const float lost[] = {100, 100, 0, 0};
  for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(LifeLost(*enemies[i]), lost[i]) << i;
}

TEST_F(PresetTest, DispersalFiresFanIsLopsidedAndEachBulletStopsAtItsFirstVictim) {
  // Turns an angle from straight ahead and a distance into a place on the ground, so enemies can
  // be set right in a bullet's path.
  const auto enemyAt = [&](float degrees, float distance) {
    const Vec3 place = AngleAxis(degrees, kUp) * kForward * distance;
    return &Enemy(place.x, place.z);
  };
  const std::array enemies = {enemyAt(-30, 5), enemyAt(-10, 5), enemyAt(10, 5), enemyAt(30, 5),
                              enemyAt(10, 7)};
  Cast(kAhead, {Harmful({.type = Type::DispersalFire,
                         .degree = 60,
                         .bulletSize = 0.1f,
                         .bulletSpeed = 15,
                         .bulletCount = 3})});
  AwaitMissiles();
  // 60 degrees over three bullets makes steps of 20 from -30, so they fly at -30, -10 and 10, and
  // nothing goes to 30. The last enemy stands behind the one at 10 and is spared because the
  // bullet stops there.
  const float lost[] = {100, 100, 100, 0, 0};
  for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(LifeLost(*enemies[i]), lost[i]) << i;
}

TEST_F(PresetTest, AHookFreesTheUnitItCaughtWhateverTheSkillDoesNext) {
  UnitEntity& target = Enemy(0, 7);
  Cast(kAtEnemy,
       {Harmful({.type = Type::ReturningFire, .bulletSpeed = 10}),
        {.type = Type::RapidHit, .bulletSpeed = 0.1f, .bulletCount = 8}},
       &target);
  ASSERT_TRUE(target.IsBuffActive(State::Stunned));
  // The skill now points at another unit while the hook is still hauling. The hook must let go of
  // the unit it caught, not of the skill's present target, or the first would stay stunned.
  Skill().target = &Enemy(5, 0);
  AwaitMissiles();
  EXPECT_LT(target.Position().z, 1);
  EXPECT_FALSE(target.IsBuffActive(State::Stunned));
  EXPECT_EQ(LifeLost(target), 100);
  EXPECT_EQ(LifeLost(*caster), 0);
}

TEST_F(PresetTest, RapidShotHitsATargetThatHasLeft) {
  UnitEntity& target = Enemy(0, 7);
  Cast(kAtEnemy, {Harmful({.type = Type::RapidShot, .bulletSpeed = 10, .bulletCount = 4})},
       &target);
  // The target leaves after the skill is over, and all four shots must follow it to its new place.
  target.SetPosition({8, 0, 0});
  AwaitMissiles();
  EXPECT_EQ(LifeLost(target), 400);
}

TEST_F(PresetTest, TrapsSpringOnceAndARecastTakesBackOnlyItsOwn) {
  caster->LookAt({1, 0, 0});
  UnitEntity& victim = Enemy(2, 2);
  const Preset traps = Harmful({.type = Type::SplashTrap,
                                .degree = 0.5f,
                                .bulletSize = 0.3f,
                                .bulletSpeed = 10,
                                .bulletCount = 2});
  Cast(kAhead, {traps});
  Play(1);
  EXPECT_EQ(LifeLost(victim), 100);
  // One of the two traps has sprung and gone; the other still lies in wait.
  EXPECT_EQ(MissilesInUse(), 1);

  // Takes a missile from the factory after a trap is spent, so it may be that trap's old object.
  // The recast must not take it back with the traps it clears.
  const MissileHandle reused = &MissileFactory::Singleton().GetNewMissile();
  // Moves the victim away so that none of the eleven new traps is set off before the count.
  victim.SetPosition({8, 0, 8});
  Preset field = traps;
  field.bulletCount = 11;
  Cast(kAhead, {field});
  EXPECT_TRUE(reused);
  // The remaining old trap is gone, which leaves the missile held here and the eleven new ones:
  // 12.
  EXPECT_EQ(MissilesInUse(), 1 + 11);
}

TEST_F(PresetTest, ATimeBombHurtsThoseWhoStayOnlyInASkillAimedAtEnemies) {
  UnitEntity& leaving = Enemy(0, 2);
  UnitEntity& staying = Enemy(1, 2);
  Cast(kAtEnemy, {Harmful({.type = Type::TimeBomb, .radius = 3, .bulletSize = 1})}, &leaving);
  leaving.SetPosition({0, 0, 8});
  AwaitMissiles();
  Cast(kAtOwner, {Harmful({.type = Type::TimeBomb, .radius = 3})});
  AwaitMissiles();
  EXPECT_EQ(LifeLost(leaving), 0);
  // The second bomb, cast at the owner, also has this unit within its radius, about 2.2 of 3. A
  // total of 100 instead of 200 shows that it did no harm.
  EXPECT_EQ(LifeLost(staying), 100);
}

// The share is 10% each time and only the base changes: 100, 4 and 10 are a tenth of 1000, 40 and
// 100. The first base is the full life.
TEST_F(PresetTest, HealTakesItsShareOfTheNamedBase) {
  for (const auto& [base, healed] : {std::pair(0.0f, 100), {1, 4}, {2, 10}}) {
    Restart();
    UnitEntity& ally = Ally(0, 2);
    ally.combat->SetCurrentLifePoint(500);
    Cast(kAtOwner,
         {{.type = Type::Heal, .radius = 3, .sharedValue = {{10}, {base}}, .targetType = kAllies}});
    EXPECT_NEAR(ally.combat->CurrentLifePoint(), 500 + healed, 0.01);
  }
}

TEST_F(PresetTest, ABoxAreaReachesTowardTheTargetAndActsOnceASecond) {
  UnitEntity& inside = Ally(5, 5);
  UnitEntity& across = Ally(1, 5);
  for (UnitEntity* ally : {&inside, &across}) ally->combat->SetCurrentLifePoint(500);
  Cast(kAtEnemy,
       {{.type = Type::BuffArea,
         .coefficient = {2.5f, 2, 8},
         .bulletSize = 0.5f,
         .bulletCount = 1,
         .buffAffect = Code::DotHeal,
         .sharedValue = {{1}, {0}},
         .targetType = kAllies}},
       &Enemy(2, 2));
  Play(3);
  // Three pulses in three seconds heal 1% of 1000 each, so the loss of 500 shrinks by 30.
  EXPECT_NEAR(LifeLost(inside), 470, 0.01f);
  EXPECT_EQ(LifeLost(across), 500);
}

TEST_F(PresetTest, RemoveBuffCleansesByBitsAndDispelsTimedBoosts) {
  UnitEntity& ally = Ally(1, 0);
  UnitEntity& enemy = Enemy(0, 1);
  ally.buff->Apply<BuffStunned>(&enemy, 5.0f);
  ally.buff->Apply<BuffSilence>(&enemy, 5.0f);
  ally.buff->Apply<BuffBlind>(&enemy, 5.0f, 1.0f);
  const auto change = [&](float duration, float amount) {
    enemy.buff->Apply<BuffChangeStatus>(&enemy, duration, BasisBuffDefine::ChangeOf(Stat::Damage),
                                        amount, 0.0f);
  };
  change(5, 100);
  change(5, -10);
  change(BuffBase::kUnlimited, 1);
  // The first preset removes the kinds named by its bits, and Blind is not among them. The second
  // names none and takes timed boosts from enemies.
  Cast(kAtOwner, {{.type = Type::RemoveBuff,
                   .radius = 3,
                   .sharedValue = {{1 + 4 + 32}},
                   .targetType = kAllies},
                  {.type = Type::RemoveBuff, .radius = 3, .targetType = kEnemies}});
  EXPECT_FALSE(ally.IsBuffActive(State::Stunned) || ally.IsBuffActive(State::Silence));
  EXPECT_TRUE(ally.buff->IsBuffActive(Code::Blind));
  // Of 40 + 100 - 10 + 1 only the timed boost of 100 is dispelled. The reduction stays, and so
  // does the unlimited +1, which gives 31.
  EXPECT_EQ(enemy.combat->CurrentDamage(), 31);
}

TEST_F(PresetTest, TeleportModesAndBacksteps) {
  const auto blink = [](int mode) { return Preset{.type = Type::Teleport, .bulletCount = mode}; };
  const Preset leap{.type = Type::Backstep, .time = 0.4f, .sharedValue = {{3, 0.2f, 1}}};
  // The caster starts at x 1 and the target is at 7. Mode 0 lands 2 before it at 5, and mode 1
  // lands 2 behind it at 9. Mode 2 after mode 1 goes back to the start, and with no jump before it
  // stays there. The leap alone goes 3 backwards, from 1 to -2.
  const struct {
    std::vector<Preset> presets;
    float targetSize;
    float endX;
  } cases[] = {{{blink(0)}, 0.5f, 5},           {{blink(1)}, 0.5f, 9}, {{blink(1)}, 4, 1.5f},
               {{blink(1), blink(2)}, 0.5f, 1}, {{blink(2)}, 0.5f, 1}, {{blink(3)}, 0.5f, 1},
               {{blink(0), leap}, 0.5f, 1},     {{leap}, 0.5f, -2}};
  for (const auto& [presets, targetSize, endX] : cases) {
    Restart();
    caster->SetPosition({1, 0, 0});
    UnitEntity& target = Enemy(7, 0);
    target.size = targetSize;
    Cast(kAtEnemy, presets, &target);
    // Gives moves that run on after the cast time to end before the place is read.
    Play(0.4f);
    EXPECT_TRUE(StandsAt(*caster, endX, 0)) << endX;
    EXPECT_TRUE(IsModelShown(*caster));
  }
}

TEST_F(PresetTest, BurrowHealsOnTheWayToTheTarget) {
  caster->combat->SetCurrentLifePoint(500);
  Cast(kAtEnemy, {{.type = Type::Burrow, .sharedValue = {{8, 1.5f}, {5}}}}, &Enemy(6, 0));
  // Surfaces about 1 unit short of the target at 6, having healed 100 of the 500 lost on the way.
  EXPECT_NEAR(caster->Position().x, 5, 0.2f);
  EXPECT_NEAR(LifeLost(*caster), 400, 0.01f);
  EXPECT_NEAR(Skill().elapsedTime, 1.5f + 0.53f, 5 * kFrame);
}

// The target stands against the map's border, with or without a thick wall before it.
TEST_F(PresetTest, NoMoveEndsInAWallOrOffTheMap) {
  // Every way of shifting the caster or its target gets a turn. Many are far too long for the room
  // there is, and the backstep of -20 runs forwards, towards the border.
  const std::vector<Preset> moves = {
      {.type = Type::Teleport, .bulletCount = 1},
      {.type = Type::Teleport, .bulletCount = 0},
      {.type = Type::DashHit, .bulletSpeed = 0.3f},
      {.type = Type::DashHit, .bulletSize = 20, .bulletSpeed = 0.3f},
      {.type = Type::MovingHit, .bulletSize = 1, .bulletSpeed = 20, .firePosition = {1, 0, 0}},
      {.type = Type::RapidHit, .bulletSize = 1, .bulletCount = 1},
      {.type = Type::Burrow, .sharedValue = {{10, 0.4f}}},
      {.type = Type::PullingToMe, .bulletSpeed = 0.3f},
      {.type = Type::ReturningFire, .bulletSpeed = 10},
      {.type = Type::Backstep, .sharedValue = {{-20, 0.2f}}},
      {.type = Type::TargetBuff, .buffAffect = Code::Knockback, .sharedValue = {{20}}}};
  for (const Preset& move : moves) {
    for (const bool isWalledOff : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, walled off: {}", Data::ToString(move.type), isWalledOff));
      Restart();
      // Removes the walls of the pass before; otherwise the thick one would still stand when the
      // next move is tried without it.
      ClearWalls();
      const float targetX = VexTileMap::GetCenterOfTile(VexTileMap::kTileColumnCount - 3, 0).x;
      AddWall({targetX + 0.75f, 0, -5}, {targetX + 1.5f, 0, 5});
      // This wall is 4 units thick and lies between the caster at targetX - 6 and the target, so a
      // move that merely stops at some point of its path can end inside it.
      if (isWalledOff) AddWall({targetX - 5, 0, -5}, {targetX - 1, 0, 5});
      caster->SetPosition({targetX - 6, 0, 0});
      UnitEntity& target = Enemy(targetX, 0);
      Cast(kAtEnemy, {move}, &target);
      Play(1.5f);
      // Both units are checked, since some moves shift the caster and others the target.
      for (const UnitEntity* unit : {caster, &target}) {
        EXPECT_LT(unit->Position().x, targetX + 0.5f);
        EXPECT_TRUE(VexTileUtil::IsMovableTile(unit->Position()));
      }
    }
  }
}

TEST_F(PresetTest, SummonsDecoysAndGeneratedMinionsTakeTheField) {
  Begin(kAtOwner, {{.type = Type::Summon,
                    .bulletSize = 0.5f,
                    .sharedValue = {{2}, {1}, {0, 10010}, {}, {}, {1, 10010}}},
                   {.type = Type::Buff,
                    .buffAffect = Code::Shield,
                    .sharedValue = {{1}, {10}},
                    .targetType = SkillSpecialAttack::kSummons}});
  Play(0.4f);
  // The summons are delayed by 0.5 s, so there are none yet at 0.4 s.
  EXPECT_TRUE(LivingMinions().empty());
  Finish();
  ASSERT_EQ(LivingMinions().size(), 2u);
  // The shield preset belongs to the same skill and must wait for the summons to exist, or it
  // would find nobody to protect.
  for (const UnitEntity* summon : LivingMinions()) EXPECT_TRUE(summon->combat->shieldBuff);

  Cast(kAtOwner, {{.type = Type::Summon, .damageType = 1, .sharedValue = {{1}}}});
  // Damage type 1 calls up a decoy with the caster's own code instead of a minion from the table.
  EXPECT_EQ(LivingMinions().back()->code, kHero);
  Cast(kAtOwner, {{.type = Type::Buff,
                   .buffAffect = Code::Generate,
                   .sharedValue = {{1002}, {2}},
                   .targetType = kSelf}});
  Play(2);
  // By now the earlier summons and the decoy have run out their one second, so the two left are
  // those made by the Generate buff.
  ASSERT_EQ(LivingMinions().size(), 2u) << "only the generated ones last";
  EXPECT_TRUE(LivingMinions().front()->IsActivated() && LivingMinions().front()->AI()->UnitAI());
}

TEST_F(PresetTest, ATargetSummonRunsUntilItsSummonOrItsCasterIsGone) {
  UnitEntity& target = Enemy(0, 5);
  // The summon dies in the first pass and the caster in the second, since the first pass needs a
  // living caster to come after it.
  for (const bool casterDies : {false, true}) {
    Teach(kAtEnemy, {{.type = Type::TargetSummon, .sharedValue = {{1}, {9}, {0, 10010}}}})
        .totalProcessTime = 9;
    ASSERT_TRUE(caster->UseSkill(1, &target));
    Step(2);
    // Stopping does not end this skill; only the death of its summon or its caster does, well
    // before the 9 s are up.
    caster->combat->StopSkill();
    ASSERT_TRUE(Skill().IsSkillProcessing());
    Kill(casterDies ? *caster : *LivingMinions().at(0));
    Step(3);
    EXPECT_FALSE(Skill().IsSkillProcessing());
  }
}

TEST_F(PresetTest, SelfDestructKillsTheCasterWhenTheSkillIsOver) {
  // The process time of 1 s sets the moment of death: alive at 0.9 s, dead by 1.2 s.
  Teach(kAtOwner, {{.type = Type::SelfDestruct}}).totalProcessTime = 1;
  ASSERT_TRUE(caster->UseSkill(1, nullptr));
  Play(0.9f);
  EXPECT_TRUE(caster->IsAlive());
  Play(0.3f);
  EXPECT_FALSE(caster->IsAlive());
}

TEST_F(PresetTest, RebirthRaisesTheLastFallenHeroAndAlwaysGivesItsAIBack) {
  UnitEntity& earlier = Ally(-5, 0);
  UnitEntity& later = Ally(5, 0);
  Kill(earlier);
  Kill(later);
  const std::vector<Preset> revival = {{}, {.type = Type::RebirthLastHero, .sharedValue = {{40}}}};
  // The hero killed last is raised first, with 40% of 1000 life, and its AI stays off until the
  // skill ends.
  Begin(kAtOwner, revival);
  Play(0.5f);
  EXPECT_TRUE(later.IsAlive() && !earlier.IsAlive());
  EXPECT_NEAR(later.combat->CurrentLifePoint(), 400, 0.01);
  EXPECT_TRUE(StandsAt(later, 0, 2));
  EXPECT_FALSE(later.AI()->IsEnabled());
  Finish();
  EXPECT_TRUE(later.AI()->IsEnabled());

  Begin(kAtOwner, revival);
  Play(0.5f);
  Kill(*caster);
  // With the other hero alive again, this one is now the last fallen. The caster's death cuts the
  // skill short, and the AI must be given back all the same.
  EXPECT_TRUE(earlier.IsAlive() && earlier.AI()->IsEnabled());
  Play(3);
  // A respawn still pending from its death would have moved it elsewhere within these three
  // seconds.
  EXPECT_TRUE(StandsAt(earlier, 0, 2)) << "its respawn was called off";
}

TEST_F(PresetTest, TargetChangeMovesOnUntilAllAreMarked) {
  UnitEntity& first = Enemy(0, 4);
  UnitEntity& second = Enemy(2, 4);
  const Preset change{
      .type = Type::TargetChange, .radius = 3, .bulletSpeed = 2, .targetType = kEnemies};
  const Preset hit = Harmful({.type = Type::NormalHit});
  // There are three changes but only two enemies to mark. The third finds nobody new and the last
  // hit still lands, so the losses add up to 300.
  Cast(kAtEnemy, {change, hit, change, hit, change, hit}, &second);
  EXPECT_EQ(LifeLost(first), 100);
  EXPECT_EQ(LifeLost(second), 200);
}

TEST_F(PresetTest, VisibleHidesAndStunsUntilAReveal) {
  UnitEntity& target = Enemy(0, 4);
  const Preset hide{.type = Type::Visible, .bulletSpeed = 1};
  Begin(kAtEnemy, {hide, {.type = Type::Visible, .time = 0.5f, .bulletCount = 1}}, &target);
  Play(0.3f);
  EXPECT_TRUE(!IsModelShown(target) && target.IsBuffActive(State::Stunned));
  Finish();
  EXPECT_TRUE(IsModelShown(target));
  // Without a reveal in the skill, the target is still hidden when the cast has ended.
  Cast(kAtEnemy, {hide}, &target);
  EXPECT_FALSE(IsModelShown(target));
}

}  // namespace
}  // namespace kv
