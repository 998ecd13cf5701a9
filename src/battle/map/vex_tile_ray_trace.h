// Walks the straight line between two tiles, one side-by-side step at a time.
#pragma once

#include <array>

#include "battle/map/vex_tile_map.h"

namespace kv::VexTileRayTrace {

// Calls `visit` with each of the |dx| + |dy| + 1 tiles from `start` to `end`. Ties step in x.
template <typename Visit>
void Walk(VexPointInt2 start, VexPointInt2 end, Visit visit) {
  // The share of the line after which an axis steps next.
  struct Axis {
    explicit Axis(int span) : remaining(span < 0 ? -span : span), step(span < 0 ? -1 : 1) {
      if (remaining > 0) next = delta = 1.0f / static_cast<float>(remaining);
    }
    int Advance() {
      next += delta;
      --remaining;
      return step;
    }

    int remaining;
    int step;
    float delta = 0;
    float next = 1e6f;
  };

  Axis x(end.x - start.x);
  Axis y(end.y - start.y);
  VexPointInt2 tile = start;
  visit(tile);
  while (x.remaining + y.remaining > 0) {
    if (x.next <= y.next) {
      tile.x += x.Advance();
    } else {
      tile.y += y.Advance();
    }
    visit(tile);
  }
}

// What a walk met. The tiles mean something only when it was blocked.
struct Trace {
  explicit operator bool() const { return blocked; }

  bool blocked = false;
  int totalCount = 0;
  VexPointInt2 tileBeforeBlocked;  // the start when that is blocked itself
  VexPointInt2 tileOfFinalBlocked;
};

// The tiles of the walks below, in order, as columns, rows and points. A walk writes its own
// entries and leaves the rest as they were; a walk on the grid is never longer than 199 tiles.
struct WalkedTiles {
  static constexpr int kMaxCount = 8192;

  std::array<int, kMaxCount> s_xList{};
  std::array<int, kMaxCount> s_yList{};
  std::array<VexPointInt2, kMaxCount> s_TileList{};
};
const WalkedTiles& Walked();
// Sets every entry to 0, and every point to VexPointInt2::kInvalid.
void Reset();

// Tests the battle's layers that the mask names.
Trace RenewedRaytraceLayer(VexPointInt2 start, VexPointInt2 end, int layerMask);
// Tests one grid; a tile off it counts as blocked.
Trace RenewedRaytrace(VexPointInt2 start, VexPointInt2 end, const VexTileMap& map);

}  // namespace kv::VexTileRayTrace
