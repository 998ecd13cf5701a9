#include "battle/map/vex_tile_ray_trace.h"

#include "battle/map/vex_tile_util.h"

namespace kv::VexTileRayTrace {
namespace {

template <typename IsBlocked>
Trace TraceWith(VexPointInt2 start, VexPointInt2 end, IsBlocked isBlocked) {
  Trace trace{.tileBeforeBlocked = start, .tileOfFinalBlocked = start};
  Walk(start, end, [&](VexPointInt2 tile) {
    ++trace.totalCount;
    if (isBlocked(tile)) {
      trace.blocked = true;
      trace.tileOfFinalBlocked = tile;
    } else if (!trace.blocked) {
      trace.tileBeforeBlocked = tile;
    }
  });
  return trace;
}

}  // namespace

Trace RenewedRaytraceLayer(VexPointInt2 start, VexPointInt2 end, int layerMask) {
  return TraceWith(start, end, [layerMask](VexPointInt2 tile) {
    return VexTileUtil::IsLayerValuePositive(layerMask, tile);
  });
}

Trace RenewedRaytrace(VexPointInt2 start, VexPointInt2 end, const VexTileMap& map) {
  return TraceWith(start, end, [&map](VexPointInt2 tile) {
    return VexTileUtil::IsTileBlockedAtIndex(map, tile);
  });
}

}  // namespace kv::VexTileRayTrace
