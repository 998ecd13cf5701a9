/*
 * Follows a line of tiles and reports where it is blocked, by the layers of a mask or by one map.
 * TraceWith does the work for both, and each trace also writes its tiles to one shared record.
 */
#include "battle/map/vex_tile_ray_trace.h"

#include "battle/map/vex_tile_util.h"

namespace kv::VexTileRayTrace {
namespace {

// Nothing in the game reads them, so a new battle need not clear them.
WalkedTiles walked;

void Record(int index, VexPointInt2 tile) {
  // Tiles past the record's end are still counted and tested.
  if (index >= WalkedTiles::kMaxCount) return;
  walked.s_xList[index] = tile.x;
  walked.s_yList[index] = tile.y;
  walked.s_TileList[index] = tile;
}

template <typename IsBlocked>
Trace TraceWith(VexPointInt2 start, VexPointInt2 end, IsBlocked isBlocked) {
  Trace trace{.tileBeforeBlocked = start, .tileOfFinalBlocked = start};
  Walk(start, end, [&](VexPointInt2 tile) {
    Record(trace.totalCount++, tile);
    // The walk goes on after a block. If the second and fourth tiles are blocked,
    // tileBeforeBlocked stays the first and tileOfFinalBlocked becomes the fourth.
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

const WalkedTiles& Walked() { return walked; }

void Reset() {
  walked.s_xList.fill(0);
  walked.s_yList.fill(0);
  // This is (0, 0), so a cleared entry looks like the north-west tile.
  walked.s_TileList.fill(VexPointInt2::kInvalid);
}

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
