// Finds a way over the tile layers of the running battle.
//
// The search trades the shortest path for speed: its estimate is weighted, it may cut corners, and
// it gives up after a number of nodes that grows with the distance. It allocates nothing once warm.
#pragma once

#include <span>

#include "battle/map/vex_heap_stack.h"
#include "battle/map/vex_point_int.h"

namespace kv::VexAStar {

// The path from `start` to `end` that avoids the layers of the mask (the reserved one is ignored),
// end first, thinned to the points needed to get round obstacles. When `end` is not reached, every
// tile of the path to the nearest tile seen; so only the first point tells whether it was.
// Empty for a start off the grid. The points are valid until the next search.
std::span<const VexPointInt2> AStarSearchLayer(VexPointInt2 start, VexPointInt2 end, int layerMask);

// A node's costs as the search gives them: from the start, which is 0 for the start itself or the
// parent's plus the step, and 1.5 times the straight distance to the end.
void CalculateTotalCost_Euclidean(VexPointInt2 start, VexPointInt2 end,
                                  VexHeapStack::SingleNode& node);
void CalculateTotalCost_EuclideanByParent(const VexHeapStack::SingleNode& parent, VexPointInt2 end,
                                          VexHeapStack::SingleNode& node, float cost);
// The same without the weight, and with the straight distance from the start, or from the
// parent's tile, in place of the steps.
void CalculateTotalCost(VexPointInt2 start, VexPointInt2 end, VexHeapStack::SingleNode& node);
void CalculateTotalCostByParent(const VexHeapStack::SingleNode& parent, VexPointInt2 end,
                                VexHeapStack::SingleNode& node);

// Whether a coarse line from `from` to `to` meets none of the layers of the mask.
bool RayTest(VexPointInt2 from, VexPointInt2 to, int layerMask);

}  // namespace kv::VexAStar
