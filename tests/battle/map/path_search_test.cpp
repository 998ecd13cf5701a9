/*
 * Checks the tile path search on small hand-built walls, then on random ones. Wall() marks tiles
 * in the terrain layer, and Find() runs the search and turns its result round to begin at the
 * start. A goal that can't be reached still gives a path, which ends at the nearest tile reached.
 * The cost functions are tested apart from any map.
 */
#include <gmock/gmock.h>

#include <random>

#include "battle/map/vex_a_star.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_ray_trace.h"

namespace kv {
namespace {

using testing::ElementsAre;
using Tile = VexPointInt2;

class PathSearchTest : public testing::Test {
 protected:
  // Both corners are included. first must not exceed last on either axis, or nothing is marked.
  void Wall(Tile first, Tile last) {
    for (int x = first.x; x <= last.x; ++x) {
      for (int y = first.y; y <= last.y; ++y) walls[{x, y}] = 1;
    }
  }
  // Start first.
  static std::vector<Tile> Find(Tile start, Tile end,
                                int layerMask = VexTileMapManager::kLayerTerrainWall) {
    // The search gives the end first, hence the reversed copy.
    const auto path = VexAStar::AStarSearchLayer(start, end, layerMask);
    return {path.rbegin(), path.rend()};
  }

  // Declared before walls, which refers into it; members are built in this order.
  VexTileMapManager layers;
  VexTileMap& walls = *layers.GetTileMapByLayer(VexTileMapManager::kLayerTerrainWall);
};

TEST_F(PathSearchTest, OpenGroundGivesTheTwoEnds) {
  EXPECT_THAT(Find({20, 20}, {20, 20}), ElementsAre(Tile{20, 20}, Tile{20, 20}));
  EXPECT_THAT(Find({20, 20}, {60, 33}), ElementsAre(Tile{20, 20}, Tile{60, 33}));
  EXPECT_TRUE(Find({-1, 20}, {20, 20}).empty());

  // Cuts the map between start and goal, so two points come back only if the other layer's search
  // ignores terrain walls.
  Wall({30, 0}, {30, 99});
  EXPECT_EQ(Find({20, 20}, {40, 20}, VexTileMapManager::kLayerReserved).size(), 2u);
}

TEST_F(PathSearchTest, KeepsThePointsBesideAWallAndBreaksTiesNorthward) {
  Wall({23, 19}, {23, 21});
  // The wall is centred on row 20, so passing by row 18 or row 22 costs the same; the smaller y
  // wins.
  EXPECT_THAT(Find({20, 20}, {26, 20}),
              ElementsAre(Tile{20, 20}, Tile{22, 19}, Tile{23, 18}, Tile{24, 19}, Tile{26, 20}));
}

TEST_F(PathSearchTest, NeverSqueezesBetweenTwoCorners) {
  // These tiles touch at their corners only. The step from (29,30) to (30,31) would pass between
  // (29,31) and (30,30), both walls.
  for (int step = 0; step <= 60; ++step) walls[{step, 60 - step}] = 1;
  const Tile reached = Find({29, 30}, {30, 31}).back();
  EXPECT_LT(reached.x + reached.y, 60);
}

TEST_F(PathSearchTest, GivesUpAtTheNearestTileOnceTheBudgetIsSpent) {
  // There is a way round, but too long a one for a goal so near.
  Wall({50, 20}, {51, 80});
  // The goal is 6 tiles off, but the wall ends 30 rows away on either side. The path stops at x
  // 49, against the wall.
  EXPECT_THAT(Find({47, 50}, {53, 50}), ElementsAre(Tile{47, 50}, Tile{48, 50}, Tile{49, 50}));
}

TEST(PathCosts, OnlyTheSearchsOwnCostsWeighTheEstimate) {
  // From parent to node is 3 by 4, a distance of 5, and from node to goal is 4. The Euclidean pair
  // expects 6 for that, a weight of 1.5, while the other two keep 4. By parent, the parent's 2 is
  // added: 2 + 1.414 or 2 + 5.
  VexHeapStack::SingleNode parent{.costFromStart = 2, .curX = 10, .curY = 10};
  VexHeapStack::SingleNode node{.curX = 13, .curY = 14};
  const struct {
    void (*calculate)(VexHeapStack::SingleNode& parent, VexHeapStack::SingleNode& node);
    float costFromStart;
    float costToEnd;
  } cases[] = {
      {[](auto&, auto& node) {
         VexAStar::CalculateTotalCost_Euclidean({0, 0}, {13, 18}, node);
       },
       0, 6},
      {[](auto& parent, auto& node) {
         VexAStar::CalculateTotalCost_EuclideanByParent(parent, {13, 18}, node, 1.414f);
       },
       3.414f, 6},
      {[](auto&, auto& node) {
         VexAStar::CalculateTotalCost({10, 10}, {13, 18}, node);
       },
       5, 4},
      {[](auto& parent, auto& node) {
         VexAStar::CalculateTotalCostByParent(parent, {13, 18}, node);
       },
       7, 4},
  };
  for (const auto& [calculate, costFromStart, costToEnd] : cases) {
    calculate(parent, node);
    EXPECT_FLOAT_EQ(node.costFromStart, costFromStart);
    EXPECT_FLOAT_EQ(node.costToEnd, costToEnd);
    EXPECT_FLOAT_EQ(node.totalCost, costFromStart + costToEnd);
  }
}

TEST_F(PathSearchTest, AmongRandomWallsEveryLegIsClearAndNoSearchAffectsAnother) {
  // A fixed seed and plain remainders give the same walls and searches on each run.
  std::mt19937 random(7);
  const auto anyTile = [&] { return Tile{int(random() % 40) + 30, int(random() % 40) + 30}; };
  for (int count = 0; count < 45; ++count) {
    const Tile corner = anyTile();
    Wall(corner, corner + Tile{int(random() % 6), int(random() % 6)});
  }

  for (int count = 0; count < 3000; ++count) {
    const Tile start = anyTile();
    const Tile end = anyTile();
    // A start inside a wall is skipped; an end inside one is kept, as the search then stops short
    // of it.
    if (walls[start] > 0) continue;
    const std::vector<Tile> path = Find(start, end);
    ASSERT_EQ(path.front(), start);
    for (size_t index = 1; index < path.size(); ++index) {
      const Tile leg = path[index] - path[index - 1];
      // Neighbouring tiles need no ray; longer legs must have a clear line.
      if (std::abs(leg.x) <= 1 && std::abs(leg.y) <= 1) continue;
      ASSERT_FALSE(VexTileRayTrace::RenewedRaytrace(path[index - 1], path[index], walls).blocked);
    }
    // From where a spent search stopped, its leftovers would show.
    ASSERT_EQ(Find(path.back(), start).front(), path.back());
    // Another search ran in between, so any state it left behind would show as a different path.
    ASSERT_EQ(Find(start, end), path);
  }
}

}  // namespace
}  // namespace kv
