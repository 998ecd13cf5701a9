/*
 * Converts between positions, tiles and grid lines, checks their ranges and builds the footprints.
 * Input out of range is refused or clamped the same way whether or not the debug option is on; the
 * option only decides whether it is logged. CreatePlates makes both footprint shapes from a test
 * passed in, and GetLOSPlate serves the diamonds from a list built on first use.
 */
#include "battle/map/vex_tile_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

template <typename IsInside>
std::vector<VexTileGeometry::LOSPlate> CreatePlates(int largestRadius, IsInside isInside) {
  std::vector<VexTileGeometry::LOSPlate> plates(largestRadius + 1);
  for (int radius = 0; radius <= largestRadius; ++radius) {
    plates[radius].size = radius;
    for (int row = -radius; row <= radius; ++row) {
      // Shrinks from the full radius until the test passes. Both shapes accept column 0 in each of
      // these rows, so the loop ends.
      int reach = radius;
      while (!isInside(reach, row, radius)) --reach;
      plates[radius].plate.push_back({-reach, reach, row});
    }
  }
  return plates;
}

bool ValidTile(int index, int count, char axis) {
  if (index >= 0 && index < count) return true;
  if (!BuildOptionDefine::useDebugLog) return false;
  if (index < 0) {
    Log::Error("타일 {} = {}는 맵 최소 타일 0 보다 작다.", axis, index);
  } else {
    Log::Error("타일 {} = {}는 맵 최대 타일 {} 보다 크다.", axis, index, count);
  }
  return false;
}

bool ValidCoordinate(float coordinate, float length, char axis) {
  const float edge = length / 2;
  // Both edges, -37.5 and 37.5, pass; a value that is not a number fails the comparison and is
  // refused.
  if (std::abs(coordinate) <= edge) return true;
  if (!BuildOptionDefine::useDebugLog) return false;
  if (coordinate < -edge) {
    Log::Error("좌표 {} = {}는 맵 최소 좌표 {} 보다 작다.", axis, coordinate, -edge);
  } else {
    Log::Error("좌표 {} = {}는 맵 최대 좌표 {} 보다 크다.", axis, coordinate, edge);
  }
  return false;
}

int ClampGridLine(int line, int count, char axis) {
  if (line >= 0 && line <= count) return line;
  if (BuildOptionDefine::useDebugLog) Log::Error("Index {} out of bound", axis);
  return line < 0 ? 0 : count - 1;
}

}  // namespace

int VexTileGeometry::ClampIndex(float tiles, int count, char axis, float coordinate) {
  if (BuildOptionDefine::useDebugLog) {
    Log::Warning("Index {} out of bound : {}, Real Coord : {}", axis, std::trunc(tiles),
                 coordinate);
  }
  // A value that is not a number fails the test and gives 0. For x = 40 the tile value is about
  // 103.3, which gives 99.
  return tiles > 0 ? count - 1 : 0;
}

Vec3 VexTileGeometry::GetPointOfIndex(int x, int y) {
  const auto column = static_cast<float>(ClampGridLine(x, kTileColumnCount, 'X'));
  const auto row = static_cast<float>(ClampGridLine(y, kTileRowCount, 'Y'));
  return {kWestEdge + kSingleTileSize * column, 0, kNorthEdge - kSingleTileSize * row};
}

bool VexTileGeometry::ValidTile_X(int index) { return ValidTile(index, kTileColumnCount, 'X'); }

bool VexTileGeometry::ValidTile_Y(int index) { return ValidTile(index, kTileRowCount, 'Y'); }

bool VexTileGeometry::ValidTileCoord_X(float x) {
  return ValidCoordinate(x, kAllColumnLength, 'X');
}

bool VexTileGeometry::ValidTileCoord_Y(float z) { return ValidCoordinate(z, kAllRowLength, 'Y'); }

const VexTileGeometry::LOSPlate& VexTileGeometry::GetLOSPlate(int size) {
  static const std::vector<LOSPlate> losPlates = CreateLOSPlateVersionTwo();
  // Size 3 gives index 2, the plate of radius 2.
  return losPlates[std::clamp(size, 1, kTotalLOSPlateCount + 1) - 1];
}

std::vector<VexTileGeometry::LOSPlate> VexTileGeometry::CreateLOSPlateVersionTwo(
    int largestRadius) {
  return CreatePlates(largestRadius,
                      [](int x, int y, int radius) { return x + std::abs(y) <= radius; });
}

// At radius 3, row 2 reaches 2 columns here but only 1 in the diamond.
std::vector<VexTileGeometry::LOSPlate> VexTileGeometry::CreateLOSPlate(int largestRadius) {
  return CreatePlates(largestRadius,
                      [](int x, int y, int radius) { return x * x + y * y <= radius * radius; });
}

std::vector<VexPointInt2> VexTileGeometry::GetTileIndicesBasedOnSpot(VexPointInt2 point,
                                                                     int level) {
  std::vector<VexPointInt2> tiles;
  // A level below 1 gives a negative radius, so no row is visited and the list stays empty.
  const int radius = level - 1;
  for (int row = -radius; row <= radius; ++row) {
    const int reach = radius - std::abs(row);
    for (int column = -reach; column <= reach; ++column) {
      tiles.push_back(point + VexPointInt2{column, row});
    }
  }
  return tiles;
}

int VexTileGeometry::GetTileCountInLevel(int level) {
  // Level 3 gives 1 + 2 * 3 * 2 = 13, the sum of its rows 1 + 3 + 5 + 3 + 1.
  return level < 1 ? 0 : 1 + 2 * level * (level - 1);
}

}  // namespace kv
