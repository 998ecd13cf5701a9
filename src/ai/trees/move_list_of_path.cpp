#include "ai/trees/trees.h"

namespace kv::outlines {

// clang-format off
// Walks the lane from the current waypoint to its end, one waypoint to each pass of the loop.
const NodeOutline& BTUnitAIT8() {
  constexpr int kLaneLoop = 3737;
  static const NodeOutline outline = Loop(kLaneLoop, Sequence({
      Selector({Do(IsOnFinalPath),
                Sequence({Do(SetNextPathToFastestPath), Do(SetNextPath), Do(MoveToDestination),
                          Do(IncrementPathIndex), Do(BooleanFalse)})}),
      Do(EndLoop, kLaneLoop)}));
  return outline;
}
// clang-format on

}  // namespace kv::outlines
