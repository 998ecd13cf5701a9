// Keeps a standing unit's footprint on the tile map, so that others walk round it.
#pragma once

#include "battle/map/vex_tile_map.h"
#include "battle/world/vex_component_base.h"

namespace kv {

class VexComponent_SelfTileUpdator final : public VexComponentBase {
 public:
  void SetType() override { type = Type::TileUpdator; }
  // Moves the footprint after a unit that was pushed to another tile.
  void UpdateStep(float deltaTime) override;

  // Stamps the footprint or takes it off; asking twice counts once.
  void SetMarkAsWall(bool value);
  // False lifts the footprint for a path search, true puts it back.
  void SetMarkAsWallTemporary(bool value);

  bool IsMarkAsBlockOn() const { return isMarkAsBlockOn; }
  // (0, 0) and the origin while nothing is stamped.
  VexPointInt2 GetCurrentTile() const { return currentBelongingTile; }
  Vec3 CurrentBelongingTilePos() const;
  // The structure layer or the unit layer; null outside a battle.
  VexTileMap* GetMyTypeOfTileMap() const;

 private:
  void AddToFootprint(VexPointInt2 tile, int amount);

  bool isMarkAsBlockOn = false;
  VexPointInt2 currentBelongingTile;
  VexPointInt2 tempPosition;  // Where the last lift was made.
};

}  // namespace kv
