/*
 * Answers questions about tiles and writes counts into tile grids. The layer tests end in IsSet,
 * which asks the singleton layer manager, while the other functions work on a grid that the caller
 * passes in. The plate overloads feed each other: a world position becomes a tile, the stamp flag
 * becomes 1 or -1, and that amount is added to each covered cell.
 */
#include "battle/map/vex_tile_util.h"

#include "battle/map/vex_tile_map_manager.h"

namespace kv::VexTileUtil {
namespace {

bool IsSet(int layerMask, VexPointInt2 tile) {
  const VexTileMapManager* layers = VexTileMapManager::Singleton();
  return layers && VexTileMap::Contains(tile) && layers->IsSet(layerMask, tile);
}

}  // namespace

void AddValueToTile(VexTileMap& map, VexPointInt2 tile, int value) {
  if (VexTileMap::Contains(tile)) map[tile] += value;
}

void IncrementPersonCountOnTile(VexTileMap& map, VexPointInt2 tile) {
  AddValueToTile(map, tile, 1);
}

void DecrementPersonCountOnTile(VexTileMap& map, VexPointInt2 tile) {
  AddValueToTile(map, tile, -1);
}

bool GetTileValue(int layerMask, VexPointInt2 tile) {
  return IsSet(layerMask & ~VexTileMapManager::kLayerTempMap, tile);
}

bool IsLayerValuePositive(int layerMask, VexPointInt2 tile) {
  return IsSet(layerMask & ~VexTileMapManager::kLayerReserved, tile);
}

bool IsTileBlockedAtIndex(const VexTileMap& map, VexPointInt2 tile) {
  // The range tests come first, so that the grid is not read at a tile outside it.
  return !VexTileMap::ValidTile_X(tile.x) || !VexTileMap::ValidTile_Y(tile.y) || map[tile] > 0;
}

bool IsTileVisible(const VexTileMap& map, VexPointInt2 tile) {
  return IsTileBlockedAtIndex(map, tile);
}

bool IsMovableTile(const Vec3& position) {
  return !IsSet(VexTileMapManager::kSolidLayers, VexTileMap::GetTileIndexByRealPos(position));
}

void SetTileValueByPlate(VexTileMap& map, VexPointInt2 tile, int size, int amount) {
  if (size <= 0) return;
  VexTileMap::ForEachTileOfPlate(VexTileMap::GetLOSPlate(size), tile,
                                 [&](VexPointInt2 covered) { map[covered] += amount; });
}

void SetTileValueByPlate(VexTileMap& map, VexPointInt2 tile, int size, bool stamp) {
  // Cells hold sums, so footprints may overlap: two stamps on a cell at 0 make 2, and taking one
  // off leaves 1, which still blocks.
  SetTileValueByPlate(map, tile, size, stamp ? 1 : -1);
}

void SetTileValueByPlate(VexTileMap& map, const Vec3& position, int size, bool stamp) {
  SetTileValueByPlate(map, VexTileMap::GetTileIndexByRealPos(position), size, stamp);
}

}  // namespace kv::VexTileUtil
