/*
 * Follows missiles from the pool through their flight and back. Fire takes one and gives it a
 * receiver that returns it to the pool and counts the arrival; the test then picks a mover, and
 * running frames does the rest. A collector travelling with a missile asks the test itself which
 * units count and reports changes to it. The receiver and the collector both refer to the test
 * object, so their missiles must not outlive it.
 */
#include "combat/combat_fixture.h"
#include "combat/missiles/missile_factory.h"

namespace kv {
namespace {

class MissileTest : public CombatTest, public MissileEntityCollectorListener {
 protected:
  UnitEntity& blue = Fighter(Team::Blue);
  UnitEntity& red = Fighter(Team::Red, {6.1f, 0, 0});
  MissileFactory& pool = MissileFactory::Singleton();
  int arrivals = 0;
  // One entry for each report, listing who has just entered. An empty entry means that someone
  // left.
  std::vector<std::vector<UnitEntity*>> reports;

  // At the origin; it counts its arrival and returns itself.
  MissileObject& Fire() {
    MissileObject& missile = pool.GetNewMissile();
    missile.SetFirePosition(blue, kZero);
    missile.SetReceiver([this](MissileObject& self) {
      pool.DeactiveMissile(&self);
      ++arrivals;
    });
    return missile;
  }

  bool CheckCollectableCondition(UnitEntity& target) override { return target.isAlive; }
  void UnitCollectorHasChanged(MissileEntityCollector& collector) override {
    reports.push_back(collector.RecentEnteredList());
  }
};

TEST_F(MissileTest, ThePoolReusesItsFirstFreeMissileAndOldHandlesLetGo) {
  Fire();
  MissileObject& second = Fire();
  Fire();
  second.SetEffect("TestLook");
  const MissileHandle flight = second.GetUse();
  pool.DeactiveMissile(&second);
  EXPECT_EQ(LooksInUse(), 0);
  // The freed second missile is preferred to a new one. Its old handle must turn false although
  // the object is the same, because it stood for the earlier flight.
  EXPECT_EQ(&Fire(), &second);
  EXPECT_FALSE(flight);
  // Names count from 0, so the fourth object made is number 3.
  EXPECT_EQ(Fire().Object().Name(), "Missile_3");
}

TEST_F(MissileTest, EveryFlightArrivesHoweverLongItsSteps) {
  // At 0.1 s a step the missiles move 0.5, 3.3 and 40 units. The last is far more than the 6.1 to
  // red, so arriving cannot depend on a step ending near the target.
  for (const float speed : {5.0f, 33.0f, 400.0f}) {
    arrivals = 0;
    Fire().mover.InitFollowTargetMover(red, speed, "Socket_Hitted");
    Fire().mover.InitMoveToPointMover({0, 5, 7.3f}, speed);
    Step(30, 0.1f);
    EXPECT_EQ(arrivals, 2) << speed;

    Fire().mover.InitMoveHoming(blue, red, speed, 1);
    Step(110, 0.1f);
    EXPECT_EQ(arrivals, 3) << speed;
  }
}

TEST_F(MissileTest, AHomingMissileLeavesStraightAndThenTurns) {
  MissileObject& missile = Fire();
  missile.mover.InitMoveHoming(blue, red, 6, 3);
  // 0.45 s at speed 6 is 2.7 units, all along z, although red lies on x.
  Play(0.45f);
  EXPECT_NEAR(missile.Position().x, 0, 1e-3);
  EXPECT_GT(missile.Position().z, 2.5f);
  EXPECT_TRUE(RunUntil([&] { return arrivals == 1; }, 2));
}

TEST_F(MissileTest, ACallbackMayTakeTheSameMissileAgain) {
  int timeouts = 0;
  MissileObject& missile = pool.GetNewMissile();
  // Aimed at its own position, so it arrives in the first step.
  missile.mover.InitMoveToPointMover(missile.Position(), 1);
  missile.SetReceiver([&](MissileObject& self) {
    pool.DeactiveMissile(&self);
    // Takes the missile just freed, and so replaces the receiver that is running now. The captures
    // are used again on the next line, so the running callback must survive that.
    Fire().mover.InitMoveToPointMover({0, 0, 3}, 5);
    self.SetTimer(0, [&](MissileObject&) { ++timeouts; });
  });
  Step();
  EXPECT_EQ(timeouts, 0) << "the new flight's first step is in the next frame";
  Play(1);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(MissileTest, AMissileWhoseOwnerIsGoneReturnsWithoutCallingBack) {
  auto owner = std::make_shared<int>();
  MissileObject& missile = Fire();
  missile.SetOwner(owner);
  missile.mover.InitFollowTargetMover(red, 10);
  Step();
  // Drops the last strong reference. The missile must hold none of its own, or its owner would
  // never be gone.
  owner.reset();
  Play(1);
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(MissileTest, ACollectorReportsEachEnemyOnceComingAndOnceGoing) {
  Fighter(Team::Blue, {3, 0, 0});
  Kill(Fighter(Team::Red, {4, 0, 0}));
  MissileObject& missile = Fire();
  missile.SetPosition({0, 4, 0});
  missile.mover.InitMoveToPointMover({9, 0, 0}, 10);
  missile.collector.SetForce(Team::Blue);
  missile.collector.SetRadius(1);
  missile.collector.StartCollecting(*this);
  Play(1.5f);
  // The ally at 3 and the dead enemy at 4 lie on the way but cause no report. Red gives one on
  // entering, and the empty one when it is left behind.
  EXPECT_EQ(reports, (std::vector<std::vector<UnitEntity*>>{{&red}, {}}));
}

}  // namespace
}  // namespace kv
