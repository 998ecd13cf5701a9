/*
 * Checks how units choose targets, obey orders, recall, flee and heal, partly by playing frames of
 * a battle and partly by ticking single actions by hand. A test starts an empty battle or a full
 * match, places or picks its units, and then steps until a condition holds or a time limit ends
 * the wait. Agents built as local variables are ticked by the test itself, which shows the result
 * of one action without a tree around it. In some tables each row builds on the state the previous
 * one left, so their rows cannot be reordered freely.
 */
#include "ai/runtime/behavior_tree.h"
#include "ai/trees/trees.h"
#include "ai/vex_component_ai.h"
#include "ai/vex_monster_ai.h"
#include "ai/vex_player_control_ai.h"
#include "ai/vex_vevuzevo_ai.h"
#include "battle/support/battle_test.h"
#include "battle/world/entity_animation.h"
#include "battle/world/info_map.h"
#include "battle/world/monster_group_manager.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/basis_buff.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"

namespace kv {
namespace {

using AIType = VexComponent_AI::AIType;
using Command = VexPlayerControlAI::Command;

constexpr int kKnight = 5;
constexpr int kMaeve = 7;
constexpr int kBlueTower = 1001;
constexpr int kRedTower = 2001;
constexpr int kBlueFootman = 1002;
constexpr int kRedFootman = 2002;

// Adds short ways to the player's controls and to a unit's chosen target. Both are looked up on
// each call, so they stay right after a new battle or a change of AI type.
class AgentTest : public BattleTest {
 protected:
  // Usable only while the player is under AIType::Player. In automatic mode PlayerControlAI() is
  // null, and this must not be called.
  static VexPlayerControlAI& Controls() { return *Player().AI()->PlayerControlAI(); }
  static UnitEntity* TargetOf(const UnitEntity& unit) { return unit.AI()->UnitAI()->onTargetUnit; }

  // `ratio` is a share of the unit's own maximum, so 0.2 of a maximum of 1000 sets 200.
  static void SetLife(UnitEntity& unit, double ratio) {
    unit.combat->SetCurrentLifePoint(unit.combat->CurrentLifePointMax() * ratio);
  }

  // The agents take a frame to start, and drop whatever was posted before.
  void StartWithPlayer() {
    // The battle must exist before the player is placed. The hero stands at the origin, so the
    // length of its position is how far it has gone.
    StartEmpty();
    PlacePlayer(kKnight, kZero);
    Step(2);
  }

  void ExpectStandsStill(const UnitEntity& unit) {
    // These frames let the unit finish what it was doing. After them the position must stay
    // exactly equal, and the idle animation rules out a unit that walks or fights on the spot.
    Step(3);
    const Vec3 position = unit.Position();
    Play(1);
    EXPECT_EQ(unit.Position(), position);
    EXPECT_EQ(unit.selfAnimation->RequestedAnimation(), Data::AnimationDefine::Idle);
  }
};

TEST_F(AgentTest, TheLastPostedMoveIsWalkedToItsEnd) {
  StartWithPlayer();
  Controls().MoveCommand({-5, 0, 0});
  // Posted before any frame has run, so it replaces the move to -5. A hero that obeyed the first
  // order would end 10 away from the expected place.
  Controls().MoveCommand({5, 0, 0});
  // Lets the order be taken up first. Otherwise the wait below could find no active command yet
  // and end at once.
  Step(2);
  EXPECT_TRUE(RunUntil([] { return Controls().CurrentActiveCommand() == Command::Invalid; }));
  EXPECT_LT(Distance(Player().Position(), {5, 0, 0}), 1);
  ExpectStandsStill(Player());
}

// A post ends the run in hand, and the next frame's run takes it. A release alone stops no walk.
TEST_F(AgentTest, AHeldStickIsObeyedEverySecondFrame) {
  StartWithPlayer();
  std::string taken;
  for (int frame = 0; frame < 8; ++frame) {
    Controls().MoveCommand({6, 0, 0});
    Step();
    // NewCommand holds a post until the agent takes it. In frame 0 the post is still waiting, '-',
    // and in frame 1 it has been taken, 't', so eight frames give four such pairs.
    taken += Controls().NewCommand() == Command::Invalid ? 't' : '-';
  }
  EXPECT_EQ(taken, "-t-t-t-t");

  Controls().StopCommand();
  EXPECT_TRUE(RunUntil([] { return Controls().CurrentActiveCommand() == Command::Invalid; }));
  EXPECT_LT(Distance(Player().Position(), {6, 0, 0}), 1);
}

TEST_F(AgentTest, AnAttackOrderKillsItsTargetAndNoOther) {
  StartWithPlayer();
  UnitEntity& victim = PlaceUnit(kRedFootman, Team::Red, {6, 0, 0});
  // The bystander is about 4.3 from the hero and the victim 6, so a hero that went by distance
  // would strike the wrong one.
  const UnitEntity& bystander = PlaceUnit(kRedFootman, Team::Red, {4, 0, 1.5f});
  Controls().ChaseTargetCommand(&victim);
  EXPECT_TRUE(RunUntil([&] { return !victim.isAlive; }, 30));
  // Gives the hero time to turn on the bystander after the kill, which it must not do.
  Play(2);
  EXPECT_TRUE(bystander.combat->IsAtFullLife());
  EXPECT_EQ(TargetOf(Player()), nullptr);
  // The hero rests with the order still in hand, until the next one.
  EXPECT_EQ(Controls().CurrentActiveCommand(), Command::ChaseTarget);
}

TEST_F(AgentTest, SkillCommandsReportOnceInRange) {
  StartWithPlayer();
  std::vector<Vec3> reports;
  const auto report = [&] { reports.push_back(Player().Position()); };
  // The order names a point and a range. From the origin a straight walk to (0, 0, 6) with a range
  // of 2 should report near z = 4.
  Controls().SkillAreaCommand({0, 0, 6}, 2, report);
  Play(3);
  // Placed only now, so that the first order is carried out with no enemy about.
  UnitEntity& target = PlaceUnit(kRedFootman, Team::Red, {8, 0, 0});
  Controls().SkillChaseCommand(&target, 4, report);
  // Waits for a blow to land and not just for the report, so that the hero is seen to go on and
  // attack.
  EXPECT_TRUE(RunUntil([&] { return !target.combat->IsAtFullLife(); }));

  // One report for each order, although the battle played on after both. A repeated report would
  // make the count larger.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NEAR(Distance(reports[0], {0, 0, 6}), 2, 0.2f);
  EXPECT_NEAR(Distance(reports[1], {8, 0, 0}), 4, 0.3f);
}

TEST_F(AgentTest, ARecallGoesHomeUnlessTheHeroWalks) {
  StartWithPlayer();
  Controls().TownPortalCommand();
  Play(1);
  Controls().MoveCommand({1, 0, 0});
  // Together with the time before the move this is longer than the 3.5 allowed to the second
  // recall below. A recall that had survived the move would therefore have taken the hero home by
  // now.
  Play(4);
  EXPECT_LT(Length(Player().Position()), 2);

  Controls().TownPortalCommand();
  EXPECT_TRUE(RunUntil([] { return Length(Player().Position()) > 20; }, 3.5f));
}

TEST_F(AgentTest, AStunWipesTheCommandAndPlaysNoDeath) {
  StartWithPlayer();
  Controls().MoveCommand({9, 0, 0});
  Play(0.3f);
  Player().buff->Apply<BuffStunned>(nullptr, 0.5f);
  // Watches for twice the length of the stun, so both its start and its end are covered. The wait
  // is expected to run out without the animation ever being requested.
  EXPECT_FALSE(RunUntil(
      [] { return Player().selfAnimation->RequestedAnimation() == Data::AnimationDefine::Die; },
      1));
  EXPECT_EQ(Controls().CurrentActiveCommand(), Command::Invalid);
  ExpectStandsStill(Player());
}

// Only a stun still there on the tick after it was first seen makes the unit start afresh, and so
// wipe its command.
TEST_F(AgentTest, AStunSeenForOneTickWipesNothing) {
  StartWithPlayer();
  Controls().MoveCommand({9, 0, 0});
  Play(0.3f);
  // This buff is given no duration, so the returned handle is needed to take it off again after
  // one frame.
  const int stun = Player().basicBuff->ApplyBasicBuff(BasisBuffDefine::Type::Stunned);
  Step();
  Player().basicBuff->RemoveBuff(stun);
  // The walk must go on to its original goal, so the command ends by arrival and not by being
  // wiped.
  EXPECT_TRUE(RunUntil([] { return Controls().CurrentActiveCommand() == Command::Invalid; }));
  EXPECT_LT(Distance(Player().Position(), {9, 0, 0}), 1);
}

TEST_F(AgentTest, AutomaticModeCanBeSwitchedAtAnyMoment) {
  StartMatch();
  // The odd lengths 1, 3, 5 up to 99 make 50 rounds and 2500 frames of automatic play, so the
  // switch back falls at many different points of the agent's work.
  for (int frames = 1; frames < 100; frames += 2) {
    Player().AI()->SetAIType(AIType::Hero, true);
    EXPECT_EQ(Player().AI()->PlayerControlAI(), nullptr);
    Step(frames);
    Player().AI()->SetAIType(AIType::Player, true);
    Step(3);
    // Nothing of the automatic walk may be left over once the player has the hero again.
    EXPECT_FALSE(Player().AI()->UnitAI()->isMoving);
  }
  StartEmpty();
  PlacePlayer(kKnight, kZero).AI()->SetAIType(AIType::Hero, true);
  Play(0.5f);
  // Shows that the automatic hero does move by itself here. Without that, standing still after the
  // switch would prove nothing.
  EXPECT_NE(Player().Position(), kZero);
  Player().AI()->SetAIType(AIType::Player, true);
  ExpectStandsStill(Player());
}

TEST_F(AgentTest, TowersAndMinionsTakeHeroesLastUnlessAHeroCalls) {
  for (const int code : {kBlueTower, kBlueFootman}) {
    StartEmpty();
    const UnitEntity& guard = Wake(PlaceUnit(code, Team::Blue, kZero));
    UnitEntity& ally = PlaceHero(kKnight, Team::Blue, {-3, 0, 0});
    // The hero is 2.5 from the guard and the minion 3.5, so a choice of the minion shows that rank
    // goes before distance.
    UnitEntity& enemyHero = PlaceHero(kKnight, Team::Red, {0, 0, 2.5f});
    const UnitEntity& enemyMinion = PlaceUnit(kRedFootman, Team::Red, {3.5f, 0, 0});
    Step(8);
    EXPECT_EQ(TargetOf(guard), &enemyMinion);

    // Damage whose source is the ally itself is no call for help, and the guard keeps its target.
    ally.AI()->OnDamage(&ally);
    Step(3);
    EXPECT_EQ(TargetOf(guard), &enemyMinion);
    ally.AI()->OnDamage(&enemyHero);
    Step(3);
    EXPECT_EQ(TargetOf(guard), &enemyHero);

    // In its sanctuary the hero is no longer a target, so the guard must return to the minion even
    // after the call.
    enemyHero.isInSantuaryArea = true;
    EXPECT_TRUE(RunUntil([&] { return TargetOf(guard) == &enemyMinion; }, 3));
  }
}

// A monster remembers the first hero or summoned unit that hits it or its camp; a hero, an enemy
// structure that hits it.
TEST_F(AgentTest, AHitIsToldToWhomItConcerns) {
  StartEmpty();
  UnitEntity& loner = PlaceUnit(1, Team::Neutral, {-4, 0, 0});
  UnitEntity* camp[] = {&PlaceUnit(1, Team::Neutral, {4, 0, 0}),
                        &PlaceUnit(1, Team::Neutral, {4, 0, 2})};
  for (UnitEntity* monster : camp) {
    monster->group = 1;
    // Only these two are added to the manager. The loner is not, so a hit on it must not reach the
    // camp, nor the camp's reach it.
    MonsterGroupManager::SingleTon().AddMonster(*monster);
  }
  UnitEntity& hero = Wake(PlaceHero(kKnight, Team::Blue, {0, 0, 5}));
  UnitEntity& minion = PlaceUnit(kBlueFootman, Team::Blue, {0, 0, -5});
  UnitEntity& summoned = PlaceUnit(kBlueFootman, Team::Blue, {0, 0, -6});
  // The summoner is what sets this unit apart from the minion above, which has the same code and
  // team.
  summoned.summoner = &hero;
  UnitEntity& ownTower = PlaceUnit(kBlueTower, Team::Blue, {-8, 0, 8});
  UnitEntity& enemyTower = PlaceUnit(kRedTower, Team::Red, {8, 0, 8});
  const auto attackerOf = [](const UnitEntity& monster) -> const UnitEntity* {
    return monster.AI()->MonsterAI()->hittedTarget;
  };

  // The expected values hold after the row's hit, and nothing is reset between rows. The loner is
  // hit by the hero in the fourth row but still keeps the summoned unit from the third. In the
  // fifth row only camp[1] is hit, yet both camp monsters must remember the hero.
  const struct {
    UnitEntity& attacker;
    UnitEntity& victim;
    const UnitEntity *lonerKeeps, *campKeeps;
    bool isHeroUnderTowerFire;
  } cases[] = {
      {minion, loner, nullptr, nullptr, false},     {enemyTower, loner, nullptr, nullptr, false},
      {summoned, loner, &summoned, nullptr, false}, {hero, loner, &summoned, nullptr, false},
      {hero, *camp[1], &summoned, &hero, false},    {ownTower, hero, &summoned, &hero, false},
      {enemyTower, hero, &summoned, &hero, true}};
  for (const auto& [attacker, victim, lonerKeeps, campKeeps, isHeroUnderTowerFire] : cases) {
    // The hit is reported straight to the victim's AI and no frame is run, so only this call can
    // change what is remembered.
    victim.AI()->OnDamage(&attacker);
    EXPECT_EQ(attackerOf(loner), lonerKeeps);
    for (const UnitEntity* monster : camp) EXPECT_EQ(attackerOf(*monster), campKeeps);
    EXPECT_EQ(hero.AI()->HeroAI()->attackByTower, isHeroUnderTowerFire);
  }
}

TEST_F(AgentTest, AMonsterFightsBackWithinItsLeashAndWalksHomeHealing) {
  StartEmpty();
  UnitEntity& monster = Wake(PlaceUnit(1, Team::Neutral, kZero));
  UnitEntity& hero = PlaceHero(kKnight, Team::Blue, {4, 0, 0});
  // A hero 4 away is left alone as long as it has not hit the monster.
  ExpectStandsStill(monster);

  SetLife(monster, 0.5);
  monster.AI()->OnDamage(&hero);
  EXPECT_TRUE(RunUntil([&] { return !hero.combat->IsAtFullLife(); }));
  // Draws the monster out. It must follow past 6.9, then give up the chase and be both within 1 of
  // its starting place and at full life.
  hero.SetPosition({9.9f, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return monster.Position().x > 6.9f; }));
  EXPECT_TRUE(
      RunUntil([&] { return Length(monster.Position()) < 1 && monster.combat->IsAtFullLife(); }));
}

TEST_F(AgentTest, AHurtHeroRecallsHealsAndSetsOutAgain) {
  StartMatch();
  UnitEntity& hero = *World().GetHero(1);
  Play(4);
  // Stops everyone and then wakes this hero alone, so that no other agent can kill it or disturb
  // its way home.
  StopAllAI();
  SetLife(Wake(hero), 0.2);
  EXPECT_TRUE(RunUntil([&] { return hero.combat->IsAtFullLife(); }, 30));
  EXPECT_TRUE(hero.isInSantuaryArea);
  // Taken where the hero has healed, so the last check measures a new departure and not the way
  // there.
  const Vec3 home = hero.Position();
  EXPECT_TRUE(RunUntil([&] { return Distance(hero.Position(), home) > 12; }));
}

// A fight whose last run lands a blow ends with the opposite of its usual result. The unit must
// still go on to its next fight, not stand beside the enemy for good.
TEST_F(AgentTest, AFightThatEndsOnABlowIsFollowedByTheNext) {
  for (const bool isHero : {true, false}) {
    StartEmpty();
    UnitEntity& fighter =
        isHero ? PlaceHero(kMaeve, Team::Blue, kZero) : PlaceUnit(kBlueFootman, Team::Blue, kZero);
    Wake(fighter).AI()->UnitAI()->currentRouteDirection = -1;
    UnitEntity& enemy = PlaceUnit(kRedFootman, Team::Red, kZero);
    // On every other frame the enemy is out of sight, so fights keep ending; in between it is
    // within reach.
    int swings = 0;
    bool wasSwinging = false;
    // 20 * 45 makes 900 frames. More than ten swings in that time show that new fights keep
    // starting.
    for (int frame = 0; frame < 20 * 45; ++frame) {
      // Undoes any step the unit took, so the distance to the enemy is exactly the one set on the
      // next line.
      fighter.SetPosition(kZero);
      enemy.SetPosition({frame % 2 ? 12 : 1.5f, 0, 0});
      // Full life in every frame keeps the enemy from dying, which would end the fights for
      // another reason.
      SetLife(enemy, 1);
      Step();
      const bool isSwinging = fighter.combat->IsNormalAttackProcessing();
      // Counts only the frame in which a swing begins. Swinging over five frames as no, yes, yes,
      // no, yes makes two.
      swings += isSwinging && !wasSwinging;
      wasSwinging = isSwinging;
    }
    EXPECT_GT(swings, 10) << (isHero ? "hero" : "minion");
  }
}

// The lanes are those of the battle in hand, though each battle builds them only once.
TEST_F(AgentTest, EachBattleWalksItsOwnLanes) {
  StartMatch();
  // Makes the first battle build its lanes, so that a table wrongly kept for the second battle
  // would be noticed.
  ASSERT_FALSE(LaneTable::Lane(Team::Red, 1).empty());
  StartEmpty();
  const Info::Map& map = *World().terrainMap->mapInfo;
  // Path 4 is the one expected for Red's lane 1 below. The point is moved before this battle's
  // lanes are first asked for, because they would not follow a later move.
  Transform& moved = map.paths[4]->Object().Children()[1]->GetTransform();
  moved.SetPosition(moved.Position() + Vec3(1, 0, 0));

  constexpr int kNoAnchor = -1;
  // Team, lane and the index of the expected path in the map. Lane numbers outside a side's range,
  // here -1 and 3, must give an empty span.
  const std::tuple<Team, int, int> lanes[] = {{Team::Blue, 0, 0},       {Team::Blue, 2, 2},
                                              {Team::Red, 1, 4},        {Team::Red, 2, 5},
                                              {Team::Neutral, 0, 3},    {Team::Blue, -1, kNoAnchor},
                                              {Team::Red, 3, kNoAnchor}};
  for (const auto& [force, lane, anchor] : lanes) {
    const std::span<const LaneTable::Waypoint> waypoints = LaneTable::Lane(force, lane);
    if (anchor == kNoAnchor) {
      EXPECT_TRUE(waypoints.empty()) << lane;
      continue;
    }
    const std::vector<GameObject*>& points = map.paths[anchor]->Object().Children();
    ASSERT_EQ(waypoints.size(), points.size()) << anchor;
    const Vec3 end = points.back()->GetTransform().Position();
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec3 position = points[i]->GetTransform().Position();
      EXPECT_EQ(waypoints[i].position, position) << anchor << " " << i;
      // The stored distance is the square of the straight line to the lane's last point: 9 for a
      // point 3 away, and 0 for the last point itself.
      EXPECT_FLOAT_EQ(waypoints[i].distance, SqrDistance(position, end));
    }
  }
}

// Going home needs a base, which the neutral side has not.
TEST_F(AgentTest, OnlyASideWithABaseCanHeadHome) {
  StartEmpty();
  const Vec3 home = World().terrainMap->GetBaseInfo(Team::Blue)->posHero[0]->Position();
  using enum TreeResult;
  // At home both actions succeed, so being there already does not stop a unit from setting out. At
  // 1.01 away it no longer counts as close. The neutral unit stands on the same spot as the first
  // and still fails both.
  const struct {
    Team force;
    Vec3 position;
    TreeResult isCloseToBase, setsOut;
  } cases[] = {{Team::Blue, home, Success, Success},
               {Team::Blue, home + Vec3(1.01f, 0, 0), Failure, Success},
               {Team::Neutral, home, Failure, Failure}};
  for (const auto& [force, position, isCloseToBase, setsOut] : cases) {
    VexVevuzevoAI agent(PlaceUnit(kRedFootman, force, position));
    EXPECT_EQ(agent.TickIsCurrentUnitCloseToBaseAction(), isCloseToBase);
    EXPECT_EQ(agent.TickSetBaseAsDestinationAction(), setsOut);
    EXPECT_EQ(agent.isMoving, setsOut == Success);
  }
}

// What each scan may choose, as one thing after another changes; of two alike, the first placed.
TEST_F(AgentTest, EachScanChoosesByItsOwnRules) {
  StartEmpty();
  const UnitEntity& seeker = PlaceUnit(kBlueFootman, Team::Blue, kZero);
  UnitEntity& first = PlaceUnit(kRedFootman, Team::Red, {3, 0, 0});
  UnitEntity& second = PlaceUnit(kRedFootman, Team::Red, {-3, 0, 0});
  UnitEntity& hero = PlaceHero(kKnight, Team::Red, {0, 0, 2});
  UnitEntity& tower = PlaceUnit(kRedTower, Team::Red, {0, 0, -8});
  // At a distance of 1 this is the nearest unit of all, yet no scan may return it.
  PlaceUnit(1, Team::Neutral, {1, 0, 0});
  Step();

  // The changes add up from row to row. The hero, 2 away, is chosen first by GetAll. Once it is in
  // its sanctuary, GetAll falls back to `first`, then to `second` when that one is in a bush, and
  // to nothing when `second` is hidden too. GetExceptMonster returns the hero throughout,
  // sanctuary or not.
  const struct {
    std::function<void()> change;
    const UnitEntity *all, *heroLast, *exceptMonster, *structure;
  } cases[] = {
      {[] {}, &hero, &first, &hero, &tower},
      {[&] { hero.isInSantuaryArea = true; }, &first, &first, &hero, &tower},
      {[&] { first.isHideBush = true; }, &second, &second, &hero, &tower},
      {[&] { tower.basicBuff->ApplyBasicBuff(BasisBuffDefine::Type::Invincible); }, &second,
       &second, &hero, nullptr},
      {[&] { second.basicBuff->ApplyBasicBuff(BasisBuffDefine::Type::Hide); }, nullptr, nullptr,
       &hero, nullptr},
  };
  for (const auto& [change, all, heroLast, exceptMonster, structure] : cases) {
    change();
    EXPECT_EQ(EnemyScan::GetAll(seeker, UnitEntity::Sight()), all);
    EXPECT_EQ(EnemyScan::GetHeroLast(seeker, UnitEntity::Sight()), heroLast);
    EXPECT_EQ(EnemyScan::GetExceptMonster(seeker, UnitEntity::Sight()), exceptMonster);
    EXPECT_EQ(EnemyScan::GetStructureOnly(seeker, UnitEntity::Sight()), structure);
  }
}

// Low life is below a quarter, tower fire counts below half, and the leash is 9 long, each bound
// included on the safe side.
TEST_F(AgentTest, AHeroAgentDrawsItsLinesExactly) {
  StartEmpty();
  PlaceUnit(kRedTower, Team::Red, {0, 0, 8});
  using enum TreeResult;
  // Each row sets a share of life and a distance from the recorded place. At 0.25 life is no
  // longer low, but tower fire still counts, and it stops counting at 0.5. A distance of 8.99 is
  // within the leash, while 9 is already too far.
  const struct {
    double life;
    float drawnOff;
    TreeResult isLow, towerFire, isInDanger, isGoneTooFar;
  } cases[] = {{0.2499, 8.99f, Success, Success, Success, Running},
               {0.25, 9, Failure, Success, Success, Success},
               {0.4999, 0, Failure, Success, Success, Running},
               {0.5, 20, Failure, Running, Failure, Success}};
  for (const auto& [life, drawnOff, isLow, towerFire, isInDanger, isGoneTooFar] : cases) {
    UnitEntity& hero = PlaceHero(kKnight, Team::Blue, kZero);
    VexVevuzevoAI agent(hero);
    SetLife(hero, life);
    EXPECT_EQ(agent.TickIsHPBelow40Action(), isLow) << life;
    // This form keeps running where the plain check fails, so it can wait beside other actions
    // until life gets low.
    EXPECT_EQ(agent.TickSetTrueWhenHPBelow40Action(), isLow == Success ? Success : Running);

    agent.SetAttackByTower();
    EXPECT_EQ(agent.TickSetTrueWhenAttackByTowerAction(), towerFire) << life;
    // At half life the mark must be down after the tick, and below half it must stay up.
    EXPECT_EQ(agent.attackByTower, towerFire == Success);
    // Marked again because the 0.5 row has just lost its mark. The danger check there must fail on
    // account of life, not for want of a mark.
    agent.SetAttackByTower();
    EXPECT_EQ(agent.TickInDangerByTowerAction(), isInDanger) << life;

    // Recorded while the hero is still at the origin, so that `drawnOff` is the distance measured.
    // Recorded after the move, it would be 0 in every row.
    agent.TickRecordCurrentPositionAction();
    hero.SetPosition({drawnOff, 0, 0});
    agent.InitSetTrueWhenGoneTooFarAction();
    EXPECT_EQ(agent.TickSetTrueWhenGoneTooFarAction(), isGoneTooFar) << drawnOff;
    // Asks the same question but answers at once, with a failure where the action above keeps
    // running.
    EXPECT_EQ(agent.TickDidGoneTooFarAction(), isGoneTooFar == Success ? Success : Failure);
  }
}

// A monster waits ten ticks after a fight, less if it is hit again, and heals 30 % a second.
TEST_F(AgentTest, AMonsterWaitsTenTicksAndHealsFast) {
  StartEmpty();
  UnitEntity& monster = PlaceUnit(1, Team::Neutral, kZero);
  VexMonsterAI agent(monster);
  for (const bool isHitMeanwhile : {false, true}) {
    agent.InitWaitOneSecondAction();
    // Starts at 1 because the loop's condition ticks before the body counts. Nine running ticks
    // and one that ends make 10.
    int ticks = 1;
    while (agent.TickWaitOneSecondAction() == TreeResult::Running) {
      ++ticks;
      // The hit comes after three running ticks, and the fourth tick must then end the wait.
      if (isHitMeanwhile && ticks == 4) agent.HittingGolem(monster);
    }
    EXPECT_EQ(ticks, isHitMeanwhile ? 4 : 10);
  }

  Step();
  SetLife(monster, 0.5);
  agent.TickMonsterRecoverTenPercentOfHPPerSecondAction();
  EXPECT_NEAR(monster.combat->LifeRatio(), 0.5 + 0.3 * kFrame, 1e-6);
  SetLife(monster, 1);
  // At full life the action keeps running, and it must not lift life above the maximum.
  EXPECT_EQ(agent.TickMonsterRecoverTenPercentOfHPPerSecondAction(), TreeResult::Running);
  EXPECT_TRUE(monster.combat->IsAtFullLife());
}

// Walks the outline down to its leaves. A node with id 0 needs no binding, while any other id is
// an index into the bindings and must have a tick function there. The action's name is printed on
// a failure.
void ExpectBound(const NodeOutline& node, const Bindings& bindings) {
  EXPECT_TRUE(node.id == 0 || bindings[node.id].tick) << BLUnitAI::ActionName(node.id);
  for (const NodeOutline& child : node.children) ExpectBound(child, bindings);
}

TEST_F(AgentTest, EveryTreeIsBoundAndAFightWithNobodyEndsOnItsSecondTick) {
  StartEmpty();
  UnitEntity& hero = PlaceHero(kKnight, Team::Blue, kZero);
  VexPlayerControlAI player(hero);
  VexVevuzevoAI leashed(hero);
  VexMonsterAI monster(hero);
  VexUnitBaseAI plain(hero);
  using namespace outlines;
  // Pairs each tree with an agent that has to bind all its actions. The agents can share one hero,
  // since only their bindings are read here.
  const std::pair<const NodeOutline*, VexAIBase*> uses[] = {
      {&BTUnitAIT4(), &leashed}, {&BTUnitAIT5(), &leashed}, {&BTUnitAIT6(), &leashed},
      {&BTUnitAIT7(), &monster}, {&BTUnitAIT9(), &player},  {&BTUnitAIT10(), &plain},
      {&BTUnitAIT11(), &plain}};
  for (const auto& [outline, agent] : uses) ExpectBound(*outline, agent->GetBindings());

  // No enemy has been placed, so each of these trees has nobody to fight. What they end with
  // differs: three succeed and two fail.
  const std::pair<const NodeOutline*, TreeResult> ends[] = {{&BTUnitAIT0(), TreeResult::Success},
                                                            {&BTUnitAIT1(), TreeResult::Failure},
                                                            {&BTUnitAIT2(), TreeResult::Success},
                                                            {&BTUnitAIT3(), TreeResult::Failure},
                                                            {&BTUnitAIT8(), TreeResult::Success}};
  for (const auto& [outline, result] : ends) {
    // A new tree for each outline starts from its first node, though the agent is shared by all
    // five. The first tick must still be running and the second must give the result.
    BehaviorTree tree("Alone", *outline, player);
    EXPECT_EQ(tree.Tick(), TreeResult::Running);
    EXPECT_EQ(tree.Tick(), result);
  }
}

}  // namespace
}  // namespace kv
