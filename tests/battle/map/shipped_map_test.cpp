// The rules that the arena must keep for matches to play out; docs/map.md gives the reasons.
#include "battle/map/tile_map_file.h"
#include "battle/map/vex_a_star.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_ray_trace.h"
#include "battle/map/vex_tile_util.h"
#include "battle/support/battle_test.h"
#include "battle/world/bush_zone.h"
#include "battle/world/info_map.h"
#include "battle/world/vex_component_pathfinder.h"
#include "battle/world/vex_healing_zone.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/combat.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/picture.h"

namespace kv {
namespace {

using Tile = VexPointInt2;
using Lane = std::vector<Vec3>;
// The searches and ray traces below are given this layer alone, so units and structures, which
// have layers of their own, do not block them.
constexpr int kWalls = VexTileMapManager::kLayerTerrainWall;

Tile TileOf(Vec3 position) { return VexTileMap::GetTileIndexByRealPos(position); }

bool IsWall(Tile tile) { return VexTileUtil::IsLayerValuePositive(kWalls, tile); }

// Column by column from the west, so a failing ASSERT in a loop over these names the westernmost
// faulty tile first.
std::vector<Tile> AllTiles() {
  std::vector<Tile> tiles;
  for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
    for (int y = 0; y < VexTileMap::kTileRowCount; ++y) tiles.push_back({x, y});
  }
  return tiles;
}

// Takes the nearest of the lane's legs, each a straight line between neighbouring points. A lane
// with fewer than two points has no leg and gives infinity.
float DistanceToLane(Vec3 point, const Lane& lane) {
  float nearest = kInfinity;
  for (size_t index = 1; index < lane.size(); ++index) {
    const Vec3 leg = lane[index] - lane[index - 1];
    // The point's place along the leg, as a share of the leg's length. For a leg from x = 0 to x =
    // 10 and a point at x = 4, z = 3 this is 40 / 100 = 0.4, so the nearest spot is x = 4 and the
    // distance is 3.
    const float along = Dot(point - lane[index - 1], leg) / SqrLength(leg);
    nearest = std::min(nearest, Distance(point, Lerp(lane[index - 1], lane[index], along)));
  }
  return nearest;
}

// Whether searching again from where each search ends comes to the goal.
bool CanReach(Tile from, Tile goal) {
  // A found path runs from its end back to its start, so front() is the tile where the search
  // stopped, whether or not that is the goal. The limit of four also ends a run of searches that
  // makes no headway.
  for (int attempt = 0; attempt < 4 && from != goal; ++attempt) {
    from = VexAStar::AStarSearchLayer(from, goal, kWalls).front();
  }
  return from == goal;
}

// The walls, lanes and anchors from above, with the paths that a test searched, at a few pixels a
// tile, for a person to look at.
class MapPicture {
 public:
  static constexpr int kPixelsPerTile = 8;
  // The column count serves for the height as well, so the grid has to be square. With 100 columns
  // a side is 800 pixels.
  static constexpr int kSide = VexTileMap::kTileColumnCount * kPixelsPerTile;

  // Paints the ground, over which the later calls draw. What is drawn last stays on top, so the
  // order of calls matters to the look of the picture.
  MapPicture() {
    picture.width = picture.height = kSide;
    picture.pixels.resize(static_cast<size_t>(kSide) * kSide);
    for (const Tile tile : AllTiles()) {
      const Vec2 corner = Vec2(tile.x, tile.y) * static_cast<float>(kPixelsPerTile);
      const Color32 color = IsWall(tile) ? Color32{70, 70, 78, 255} : Color32{214, 224, 196, 255};
      // Fill includes both of its end pixels, hence the minus one: tile 1 covers pixels 8 to 15
      // and tile 2 starts at 16.
      Fill(corner, corner + Vec2(kPixelsPerTile - 1), color);
    }
  }

  void Line(Vec3 from, Vec3 to, Color32 color) {
    const float length = Distance(ToPixel(from), ToPixel(to));
    // Half a pixel a step leaves no gaps on a slanting line. When both ends fall on the same pixel
    // the length is 0, and the lower bound of 1 on the divisor keeps the single step from dividing
    // by zero.
    for (float step = 0; step <= length; step += 0.5f) {
      const Vec2 point = glm::mix(ToPixel(from), ToPixel(to), step / std::max(length, 1.0f));
      Fill(point - 0.5f, point + 0.5f, color);
    }
  }
  // Draws a square; the radius is half its side.
  void Mark(Vec3 place, float radius, Color32 color) {
    Fill(ToPixel(place) - radius, ToPixel(place) + radius, color);
  }
  void Box(const Bounds& box, Color32 color) {
    const Vec3 min = box.Min();
    const Vec3 max = box.Max();
    // The first corner comes again at the end to close the outline. Heights play no part, since
    // ToPixel reads x and z alone.
    const Vec3 corners[] = {min, {max.x, 0, min.z}, max, {min.x, 0, max.z}, min};
    for (size_t index = 1; index < std::size(corners); ++index) {
      Line(corners[index - 1], corners[index], color);
    }
  }
  // Start first.
  void Path(std::span<const Tile> path, Color32 color) {
    // Counting from 1 lets a path of no tiles or one tile draw nothing. The start tile gets a line
    // but no mark.
    for (size_t index = 1; index < path.size(); ++index) {
      Line(VexTileMap::GetCenterOfTile(path[index - 1]), VexTileMap::GetCenterOfTile(path[index]),
           color);
      Mark(VexTileMap::GetCenterOfTile(path[index]), 1.5f, color);
    }
  }

  void SaveAs(const std::string& name) const {
    // Without a folder in the environment nothing is written, so an ordinary run leaves no files
    // behind. With one, a picture that cannot be saved fails the test.
    if (const char* folder = std::getenv("KORVANE_SCREENSHOTS")) {
      EXPECT_TRUE(picture.SavePng(std::filesystem::path(folder) / (name + ".png")));
    }
  }

 private:
  // Turns world units into pixels counted from the north-west corner: x grows eastward and y
  // southward, against the world's z. A tile of 0.75 units gives about 10.67 pixels a unit, so the
  // world's origin lands on (400, 400).
  static Vec2 ToPixel(Vec3 place) {
    return Vec2(place.x - VexTileMap::kWestEdge, VexTileMap::kNorthEdge - place.z) *
           (kPixelsPerTile / VexTileMap::kSingleTileSize);
  }
  // Pixel rows run north to south here; the picture's run upward.
  void Fill(Vec2 from, Vec2 to, Color32 color) {
    // Both ends are cut to the picture, so a mark near the edge loses its outer part instead of
    // writing outside the pixels. Row 0 here is stored as row 799.
    for (int y = std::max(ToInt(from.y), 0); y <= std::min(ToInt(to.y), kSide - 1); ++y) {
      for (int x = std::max(ToInt(from.x), 0); x <= std::min(ToInt(to.x), kSide - 1); ++x) {
        picture.pixels[static_cast<size_t>(kSide - 1 - y) * kSide + x] = color;
      }
    }
  }

  Picture picture;
};

class ShippedMapTest : public BattleTest {
 protected:
  // The units' AI is stopped so that they stay where the map puts them. Lanes keep the order of
  // the map's paths, and points the order of each path's children; the tests rely on both orders.
  void SetUp() override {
    StartMatch();
    StopAllAI();
    for (const Transform* path : Map().paths) {
      Lane& lane = lanes.emplace_back();
      for (const GameObject* point : path->Object().Children()) {
        lane.push_back(point->GetTransform().Position());
      }
    }
  }
  static const Info::Map& Map() { return *World().terrainMap->mapInfo; }
  static const VexTerrainMap::Base& BaseOf(Team force) {
    return *World().terrainMap->GetBaseInfo(force);
  }

  // Blue's lanes, one for each road, then Red's over the same roads.
  std::vector<Lane> lanes;
};

TEST_F(ShippedMapTest, WallsAreFairClosedAndTheSameAsTheColliders) {
  const ColliderGrid colliders(LayerMask::Of({"WallCollision"}));
  for (const Tile tile : AllTiles()) {
    // Fair means that half a turn about the centre maps walls onto walls: tile (2, 5) must agree
    // with tile (97, 94).
    ASSERT_EQ(IsWall(tile), IsWall(Tile{99, 99} - tile)) << tile.x << ", " << tile.y;
    // The smallest distance to an edge, counted in tiles. Below 2 lies the outermost pair of
    // rings, which must be solid wall.
    const bool isBorder = std::min({tile.x, tile.y, 99 - tile.x, 99 - tile.y}) < 2;
    ASSERT_TRUE(IsWall(tile) || !isBorder) << tile.x << ", " << tile.y;
    const Vec3 above = VexTileMap::GetCenterOfTile(tile) + kUp * 10.0f;
    // Holds in both directions: a wall tile without a collider under its centre fails, and so does
    // a collider over open ground.
    ASSERT_EQ(colliders.ProbeDown(above, 0, 10).has_value(), IsWall(tile))
        << tile.x << ", " << tile.y;
  }
  // As the map editor would save it.
  EXPECT_EQ(TileMapFile::Write(*World().tileMapManager->GetTileMapByLayer(kWalls), 1),
            Resources::LoadText(VexTileMapManager::kTileMapPath));
}

TEST_F(ShippedMapTest, EachLaneLeadsPastItsEnemyTowerToTheEnemyCitadel) {
  for (size_t index = 0; index < lanes.size(); ++index) {
    SCOPED_TRACE(index);
    const Lane& lane = lanes[index];
    // Splits the index into road and side. With two roads, for instance, index 3 would be road 1
    // and, as 3 differs from 1, Red's lane.
    const size_t road = index % VexTerrainMap::kLaneCount;
    const Team force = index == road ? Team::Blue : Team::Red;
    const VexTerrainMap::Base& enemy = BaseOf(OppositeOf(force));
    // Compared exactly, so moving a minion spawn means moving the first point of its lane too.
    EXPECT_EQ(lane.front(), BaseOf(force).posMinions[road]->Position());
    EXPECT_LE(DistanceToLane(enemy.posTower[road]->Position(), lane), 4);
    EXPECT_LE(DistanceToLane(BaseOf(force).posTower[road]->Position(), lane), 4);
    EXPECT_LE(Distance(lane.back(), enemy.posCitadel->Position()), 5);

    for (size_t point = 1; point < lane.size(); ++point) {
      const Tile from = TileOf(lane[point - 1]);
      const Tile to = TileOf(lane[point]);
      EXPECT_TRUE(VexTileUtil::IsMovableTile(lane[point])) << point;
      EXPECT_LE(Distance(lane[point - 1], lane[point]), 17) << point;
      // Each point must be nearer to the lane's end than the one before, so a lane may bend but
      // not turn back.
      EXPECT_LT(Distance(lane[point], lane.back()), Distance(lane[point - 1], lane.back()));
      // Between neighbouring points both ways of getting there have to work: the straight ray must
      // meet no wall, and a single search must end on the very tile of the next point.
      EXPECT_FALSE(VexTileRayTrace::RenewedRaytraceLayer(from, to, kWalls).blocked) << point;
      EXPECT_EQ(VexAStar::AStarSearchLayer(from, to, kWalls).front(), to) << point;
    }
  }
}

TEST_F(ShippedMapTest, WallsKeepClearOfLanesAndTowers) {
  // 4.5 tiles of 0.75 make 3.375 units. Distances are taken to the centre of the wall tile, so a
  // wall met face on leaves 4 tiles, or 3 units, free.
  constexpr float kHalfLane = 4.5f * VexTileMap::kSingleTileSize;
  constexpr float kTowerYard = 4.5f * VexTileMap::kSingleTileSize;
  for (const Tile tile : AllTiles()) {
    if (!IsWall(tile)) continue;
    const Vec3 wall = VexTileMap::GetCenterOfTile(tile);
    for (const Lane& lane : lanes) ASSERT_GE(DistanceToLane(wall, lane), kHalfLane);
    for (const Team force : kPlayingTeams) {
      for (const UnitEntity* tower : Side(force).towerList) {
        ASSERT_GT(Distance(wall, tower->Position()), kTowerYard);
      }
    }
  }
}

TEST_F(ShippedMapTest, SpringsCampsAndBushesKeepTheirDistances) {
  for (const Team force : kPlayingTeams) {
    const Bounds spring =
        Map().healingZones[IndexOf(force)]->Object().GetComponent<Collider>()->WorldBounds();
    // Distance from a point to the nearest spot of the spring's box, which is 0 for a point
    // inside.
    const auto gap = [&](Vec3 point) {
      return Distance(point, glm::clamp(point, spring.Min(), spring.Max()));
    };
    EXPECT_EQ(spring.center, BaseOf(force).posHero[0]->Position());
    // Extents are half sizes, so the spring is at least 4 units wide.
    EXPECT_GE(spring.extents.x, 2);
    EXPECT_GE(gap(BaseOf(force).posCitadel->Position()), 8);
    for (const Lane& lane : lanes) EXPECT_GT(DistanceToLane(spring.center, lane), 10);
  }
  for (const Transform* camp : Map().monster) {
    for (const Lane& lane : lanes) EXPECT_GE(DistanceToLane(camp->Position(), lane), 10);
  }
  for (const Collider* bush : Map().bushes->Object().GetComponentsInChildren<Collider>()) {
    const Bounds box = bush->WorldBounds();
    EXPECT_TRUE(VexTileUtil::IsMovableTile(box.center));
    // Half the diagonal is the radius of a circle around the bush, so a greater distance keeps the
    // lane off the whole box whichever way it passes. A box with extents 3 and 4 needs more than
    // 5.
    for (const Lane& lane : lanes)
      EXPECT_GT(DistanceToLane(box.center, lane), Length(Flat(box.extents)));
    for (const Team force : kPlayingTeams) {
      for (const UnitEntity* tower : Side(force).towerList) {
        // Measured from the bush's nearest spot, not its centre, so no part of the bush comes
        // within the tower's range plus one unit.
        const Vec3 nearest = glm::clamp(tower->Position(), box.Min(), box.Max());
        EXPECT_GT(Distance(nearest, tower->Position()), tower->combat->AttackRange(0) + 1);
      }
    }
  }
}

// Or two units could face each other across a wall for good.
TEST_F(ShippedMapTest, NoWallDefeatsTheSearchBetweenTilesNearEachOther) {
  constexpr int kReach = 14;
  const VexTileMap::LOSPlate disc = VexTileMap::CreateLOSPlate(kReach).back();
  for (const Tile from : AllTiles()) {
    // The worst starts are right at a wall; the other half of the map is the same turned round.
    const bool isAtWall = IsWall(from + Tile{1, 0}) || IsWall(from - Tile{1, 0}) ||
                          IsWall(from + Tile{0, 1}) || IsWall(from - Tile{0, 1});
    if (IsWall(from) || !isAtWall || from.x >= 50) continue;
    // The ASSERT inside returns from the lambda alone. The scan goes on after a failure, and one
    // run can list several bad pairs.
    VexTileMap::ForEachTileOfPlate(disc, from, [&](Tile to) {
      ASSERT_TRUE(IsWall(to) || CanReach(from, to))
          << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    });
  }
}

// Draws the searches, from Blue's spring, as it goes.
TEST_F(ShippedMapTest, EveryAnchorIsReachedFromBothSpringsInOneSearch) {
  constexpr Color32 kBlue{40, 90, 230, 255};
  constexpr Color32 kRed{220, 40, 40, 255};
  constexpr Color32 kPath{200, 0, 200, 255};
  MapPicture picture;
  for (size_t index = 0; index < lanes.size(); ++index) {
    for (size_t point = 1; point < lanes[index].size(); ++point) {
      picture.Line(lanes[index][point - 1], lanes[index][point],
                   index < VexTerrainMap::kLaneCount ? kBlue : kRed);
    }
  }
  // Drawn before the anchors and paths, which may then cover the outlines.
  for (const Collider* box : Map().Object().GetComponentsInChildren<Collider>()) {
    picture.Box(box->WorldBounds(), Color32{30, 140, 50, 255});
  }

  for (const Team force : kPlayingTeams) {
    const Tile home = TileOf(BaseOf(force).posHero[0]->Position());
    for (const GameObject* anchor : Map().Object().Children()) {
      const Vec3 place = anchor->GetTransform().Position();
      EXPECT_EQ(place.y, 0) << anchor->Name();
      // One search has to do here, without the repeats that CanReach allows. The checks are
      // EXPECTs, so the picture is still finished and saved when an anchor fails, which is when it
      // helps most.
      const auto path = VexAStar::AStarSearchLayer(home, TileOf(place), kWalls);
      EXPECT_EQ(path.front(), TileOf(place)) << anchor->Name();

      const bool isRed = anchor->Name().starts_with("Red");
      picture.Mark(place, 4, isRed ? kRed : anchor->Name().starts_with("Camp") ? kPath : kBlue);
      // Each side's anchors are checked, but paths are drawn just for Blue's searches to Red's
      // anchors and the camps, to keep the picture readable.
      if (force == Team::Blue && (isRed || anchor->Name().starts_with("Camp"))) {
        // The search gives the goal first and Path wants the start first, hence the reversed copy.
        picture.Path(std::vector<Tile>(path.rbegin(), path.rend()), kPath);
      }
    }
  }
  picture.SaveAs("map_anchors_and_paths");
}

TEST_F(ShippedMapTest, AHeroWalksUpToEveryStructureAndCamp) {
  UnitEntity& hero = Player();
  VexComponent_Pathfinder& path = *hero.PathAISystem();
  // No waves meanwhile.
  Info::Game::Singleton().isGameover = true;
  for (const GamePlayTeamInfo& side : World().teamInfo) {
    // The hero is not put back between goals, so each walk starts where the last one ended and the
    // order of the unit lists decides the routes.
    for (UnitEntity* goal : side.unitList) {
      if (!goal->IsStructure() && !goal->IsNeutral()) continue;
      path.SetChaseTarget(goal);
      // The end of following is not proof of arrival, because the pathfinder might give up on the
      // way. The distance check after it settles that, with the goal's size allowed for.
      EXPECT_TRUE(RunUntil([&] { return !path.IsFollowTarget(); }, 40)) << goal->Object().Name();
      EXPECT_LT(Distance(hero.Position(), goal->Position()), goal->size + 1)
          << goal->Object().Name();
    }
  }
}

}  // namespace
}  // namespace kv
