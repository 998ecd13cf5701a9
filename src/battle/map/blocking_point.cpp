/*
 * Traces over the solid layers from tile to tile. Both ends are first reduced to tile indices, so
 * their exact place within a tile does not affect the trace.
 */
#include "battle/map/blocking_point.h"

#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_ray_trace.h"

namespace kv::VexUtility {

bool CalcBlockingPoint(Vec3 start, Vec3 end, Vec3& result) {
  const VexTileRayTrace::Trace trace = VexTileRayTrace::RenewedRaytraceLayer(
      VexTileMap::GetTileIndexByRealPos(start), VexTileMap::GetTileIndexByRealPos(end),
      VexTileMapManager::kSolidLayers);
  result = trace.blocked ? VexTileMap::GetCenterOfTile(trace.tileBeforeBlocked) : end;
  return trace.blocked;
}

}  // namespace kv::VexUtility
