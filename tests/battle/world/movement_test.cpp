/*
 * Checks how units find their way over the tile map and which tiles they block. The fixture clears
 * the walls and puts one hero at tile (40, 50), and the tests add the obstacles they need. Orders
 * go to the pathfinder, which carries them out as frames are stepped, so the length of a frame is
 * part of what is tested. Standing units and structures are counted on separate layers of the map.
 */
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_util.h"
#include "battle/support/battle_test.h"
#include "battle/world/move_control.h"
#include "battle/world/vex_component_pathfinder.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/combat.h"

namespace kv {
namespace {

constexpr int kKnight = 5;
constexpr int kFootman = 1002;

Vec3 Center(int x, int y) { return VexTileMap::GetCenterOfTile(x, y); }

class MovementTest : public BattleTest {
 protected:
  void SetUp() override {
    StartEmpty();
    // The shipped walls go before the hero is placed, so the tests' tile numbers meet no obstacle
    // but their own.
    ClearWalls();
    hero = &PlaceHero(kKnight, Team::Blue, Center(40, 50));
  }

  // A standing unit with a footprint; the shipped ones are too small to have one.
  UnitEntity& PlaceBlocker(Vec3 position, float size = 1) {
    UnitEntity& unit = PlaceUnit(kFootman, Team::Blue, position);
    // The size changes while the unit is inactive, so that activating it claims tiles for the new
    // footprint.
    unit.Deactivate();
    unit.size = size;
    unit.Activate();
    return unit;
  }

  // Whether the order ends, without the hero ever standing where it may not.
  bool WalkTo(Vec3 goal, float frame = kFrame, float seconds = 20) {
    VexComponent_Pathfinder& path = *hero->PathAISystem();
    path.SetGoToDestination(goal);
    // Either the order ends or the time runs out, and only the first returns true.
    for (; seconds > 0 && path.IsGoToDestination(); seconds -= frame) {
      Step(1, frame);
      // Counted but not part of the result: a test that cares must compare the count with zero.
      framesInSolidTiles += !VexTileUtil::IsMovableTile(hero->Position());
    }
    return !path.IsGoToDestination();
  }

  static int Count(int layer, int x, int y) {
    return (*World().tileMapManager->GetTileMapByLayer(layer))[{x, y}];
  }

  UnitEntity* hero = nullptr;
  int framesInSolidTiles = 0;
};

TEST_F(MovementTest, AWalkRoundAWallEndsOnTheGoalTileAtAnyFrameRate) {
  AddWall(Center(45, 46), Center(46, 54));
  // From 120 frames a second down to frames of 0.45 seconds, where one step covers much more
  // ground.
  for (const float frame : {1.0f / 120, kFrame, 1.0f / 12, 0.45f}) {
    hero->SetPosition(Center(40, 50));
    // The goal lies about 0.42 from the tile's centre and the hero must end within 0.2 of that
    // centre, so it is the tile that is reached and not the exact point.
    EXPECT_TRUE(WalkTo(Center(52, 50) + Vec3(0.3f, 0, 0.3f), frame)) << frame;
    EXPECT_LT(Distance(hero->Position(), Center(52, 50)), 0.2f) << frame;
  }
}

TEST_F(MovementTest, AUnitWalksAtItsSpeedFacingItsWayEvenInTheAir) {
  hero->SetPosition(Center(40, 50) + kUp);
  hero->PathAISystem()->SetGoToDestination(Center(60, 50));
  Step(46);
  // After these frames the hero has covered a distance equal to its move speed.
  EXPECT_NEAR(hero->Position().x - Center(40, 50).x, hero->combat->CurrentMoveSpeed(), 0.01f);
  EXPECT_NEAR(hero->FacingDirection().x, 1, 1e-4f);
  EXPECT_TRUE(WalkTo(Center(60, 50)));
}

TEST_F(MovementTest, AGoalThatCannotBeReachedEndsAtTheNearestTile) {
  AddWall(Center(45, 40), Center(55, 60));
  EXPECT_TRUE(WalkTo(Center(47, 50)));
  // The wall starts at column 45, so column 44 is the last free one on the hero's side.
  EXPECT_LT(Distance(hero->Position(), Center(44, 50)), 0.2f);
  // Given again on the spot, the same order must end within three frames instead of being tried
  // for ever.
  EXPECT_TRUE(WalkTo(Center(47, 50), kFrame, 3 * kFrame));
  EXPECT_EQ(framesInSolidTiles, 0);
}

TEST_F(MovementTest, AUnitBuriedInAWallWalksOut) {
  // The wall goes up around the hero, which already stands at (40, 50) inside it.
  AddWall(Center(37, 44), Center(48, 56));
  EXPECT_TRUE(WalkTo(Center(30, 40)));
  EXPECT_LT(Distance(hero->Position(), Center(30, 40)), 0.2f);
}

TEST_F(MovementTest, DetoursGetRoundATowerAndALongRowOfUnits) {
  PlaceUnit(1001, Team::Blue, Center(45, 50));
  // Thirteen blockers side by side across the straight line, so the way leads round an end of the
  // row.
  for (int row = 44; row <= 56; ++row) PlaceBlocker(Center(55, row));
  EXPECT_TRUE(WalkTo(Center(62, 50)));
  EXPECT_LT(Distance(hero->Position(), Center(62, 50)), 0.2f);
}

TEST_F(MovementTest, AGoalInsideACitadelEndsBesideIt) {
  const UnitEntity& citadel = PlaceUnit(1000, Team::Blue, Center(50, 50));
  EXPECT_TRUE(WalkTo(citadel.Position()));
  EXPECT_LT(Distance(hero->Position(), citadel.Position()), 2.5f);
}

TEST_F(MovementTest, AChaseFollowsItsTargetAndEndsWithinATile) {
  UnitEntity& prey = PlaceUnit(kFootman, Team::Red, Center(46, 50));
  prey.PathAISystem()->SetGoToDestination(Center(46, 30));
  hero->PathAISystem()->SetChaseTarget(&prey);
  // Passing no target does not cancel the chase, as the checks below show.
  hero->PathAISystem()->SetChaseTarget(nullptr);
  EXPECT_TRUE(RunUntil([&] { return !hero->PathAISystem()->IsFollowTarget(); }));
  EXPECT_LT(Distance(hero->Position(), prey.Position()), 1.3f);
  EXPECT_GT(hero->Position().z, 2);
}

TEST_F(MovementTest, OnlyAStandingUnitHoldsItsTiles) {
  constexpr int kUnits = VexTileMapManager::kLayerUnit;
  UnitEntity& unit = PlaceBlocker(Center(10, 10), 2.5f);
  EXPECT_EQ(Count(kUnits, 10, 11), 1);
  // The footprint is rounded: the next tile straight on is held, the diagonal one is not.
  EXPECT_EQ(Count(kUnits, 11, 11), 0);

  unit.SetPosition(Center(14, 10));
  Step();
  EXPECT_EQ(Count(kUnits, 10, 10), 0);
  EXPECT_EQ(Count(kUnits, 14, 10), 1);

  unit.PathAISystem()->SetGoToDestination(Center(30, 10));
  Step();
  // The tiles are let go as soon as the unit walks, and Stop takes them back at once without
  // another frame.
  EXPECT_EQ(Count(kUnits, 14, 10), 0);
  unit.PathAISystem()->Stop();
  EXPECT_EQ(Count(kUnits, 14, 10), 1);

  VexGameWorldEvent::Die(unit, nullptr);
  // The whole layer is compared with an empty map, so a tile left behind anywhere would show.
  EXPECT_EQ(World().tileMapManager->GetTileMapByLayer(kUnits)->map, VexTileMap().map);
}

TEST_F(MovementTest, AFallenTowerStillBlocks) {
  UnitEntity& tower = PlaceUnit(2001, Team::Red, Center(50, 50));
  VexGameWorldEvent::Die(tower, hero);
  Play(3);
  // The unit's death does not clear the structure layer, and the tile beside its centre is still
  // blocked 3 seconds later.
  EXPECT_EQ(Count(VexTileMapManager::kLayerStructure, 51, 50), 1);
}

TEST_F(MovementTest, APausedMoverIgnoresOrdersAndZeroStopsIt) {
  MoveControl& mover = *hero->moveControl;
  mover.Pause(true);
  // An order given during the pause must not move the hero.
  hero->Move(kRight);
  Step(3);
  EXPECT_EQ(hero->Position(), Center(40, 50));

  mover.Pause(false);
  mover.Move(kZero);
  // A zero move counts as arriving at once, and the next step turns that into Stopped.
  EXPECT_EQ(mover.CurrentStatus(), MoveControl::Status::Arrived);
  Step();
  EXPECT_EQ(mover.CurrentStatus(), MoveControl::Status::Stopped);
}

}  // namespace
}  // namespace kv
