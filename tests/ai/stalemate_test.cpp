// A match has no time limit, so no turn of events may leave a unit with nothing to do for good.

#include "ai/vex_component_ai.h"
#include "ai/vex_hero_ai.h"
#include "battle/support/battle_test.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/basis_buff.h"
#include "combat/buffs/all_effects.h"
#include "combat/combat.h"

namespace kv {
namespace {

// A real match in which one Blue hero acts, and every other unit stands still.
class StalemateTest : public BattleTest {
 protected:
  // The order matters: the hero's start is noted before its AI can move it, and all AI is stopped
  // before the hero's is woken, since a later stop would take in the hero too.
  StalemateTest() {
    StartMatch();
    hero = Side(Team::Blue).heroList[1];
    home = hero->Position();
    StopAllAI();
    Wake(*hero);
    Step(2);
  }

  VexHeroAI& Agent() const { return *hero->AI()->HeroAI(); }
  std::span<const LaneTable::Waypoint> Lane() const {
    return LaneTable::Lane(Team::Blue, Agent().currentRouteDirection);
  }
  void SetLife(double ratio) const {
    hero->combat->SetCurrentLifePoint(hero->combat->CurrentLifePointMax() * ratio);
  }

  // The waves that set out meanwhile stand still too.
  bool Await(const std::function<bool()>& condition, float seconds = 10) {
    // The stop is repeated at each check because units can join the lists after the constructor's
    // stop. The comparison yields false for the hero alone, which leaves its AI running.
    return RunUntil(
        [&] {
          for (const Team force : {Team::Blue, Team::Red}) {
            for (UnitEntity* unit : Side(force).unitList) unit->AI()->StopAI(unit != hero);
          }
          return condition();
        },
        seconds);
  }
  bool AwaitNear(Vec3 point, float seconds = 10) {
    return Await([&] { return Distance(hero->Position(), point) < 2; }, seconds);
  }
  bool AwaitRecall() {
    return Await([&] { return hero->buff->GetActive<BuffTownPortal>() != nullptr; }, 5);
  }

  // With nobody to fight there, the hero walks the last leg of its lane.
  void FinishLane() {
    for (UnitEntity* enemy : Side(Team::Red).unitList) {
      enemy->basicBuff->ApplyBasicBuff(BasisBuffDefine::Type::Invincible);
    }
    hero->SetPosition(LastLeg());
    // Setting the position is not a walk, so the agent is told by hand that its movement has
    // ended.
    Agent().MovingStoppedEvent();
    ASSERT_TRUE(
        Await([&] { return Agent().TickSetTrueWhenOnFinalPathAction() == TreeResult::Success; }));
  }
  // A point on the last leg, 5 short of the lane's end: with the end at x = 100 and the waypoint
  // before it at x = 80, it is x = 95. The lane needs at least two waypoints.
  Vec3 LastLeg() const {
    return MoveTowards(Lane().back().position, Lane()[Lane().size() - 2].position, 5);
  }

  UnitEntity* hero;
  Vec3 home;
};

TEST_F(StalemateTest, AHeroDrawnOffItsLanesEndWalksBack) {
  FinishLane();
  // This is 5 from the end, outside the 2 that AwaitNear accepts, so the wait cannot succeed until
  // the hero has walked.
  hero->SetPosition(LastLeg());
  EXPECT_TRUE(AwaitNear(Lane().back().position));
}

TEST_F(StalemateTest, ARespawnedHeroWalksItsLaneFromTheStart) {
  FinishLane();
  // Set before the death, so that the check after the respawn shows the flag being cleared.
  Agent().SetAttackByTower();
  VexGameWorldEvent::Die(*hero, nullptr);
  ASSERT_TRUE(Await([&] { return hero->isAlive; }));
  EXPECT_FALSE(Agent().attackByTower);
  Step(3);
  // Waypoint 0 is the start of the lane, so a hero that begins again heads for waypoint 1.
  EXPECT_EQ(Agent().onMoveDestination, Lane()[1].position);
}

TEST_F(StalemateTest, ARecallThatWasBrokenOffStartsAgain) {
  hero->SetPosition(kZero);
  SetLife(0.1);
  ASSERT_TRUE(AwaitRecall());
  // Taking the buff away by hand breaks off the recall. Only a fresh attempt can then bring the
  // hero home within the time.
  hero->buff->RemoveBuff(BuffTownPortal::kCode);
  EXPECT_TRUE(Await([&] { return hero->isInSantuaryArea; }, 5));
}

TEST_F(StalemateTest, AWalkHomeThatStopsShortEndsInARecall) {
  hero->SetPosition(kZero);
  SetLife(0.1);
  Step(10);
  // Reports the end of the walk while the hero is still on its way, which must lead to a recall
  // and not to waiting.
  Agent().MovingStoppedEvent();
  Step(2);
  EXPECT_TRUE(hero->buff->GetActive<BuffTownPortal>());
}

TEST_F(StalemateTest, AHurtHeroLeavesTheRangeOfWhicheverTowerIsNear) {
  for (UnitEntity* tower : Side(Team::Red).towerList) {
    hero->SetPosition(MoveTowards(tower->Position(), home, 3));
    SetLife(0.4);
    // The distance check below is what proves the retreat: had the hit gone unnoticed, the flag
    // would be clear at once and the hero still 3 from the tower.
    hero->AI()->OnDamage(tower);
    ASSERT_TRUE(Await([&] { return !Agent().attackByTower; }));
    EXPECT_GT(Distance(hero->Position(), tower->Position()), tower->combat->AttackRange(0));
  }
}

TEST_F(StalemateTest, TowerFireIsForgottenOnceNoTowerStands) {
  // Loops over a copy, so that a death may change the list of towers without upsetting the loop.
  for (UnitEntity* tower : std::vector(Side(Team::Red).towerList)) {
    VexGameWorldEvent::Die(*tower, hero);
  }
  hero->SetPosition(kZero);
  SetLife(0.4);
  // The flag is raised when no tower is left to walk away from, so it must be cleared without one.
  Agent().SetAttackByTower();
  Step(3);
  EXPECT_FALSE(Agent().attackByTower);
}

TEST_F(BattleTest, ATowerLetsGoOfATargetThatStepsIntoABush) {
  constexpr int kBlueTower = 1001;
  constexpr int kKnight = 5;
  StartEmpty();
  const UnitEntity& tower = Wake(PlaceUnit(kBlueTower, Team::Blue, kZero));
  // At a distance of 3 this hero is nearer than the other at 4, and the tower takes it first.
  UnitEntity& hider = PlaceHero(kKnight, Team::Red, {3, 0, 0});
  const UnitEntity& other = PlaceHero(kKnight, Team::Red, {0, 0, 4});
  Step(8);
  // Needed for the last check to mean anything: the tower must have settled on the hider before a
  // hit on the other can show a change of target.
  ASSERT_EQ(tower.AI()->UnitAI()->onTargetUnit.Get(), &hider);
  hider.isHideBush = true;
  EXPECT_TRUE(RunUntil([&] { return !other.combat->IsAtFullLife(); }));
}

}  // namespace
}  // namespace kv
