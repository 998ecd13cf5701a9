/*
 * Keeps the ids of units per tile and side, and answers which units are near a point. One unit is
 * entered on each tile of its footprint, so a query meets it several times and has to drop the
 * repeats. Striking off walks the same footprint again: it needs the position, size and side used
 * on entry, or ids stay behind on old tiles.
 */
#include "battle/world/vex_tile_unit_info.h"

#include "battle/world/entity_manager.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

void VexTileUnitInfo::AddUnit(Team forceCode, int unitInstanceID) {
  // A set holds an id once, so entering a unit twice still takes only one removal.
  if (IndexOf(forceCode) < kTeamCount) hashSetOfUnitData[IndexOf(forceCode)].insert(unitInstanceID);
}

void VexTileUnitInfo::RemoveUnit(Team forceCode, int unitInstanceID) {
  if (IndexOf(forceCode) >= kTeamCount) return;
  const bool wasThere = hashSetOfUnitData[IndexOf(forceCode)].erase(unitInstanceID) > 0;
  if (!wasThere && BuildOptionDefine::useDebugLog) {
    Log::Info("There is no such instance called ={}", unitInstanceID);
  }
}

const std::set<int>* VexTileUnitInfo::GetListOfForceUnit(Team forceCode) const {
  return IndexOf(forceCode) < kTeamCount ? &hashSetOfUnitData[IndexOf(forceCode)] : nullptr;
}

namespace VexTileUtil {

void SetUnitInstanceInsideTile(VexTileUnitMap& tileMap, VexPointInt2 pos, int unitInstanceID,
                               Team forceCode, int size, bool value) {
  if (size <= 0) return;
  VexTileMap::ForEachTileOfPlate(VexTileMap::GetLOSPlate(size), pos, [&](VexPointInt2 tile) {
    if (value) {
      tileMap[tile].AddUnit(forceCode, unitInstanceID);
    } else {
      tileMap[tile].RemoveUnit(forceCode, unitInstanceID);
    }
  });
}

std::vector<UnitEntity*> GetUnitsInsideCircle(const VexTileUnitMap& tileMap, Team forceCode,
                                              VexPointInt2 tilePos, float radius) {
  std::vector<UnitEntity*> units;
  // A radius that converts to 0 tiles finds nobody, not even a unit on the centre tile.
  const int size = ToInt(radius / VexTileMap::kSingleTileSize);
  // The side check also guards the loop below, which dereferences the list without a null test.
  if (size <= 0 || IndexOf(forceCode) >= kTeamCount) return units;
  VexTileMap::ForEachTileOfPlate(VexTileMap::GetLOSPlate(size), tilePos, [&](VexPointInt2 tile) {
    for (const int id : *tileMap[tile].GetListOfForceUnit(forceCode)) {
      UnitEntity* unit = EntityManager::Singleton().GetEntity(id);
      // An id whose entity is not found is skipped. The search keeps units in the order first met.
      if (unit && std::ranges::find(units, unit) == units.end()) units.push_back(unit);
    }
  });
  return units;
}

std::vector<UnitEntity*> GetUnitsInsideCircle(const VexTileUnitMap& tileMap, Team forceCode,
                                              Vec3 pos, float radius) {
  return GetUnitsInsideCircle(tileMap, forceCode, VexTileMap::GetTileIndexByRealPos(pos), radius);
}

}  // namespace VexTileUtil
}  // namespace kv
