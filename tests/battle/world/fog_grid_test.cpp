#include "battle/world/fog/fog_grid.h"

#include <gtest/gtest.h>

#include <random>

namespace kv {
namespace {

constexpr int kSide = 64;

// A cell is one unit wide, and cell (0, 0) is at the origin.
class FogGridTest : public testing::Test {
 protected:
  FogGrid::Layer Reveal(Revealer::LOSChecks los, Vec3 position, float outer, float inner = 1) {
    Revealer revealer;
    revealer.los = los;
    revealer.pos = position;
    revealer.inner = inner;
    revealer.outer = outer;
    FogGrid::Layer layer = grid.MakeLayer();
    grid.Reveal(revealer, layer);
    return layer;
  }
  bool Sees(const FogGrid::Layer& layer, int x, int y) { return layer[grid.IndexOf({x, y})] != 0; }

  FogGrid grid{kZero, kSide, kSide};
};

TEST_F(FogGridTest, SightReachesAnObstacleButNotWhatIsBehindIt) {
  grid.SetHeight({23, 20}, 1);
  const FogGrid::Layer sight = Reveal(Revealer::LOSChecks::Fast, {20, 0, 20}, 8);
  EXPECT_TRUE(Sees(sight, 23, 20));
  EXPECT_FALSE(Sees(sight, 24, 20));
  EXPECT_TRUE(Sees(sight, 13, 20));
  EXPECT_FALSE(Sees(sight, 12, 20));

  EXPECT_TRUE(Sees(Reveal(Revealer::LOSChecks::None, {20, 0, 20}, 8), 24, 20));
  EXPECT_TRUE(Sees(Reveal(Revealer::LOSChecks::EveryUpdate, {20, 0, 20}, 8, 3), 22, 20));
  EXPECT_EQ(grid.CellAt({2.5f, 0, 3.5f}), FogGrid::Cell(2, 4));
}

// The cached kind walks every line, so it checks the stencil that the fast kind uses: first on a
// nearly open grid, where most eyes have no obstacle near them, then with obstacles added after
// those reveals.
TEST_F(FogGridTest, TheStencilRevealsExactlyWhatWalkingEachLineDoes) {
  std::mt19937 random(3);
  std::vector<Vec3> places = {{std::nanf(""), 0, 5}, {1e30f, 0, -1e30f}};
  for (int count = 0; count < 200; ++count) {
    places.emplace_back(float(random() % 800) / 10 - 8, 0, float(random() % 800) / 10 - 8);
  }
  for (const int obstacles : {3, 200}) {
    for (int count = 0; count < obstacles; ++count) {
      grid.SetHeight({int(random() % kSide), int(random() % kSide)}, 9);
    }
    for (const Vec3 place : places) {
      for (const auto& [outer, inner] : {std::pair(6.67f, 1.0f), {17.33f, 1.0f}, {9.0f, 3.0f}}) {
        ASSERT_EQ(Reveal(Revealer::LOSChecks::Fast, place, outer, inner),
                  Reveal(Revealer::LOSChecks::OnlyOnce, place, outer, inner))
            << obstacles << " obstacles, " << place.x << ", " << place.z;
      }
    }
  }
}

TEST_F(FogGridTest, TheBlurAveragesNineCellsAndRepeatsTheEdge) {
  FogGrid::Layer sharp = grid.MakeLayer();
  for (const FogGrid::Cell cell :
       {FogGrid::Cell(0, 0), {9, 9}, {10, 9}, {11, 9}, {9, 10}, {9, 11}}) {
    sharp[grid.IndexOf(cell)] = FogGrid::kRevealed;
  }
  FogGrid::Layer blurred = grid.MakeLayer();
  grid.Blur(sharp, blurred);
  EXPECT_EQ(blurred[grid.IndexOf({0, 0})], 113);
  EXPECT_EQ(blurred[grid.IndexOf({10, 10})], 141);
}

}  // namespace
}  // namespace kv
