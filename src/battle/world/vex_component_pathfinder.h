// Walks a unit to a point, or after another unit, along a searched path.
//
// A path is planned over walls alone; units and structures are avoided by a detour once one stands
// right ahead. An order whose goal cannot be reached ends at the nearest tile found, so an arrival
// never proves that the goal was reached.
#pragma once

#include <array>
#include <span>

#include "battle/map/vex_point_int.h"
#include "battle/world/vex_component_base.h"
#include "engine/core/math.h"

namespace kv {

class VexComponent_Pathfinder final : public VexComponentBase {
 public:
  enum class Task { Invalid, GoToDestination, FollowTarget };
  enum class ActionState { Invalid, Active, NotActive };

  void SetType() override { type = Type::Path; }
  void UpdateStep(float deltaTime) override;
  void Reset() override { currentTask = Task::Invalid; }

  // An order replaces the running one, and is planned at the next step. When it ends, the unit
  // stops and its agent gets MovingStoppedEvent.
  // Ends at the centre of the point's tile.
  void SetGoToDestination(Vec3 point);
  // Ends within a tile's length of the unit's tile. Null is ignored.
  void SetChaseTarget(UnitEntity* unit);
  void Stop();

  Task CurrentTask() const { return currentTask; }
  bool IsGoToDestination() const { return currentTask == Task::GoToDestination; }
  bool IsFollowTarget() const { return currentTask == Task::FollowTarget; }
  Vec3 RecentDirection() const { return recentDirection; }
  // The current path, start first.
  std::span<const VexPointInt2> Path() const {
    return {savedAStarPointList.data(), totalAStarCount};
  }
  // Draws the path for one frame, for developer scenes.
  void DrawDebug() const;

  // Claiming the tile ahead, which a detour of another unit then avoids.
  void ReserveNextTile();
  void UnreserveNextTile();
  bool IsNextTileReserved() const;
  bool WaitForTileBecomeEmpty() const;
  // The last stretch, from the goal's tile to the very point that was asked for.
  bool IsAtDestinationTile() const;
  bool IsNearDestination() const;
  bool SetTrueWhenAtDestination() const { return IsNearDestination(); }
  void MoveWithLastPath();
  void InitActualMoveToDirection() { MoveWithLastPath(); }
  // Steps through the path by hand: back to the first point after the start, or on by one as far
  // as the arrays reach.
  void SetAStarIndexToOne() { astarIndex = 1; }
  void IncrementNextTile() {
    if (astarIndex <= kMaxPathLength - 2) ++astarIndex;
  }

 private:
  static constexpr size_t kMaxPathLength = 300;

  void GiveOrder(Task task);
  void StartOrder(Vec3 goal);
  void StepGoToDestination(float deltaTime);
  void StepFollowTarget(float deltaTime);
  void FollowPath(float deltaTime);
  void WatchProgress(float deltaTime);
  void Arrive();
  void StopMoving();

  void CalculateAStarPathOnlyLand();
  void CalculateAStarPathWithNextBlockedPoint();
  // Searches with the unit's own footprint lifted; `seesNearby` adds the units and structures
  // round it for this search alone.
  void Plan(int layerMask, bool seesNearby = false);
  void AddPoint(VexPointInt2 tile);

  VexPointInt2 CurrentTile() const;
  VexPointInt2 NextPoint() const;
  VexPointInt2 TileTowardNextPoint() const;
  Vec3 OffsetTo(VexPointInt2 tile) const;
  // False, with an error, when the path or the index do not fit the arrays.
  bool IsPathIndexValid() const;
  bool IsNowAtDestinationTile() const;
  bool IsNextTileDestinationTile() const;
  bool IsNextTileBlockedByUnit() const;

  void TurnOffUnitTile();
  void ResetUnitTile();
  void ResetReserveNextTile();

  Task currentTask = Task::Invalid;
  bool isPlanned = false;
  Handle<UnitEntity> target;
  Vec3 destination{};
  Vec3 recentDirection{};
  VexPointInt2 savedDestinationTile;

  std::array<VexPointInt2, kMaxPathLength> savedAStarPointList;
  size_t totalAStarCount = 0;
  size_t astarIndex = 0;  // The point being approached; the count once the last is reached.

  float nearestSqrDistance = 0;  // The closest that this order has come to its goal.
  float stalledSeconds = 0;

  bool isUnitTileOff = true;
  bool isTileReserved = false;
  VexPointInt2 reservedTileValue;
};

}  // namespace kv
