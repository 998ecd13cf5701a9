/*
 * Adds to and subtracts from the map layer for the unit's kind, so a stamp has to be undone by an
 * equal removal on the same tile. The tile is therefore remembered at stamping instead of being
 * worked out again from a position that may have changed since. The temporary lift runs beside
 * this and leaves the mark flag alone.
 */
#include "battle/world/vex_component_self_tile_updator.h"

#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_util.h"
#include "battle/world/unit_entity.h"

namespace kv {
namespace {

// A lift this deep frees the unit's own cells even where other footprints overlap them.
constexpr int kLiftDepth = 10;

}  // namespace

void VexComponent_SelfTileUpdator::UpdateStep(float /*deltaTime*/) {
  if (!isMarkAsBlockOn) return;
  if (VexTileMap::GetTileIndexByRealPos(unitEntity->Position()) == currentBelongingTile) return;
  // The removal has to come first: it uses the remembered old tile, while the stamp after it reads
  // the new position.
  SetMarkAsWall(false);
  SetMarkAsWall(true);
}

void VexComponent_SelfTileUpdator::SetMarkAsWall(bool value) {
  if (value == isMarkAsBlockOn) return;
  isMarkAsBlockOn = value;
  if (value) {
    currentBelongingTile = VexTileMap::GetTileIndexByRealPos(unitEntity->Position());
    AddToFootprint(currentBelongingTile, 1);
  } else {
    AddToFootprint(std::exchange(currentBelongingTile, VexPointInt2::kInvalid), -1);
  }
}

void VexComponent_SelfTileUpdator::SetMarkAsWallTemporary(bool value) {
  const int depth = unitEntity->size == 1 ? 1 : kLiftDepth;
  // The lift records its tile, so the restore adds the same depth back there even if the mark has
  // moved in between.
  if (!value) tempPosition = currentBelongingTile;
  AddToFootprint(tempPosition, value ? depth : -depth);
}

Vec3 VexComponent_SelfTileUpdator::CurrentBelongingTilePos() const {
  return isMarkAsBlockOn ? VexTileMap::GetCenterOfTile(currentBelongingTile) : kZero;
}

VexTileMap* VexComponent_SelfTileUpdator::GetMyTypeOfTileMap() const {
  VexTileMapManager* layers = VexTileMapManager::Singleton();
  if (!layers) return nullptr;
  return layers->GetTileMapByLayer(unitEntity->IsStructure() ? VexTileMapManager::kLayerStructure
                                                             : VexTileMapManager::kLayerUnit);
}

void VexComponent_SelfTileUpdator::AddToFootprint(VexPointInt2 tile, int amount) {
  if (VexTileMap* layer = GetMyTypeOfTileMap()) {
    VexTileUtil::SetTileValueByPlate(*layer, tile, ToInt(unitEntity->size), amount);
  }
}

}  // namespace kv
