// Tests and stamps on the tile layers of the running battle.
#pragma once

#include "battle/map/vex_tile_map.h"

namespace kv::VexTileUtil {

// These three skip a tile that is off the grid.
void AddValueToTile(VexTileMap& map, VexPointInt2 tile, int value);
void IncrementPersonCountOnTile(VexTileMap& map, VexPointInt2 tile);
void DecrementPersonCountOnTile(VexTileMap& map, VexPointInt2 tile);

// Whether any layer of the mask is set at the tile. The first ignores the temporary layer, the
// second the reserved one. Off the grid, and outside a battle, nothing is set.
bool GetTileValue(int layerMask, VexPointInt2 tile);
bool IsLayerValuePositive(int layerMask, VexPointInt2 tile);

// True for a set cell and for a tile off the grid.
bool IsTileBlockedAtIndex(const VexTileMap& map, VexPointInt2 tile);
bool IsTileVisible(const VexTileMap& map, VexPointInt2 tile);

// Whether a unit may stand there: no wall and no structure. Other units do not matter.
bool IsMovableTile(const Vec3& position);

// Adds `amount` to each cell of the footprint of that size round the tile; size 0 has no cells.
void SetTileValueByPlate(VexTileMap& map, VexPointInt2 tile, int size, int amount);
// Stamps the footprint, or takes it off.
void SetTileValueByPlate(VexTileMap& map, VexPointInt2 tile, int size, bool stamp);
void SetTileValueByPlate(VexTileMap& map, const Vec3& position, int size, bool stamp);

}  // namespace kv::VexTileUtil
