// The two costly questions of a battle, on the shipped map: the way somewhere, and who sees what.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "allocations.h"
#include "battle/map/vex_a_star.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_util.h"
#include "battle/support/battle.h"
#include "battle/world/fog/fog_system.h"

namespace kv {
namespace {

constexpr int kWalls = VexTileMapManager::kLayerTerrainWall;

VexPointInt2 AnyFreeTile(std::mt19937& random) {
  while (true) {
    const VexPointInt2 tile{static_cast<int>(random() % VexTileMap::kTileColumnCount),
                            static_cast<int>(random() % VexTileMap::kTileRowCount)};
    if (!VexTileUtil::IsLayerValuePositive(kWalls, tile)) return tile;
  }
}

// Aim: under 50 µs at the median, and no allocation.
void PathSearch(benchmark::State& state) {
  constexpr int kFarthestTiles = 25;
  constexpr size_t kTripCount = 4096;
  Battle battle;
  battle.StartEmpty();
  std::mt19937 random(1);
  std::vector<std::pair<VexPointInt2, VexPointInt2>> trips;
  while (trips.size() < kTripCount) {
    const VexPointInt2 from = AnyFreeTile(random);
    const VexPointInt2 to = AnyFreeTile(random);
    if (std::hypot(to.x - from.x, to.y - from.y) <= kFarthestTiles) trips.emplace_back(from, to);
  }
  VexAStar::AStarSearchLayer(trips[0].first, trips[0].second, kWalls);

  std::vector<double> microseconds(kTripCount);
  size_t count = 0;
  const size_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    const size_t trip = count++ % kTripCount;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        VexAStar::AStarSearchLayer(trips[trip].first, trips[trip].second, kWalls));
    microseconds[trip] =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  const size_t allocations = AllocationCount() - allocationsBefore;

  microseconds.resize(std::min(count, kTripCount));
  std::ranges::sort(microseconds);
  state.counters["median_us"] = microseconds[microseconds.size() / 2];
  state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(PathSearch)->Unit(benchmark::kMicrosecond);

// Both sides' visibility. With no window, as here, the shown side's blur is left out; a window's
// adds about 20 µs. Aim: under 200 µs.
void FogUpdateWith80Units(benchmark::State& state) {
  constexpr int kMinionsPerSide = 31;  // With five heroes and four structures, 40.
  constexpr int kBlueFootman = 1002;
  constexpr int kRedFootman = 2002;
  Battle battle;
  battle.StartMatch();
  std::mt19937 random(1);
  const auto anywhere = [&] { return VexTileMap::GetCenterOfTile(AnyFreeTile(random)); };
  for (const Team force : kPlayingTeams) {
    for (UnitEntity* hero : Battle::Side(force).heroList) hero->SetPosition(anywhere());
    for (int count = 0; count < kMinionsPerSide; ++count) {
      battle.PlaceUnit(force == Team::Blue ? kBlueFootman : kRedFootman, force, anywhere());
    }
  }
  battle.Step();

  for (auto _ : state) FogSystem::Instance()->UpdateBuffers();
}
BENCHMARK(FogUpdateWith80Units)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
