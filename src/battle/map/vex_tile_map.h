// The 100 x 100 grid of tiles over the battle ground: its geometry, footprints and cells.
#pragma once

#include <array>
#include <vector>

#include "battle/map/vex_point_int.h"
#include "engine/core/math.h"

namespace kv {

// What all grids share, whatever their cells hold. The grid is centred on the origin, with row 0
// at the north (+z) edge. Heights are ignored.
class VexTileGeometry {
 public:
  static constexpr float kSingleTileSize = 0.75f;
  static constexpr float kHalfTileSize = kSingleTileSize / 2;
  static constexpr int kTileColumnCount = 100;
  static constexpr int kTileRowCount = 100;
  static constexpr float kAllColumnLength = kTileColumnCount * kSingleTileSize;
  static constexpr float kAllRowLength = kTileRowCount * kSingleTileSize;
  static constexpr float kWestEdge = -kAllColumnLength / 2;
  static constexpr float kNorthEdge = kAllRowLength / 2;
  // Names for cell values.
  static constexpr int kUnoccupied = 0;
  static constexpr int kOccupied = 1;
  static constexpr int kBlocked = 2;
  // The largest radius of a footprint, in tiles.
  static constexpr int kTotalLOSPlateCount = 40;

  // A footprint. Each row spans the column offsets x to y, inclusive, at row offset z.
  struct LOSPlate {
    int size = 0;  // the radius in tiles
    std::vector<VexPointInt3> plate;
  };

  static constexpr bool Contains(VexPointInt2 tile) {
    return tile.x >= 0 && tile.x < kTileColumnCount && tile.y >= 0 && tile.y < kTileRowCount;
  }

  // A position off the grid, or one that is not a number, gives an edge tile and a warning.
  static VexPointInt2 GetTileIndexByRealPos(float x, float z) {
    return {ToIndex((x - kWestEdge) / kSingleTileSize, kTileColumnCount, 'X', x),
            ToIndex((z - kNorthEdge) / -kSingleTileSize, kTileRowCount, 'Y', z)};
  }
  static VexPointInt2 GetTileIndexByRealPos(const Vec3& position) {
    return GetTileIndexByRealPos(position.x, position.z);
  }

  static Vec3 GetCenterOfTile(int x, int y) {
    return {kWestEdge + kSingleTileSize * static_cast<float>(x) + kHalfTileSize, 0,
            kNorthEdge - kSingleTileSize * static_cast<float>(y) - kHalfTileSize};
  }
  // The same from a table, which is made on first use. The tile must lie on the grid.
  static const Vec3& GetCenterOfTileFast(int x, int y) {
    if (!isCenterTableMade) PrecalculateCenterPos();
    return centerPosLookUpTable[x][y];
  }
  // Through the table when the tile lies on the grid.
  static Vec3 GetCenterOfTile(VexPointInt2 tile) {
    return Contains(tile) ? GetCenterOfTileFast(tile.x, tile.y) : GetCenterOfTile(tile.x, tile.y);
  }
  // Snaps a position to the centre of its tile.
  static Vec3 GetCenterOfTile(const Vec3& position) {
    return GetCenterOfTile(GetTileIndexByRealPos(position));
  }

  // The corners of a tile; "up" is -z.
  static Vec3 GetCenterOfLeftUpPos(VexPointInt2 tile) { return Corner(tile, -1, -1); }
  static Vec3 GetCenterOfRightUpPos(VexPointInt2 tile) { return Corner(tile, 1, -1); }
  static Vec3 GetCenterOfLeftDownPos(VexPointInt2 tile) { return Corner(tile, -1, 1); }
  static Vec3 GetCenterOfRightDownPos(VexPointInt2 tile) { return Corner(tile, 1, 1); }
  // Where grid lines x and y cross; both run from 0 to 100.
  static Vec3 GetPointOfIndex(int x, int y);

  // Fills the table of centres.
  static void PrecalculateCenterPos() {
    for (int x = 0; x < kTileColumnCount; ++x) {
      for (int y = 0; y < kTileRowCount; ++y) centerPosLookUpTable[x][y] = GetCenterOfTile(x, y);
    }
    isCenterTableMade = true;
  }

  // Range checks that log what they refuse.
  static bool ValidTile_X(int index);
  static bool ValidTile_Y(int index);
  static bool ValidTileCoord_X(float x);
  static bool ValidTileCoord_Y(float z);

  // The diamond of radius size - 1: 1, 5, 13 ... tiles. The size is clamped to 1..41.
  static const LOSPlate& GetLOSPlate(int size);
  // The plates of radius 0 to `largestRadius`, as diamonds and as discs.
  static std::vector<LOSPlate> CreateLOSPlateVersionTwo(int largestRadius = kTotalLOSPlateCount);
  static std::vector<LOSPlate> CreateLOSPlate(int largestRadius = kTotalLOSPlateCount);

  // Calls `visit` with each tile of the plate round `center` that lies on the grid, row by row.
  template <typename Visit>
  static void ForEachTileOfPlate(const LOSPlate& plate, VexPointInt2 center, Visit visit) {
    for (const VexPointInt3& row : plate.plate) {
      for (int offset = row.x; offset <= row.y; ++offset) {
        const VexPointInt2 tile = center + VexPointInt2{offset, row.z};
        if (Contains(tile)) visit(tile);
      }
    }
  }

  // The tiles of the diamond of that level round a point, on the grid or not, and their number.
  static std::vector<VexPointInt2> GetTileIndicesBasedOnSpot(VexPointInt2 point, int level);
  static int GetTileCountInLevel(int level);

 private:
  // Indexed [column][row]. The path follower reads it for every point of every path.
  static inline std::array<std::array<Vec3, kTileRowCount>, kTileColumnCount> centerPosLookUpTable;
  static inline bool isCenterTableMade = false;

  // Compares as floats first: casting a huge value or NaN would be undefined.
  static int ToIndex(float tiles, int count, char axis, float coordinate) {
    if (tiles > -1 && tiles < static_cast<float>(count)) return static_cast<int>(tiles);
    return ClampIndex(tiles, count, axis, coordinate);
  }
  static int ClampIndex(float tiles, int count, char axis, float coordinate);
  static Vec3 Corner(VexPointInt2 tile, float xSign, float zSign) {
    return GetCenterOfTile(tile) + Vec3(xSign, 0, zSign) * kHalfTileSize;
  }
};

template <typename Cell>
class BasicTileMap : public VexTileGeometry {
 public:
  // The tile must lie on the grid.
  Cell& operator[](VexPointInt2 tile) { return map[tile.x][tile.y]; }
  const Cell& operator[](VexPointInt2 tile) const { return map[tile.x][tile.y]; }

  // Indexed [column][row].
  std::array<std::array<Cell, kTileRowCount>, kTileColumnCount> map{};
};

// A grid of counts. A cell is set when it is above 0; a lifted footprint makes it negative.
using VexTileMap = BasicTileMap<int>;

}  // namespace kv
