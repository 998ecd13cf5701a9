/*
 * Checks the tile grid and the geometry on it without starting a match: positions turned into
 * tiles and back, footprints, the wall file, rays, dashes and turned boxes. The footprint and file
 * tests fill a map and read it back as a list through SetTiles. The ray trace keeps the tiles it
 * walked in one store shared by its callers, so the test that inspects the store relies on the
 * order of its walks and clears it at the end.
 */
#include <gmock/gmock.h>

#include "battle/map/blocking_point.h"
#include "battle/map/obb2d.h"
#include "battle/map/tile_map_file.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_ray_trace.h"
#include "battle/map/vex_tile_util.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tile = VexPointInt2;

// Lists the tiles row by row with x running fastest, and expected lists must follow that order.
// Any value but 0 counts as set.
std::vector<Tile> SetTiles(const VexTileMap& map) {
  std::vector<Tile> tiles;
  for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
    for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
      if (map[{x, y}] != 0) tiles.push_back({x, y});
    }
  }
  return tiles;
}

TEST(TileMap, EveryPositionGivesATileOnTheGrid) {
  // Tiles are 0.75 wide, x counts from -37.5 and y runs against z. For x = 37.49 the column is
  // 74.99 / 0.75 = 99.98, cut to 99; x = 37.5 would give 100 and is held at 99. Positions off the
  // grid go to the nearest edge, and one that is not a number goes to column 0.
  const struct {
    float x;
    float z;
    Tile tile;
  } cases[] = {
      {0, 0, {50, 50}},        {-0.01f, 0.01f, {49, 49}}, {-37.5f, 37.5f, {0, 0}},
      {-37.6f, 37.6f, {0, 0}}, {37.49f, 0, {99, 50}},     {37.5f, -37.5f, {99, 99}},
      {1e30f, 1e30f, {99, 0}}, {-kInfinity, 0, {0, 50}},  {std::nanf(""), 0, {0, 50}},
  };
  for (const auto& [x, z, tile] : cases) {
    EXPECT_EQ(VexTileMap::GetTileIndexByRealPos(x, z), tile) << x << ", " << z;
  }
  EXPECT_EQ(VexTileMap::GetCenterOfTile(0, 0), Vec3(-37.125f, 0, 37.125f));
  EXPECT_EQ(VexTileMap::GetCenterOfTile(99, 99), Vec3(37.125f, 0, -37.125f));
  for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
    for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
      // The fast form must give exactly the same floats, not merely close ones.
      ASSERT_EQ(VexTileMap::GetCenterOfTileFast(x, y), VexTileMap::GetCenterOfTile(x, y));
    }
  }
}

TEST(TileMap, FootprintsAreDiamondsCutAtTheEdge) {
  using Row = VexPointInt3;
  EXPECT_THAT(
      VexTileMap::GetLOSPlate(3).plate,
      ElementsAre(Row{0, 0, -2}, Row{-1, 1, -1}, Row{-2, 2, 0}, Row{-1, 1, 1}, Row{0, 0, 2}));
  VexTileMap map;
  // Size 0 marks nothing, so no tile near (9, 9) shows up below. Size 2 is a centre with its four
  // neighbours, and at the corner (0, 0) two of those fall off the grid, which leaves three tiles.
  VexTileUtil::SetTileValueByPlate(map, Tile{9, 9}, 0, true);
  VexTileUtil::SetTileValueByPlate(map, Tile{0, 0}, 2, true);
  EXPECT_THAT(SetTiles(map), ElementsAre(Tile{0, 0}, Tile{1, 0}, Tile{0, 1}));
}

TEST(TileMapFile, ReadsBackWhatItWrote) {
  VexTileMap written;
  // Two tiles whose columns and rows differ, so a mix-up of X and Y could not go unnoticed.
  written[{99, 0}] = written[{3, 98}] = 1;
  VexTileMap read;
  EXPECT_EQ(TileMapFile::Read(TileMapFile::Write(written, 1), read), std::nullopt);
  EXPECT_EQ(read.map, written.map);
}

TEST(TileMapFile, AFaultyFileIsNamedAndReadAsFarAsItGoes) {
  const auto file = [](const std::string& columns, const std::string& rows) {
    return "<Data><TileInfo X=\"" + columns + "\">" + rows + "</TileInfo></Data>";
  };
  std::string shortRow = TileMapFile::Write({}, 1);
  // The six skipped characters are the tag itself; the 100 digits after it become a single 1. The
  // reader must name the row and still set tile (0, 7).
  shortRow.replace(shortRow.find("<Row7>") + 6, 100, "1");
  const struct {
    std::string text;
    std::string problem;
    std::vector<Tile> walls;
  } cases[] = {
      {file("4", "<Row0>0100</Row0><Row1>0a001</Row1>"), "4 x 2", {{1, 0}, {1, 1}}},
      {file("1", "<Row0>0</Row0> <Row2>1</Row2> <Row1>1</Row1>"), "1 x 2", {{0, 1}}},
      {file("200", "<Row0>" + std::string(99, '0') + "111</Row0>"), "200 x 1", {{99, 0}}},
      {shortRow, "Row7", {{0, 7}}},
      {"<Data><TileInfo X=\"4\"><Row0>01", "at byte", {}},
      {"<Data/>", "TileInfo", {}},
  };
  // What could be read stays in the map beside the reported problem. In the first case the letter
  // in Row1 sets column 1, while the 1 in column 4 lies beyond the four declared columns. In the
  // third, columns 99 to 101 are set in the text and just 99 fits. Text that breaks off in
  // mid-element sets nothing.
  for (const auto& [text, problem, walls] : cases) {
    VexTileMap map;
    EXPECT_THAT(TileMapFile::Read(text, map).value_or(""), HasSubstr(problem));
    EXPECT_EQ(SetTiles(map), walls) << problem;
  }
}

TEST(TileRay, StepsSidewaysAndAlwaysEndsOnTheGoal) {
  std::vector<Tile> walked;
  const auto record = [&](Tile tile) { walked.push_back(tile); };
  // No step is diagonal: going 2 across and 2 down takes four steps, with x moving first.
  VexTileRayTrace::Walk({0, 0}, {2, 2}, record);
  EXPECT_THAT(walked, ElementsAre(Tile{0, 0}, Tile{1, 0}, Tile{1, 1}, Tile{2, 1}, Tile{2, 2}));

  for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
    for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
      VexTileRayTrace::Walk({99, 0}, {x, y}, record);
      // Just the last tile matters here, so what the first walk left in the list does no harm.
      ASSERT_EQ(walked.back(), (Tile{x, y}));
      walked.clear();
    }
  }
}

TEST(TileRay, KeepsTheTilesOfItsWalksUntilReset) {
  const VexTileMap open;
  const VexTileRayTrace::WalkedTiles& walked = VexTileRayTrace::Walked();
  VexTileRayTrace::RenewedRaytrace({5, 5}, {5, 0}, open);
  VexTileRayTrace::RenewedRaytrace({7, 3}, {8, 3}, open);
  // Each walk writes from index 0 without clearing. The first walk left six tiles, (5, 5) to (5,
  // 0); the second replaced the first two, and the last four are still the old ones.
  EXPECT_THAT(std::span(walked.s_TileList).first(6),
              ElementsAre(Tile{7, 3}, Tile{8, 3}, Tile{5, 3}, Tile{5, 2}, Tile{5, 1}, Tile{5, 0}));
  EXPECT_EQ(walked.s_xList[1], 8);
  EXPECT_EQ(walked.s_yList[5], 0);

  VexTileRayTrace::Reset();
  EXPECT_EQ(walked.s_xList[1], 0);
  EXPECT_EQ(walked.s_TileList[5], VexPointInt2::kInvalid);
}

TEST(TileRay, WallsAndStructuresStopADashButUnitsDoNot) {
  // The dash and tile checks below are not handed this manager, so it has to stay alive until they
  // are done.
  const auto layers = std::make_unique<VexTileMapManager>();
  const auto at = [](int x) { return VexTileMap::GetCenterOfTile(x, 50); };
  (*layers->GetTileMapByLayer(VexTileMapManager::kLayerUnit))[{52, 50}] = 1;
  (*layers->GetTileMapByLayer(VexTileMapManager::kLayerStructure))[{55, 50}] = 1;
  (*layers->GetTileMapByLayer(VexTileMapManager::kLayerTerrainWall))[{58, 50}] = 1;

  const struct {
    int from;
    int to;
    bool blocked;
    int stop;
  } cases[] = {{50, 54, false, 54}, {50, 60, true, 54}, {60, 50, true, 59}, {55, 50, true, 55}};
  // A dash ends on the last free tile before the obstacle: from 50 the structure at 55 stops it at
  // 54, and from 60 the wall at 58 stops it at 59. The unit at 52 is passed. A dash that begins
  // inside a structure stays where it is.
  for (const auto& [from, to, blocked, stop] : cases) {
    Vec3 result;
    EXPECT_EQ(VexUtility::CalcBlockingPoint(at(from), at(to), result), blocked)
        << from << "-" << to;
    EXPECT_EQ(result, at(stop)) << from << "-" << to;
  }
  EXPECT_TRUE(VexTileUtil::IsMovableTile(at(52)));
  EXPECT_FALSE(VexTileUtil::IsMovableTile(at(55)));
}

TEST(OBB2D, TheWidthRunsAlongTheAngle) {
  const Vec2 center(1, 1);
  // At 45 degrees (3, 3) lies 2.83 along the width, within its half of 3. The point (3, -1) lies
  // as far across it, where half the height is 0.5.
  EXPECT_TRUE(OBB2D::PointInBox(center, 6, 1, kPi / 4, {3, 3}));
  EXPECT_FALSE(OBB2D::PointInBox(center, 6, 1, kPi / 4, {3, -1}));
  // Half the width is 2 and the point is exactly 2 away, so the edge itself is outside. For a
  // circle touching counts: its centre is 1 beyond the edge and its radius is 1.
  EXPECT_FALSE(OBB2D::PointInBox(center, 4, 2, 0, {3, 1}));
  EXPECT_TRUE(OBB2D::CircleInBox(center, 4, 2, 0, {4, 1}, 1));
  // Off a corner, the gaps along both sides add up.
  EXPECT_FALSE(OBB2D::CircleInBox(center, 4, 2, 0, {3.8f, 2.8f}, 1));
}

}  // namespace
}  // namespace kv
