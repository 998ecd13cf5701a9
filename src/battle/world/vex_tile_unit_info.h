// A register of which units stand on which tiles, for finding those near a point.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "battle/map/vex_tile_map.h"
#include "battle/world/team.h"

namespace kv {

class UnitEntity;

// The ids of the units on one tile, by side.
class VexTileUnitInfo {
 public:
  void AddUnit(Team forceCode, int unitInstanceID);
  void RemoveUnit(Team forceCode, int unitInstanceID);
  // Null for a value that is no side.
  const std::set<int>* GetListOfForceUnit(Team forceCode) const;

 private:
  std::array<std::set<int>, kTeamCount> hashSetOfUnitData;
};

using VexTileUnitMap = BasicTileMap<VexTileUnitInfo>;

namespace VexTileUtil {

// Enters the unit on every tile of a footprint of that size, or strikes it off.
void SetUnitInstanceInsideTile(VexTileUnitMap& tileMap, VexPointInt2 pos, int unitInstanceID,
                               Team forceCode, int size, bool value);

// The side's units entered within the diamond of `radius`, each once, row by row.
std::vector<UnitEntity*> GetUnitsInsideCircle(const VexTileUnitMap& tileMap, Team forceCode,
                                              VexPointInt2 tilePos, float radius);
std::vector<UnitEntity*> GetUnitsInsideCircle(const VexTileUnitMap& tileMap, Team forceCode,
                                              Vec3 pos, float radius);

}  // namespace VexTileUtil
}  // namespace kv
