/*
 * Walks a unit to a point or after another unit along a tile path. An order is merely recorded;
 * the next UpdateStep plans it over terrain alone and takes the unit's own wall mark off the map.
 * Each further step tests for arrival, replans around a body that stands ahead, and pushes the
 * unit toward the next path point. Arriving or stopping ends the task and tells the AI agent. The
 * tile layers are shared by all units, so marks and reservations made here have to be taken back.
 */
#include "battle/world/vex_component_pathfinder.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_unit_base_ai.h"
#include "battle/map/vex_a_star.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_util.h"
#include "battle/world/move_control.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_self_tile_updator.h"
#include "engine/core/log.h"
#include "engine/render/debug_draw.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

using TileLayers = VexTileMapManager;

// A path point is reached this close to it.
constexpr float kSqrReachDistance = 0.04f;
// The square of one tile's size, as distances here are compared squared.
constexpr float kSqrChaseEndDistance = VexTileMap::kSingleTileSize * VexTileMap::kSingleTileSize;
// A detour sees the units and structures within this many tiles...
constexpr int kDetourSight = 2;
// ...until the order has come no nearer for this long. From then on it sees them all.
constexpr float kStallSeconds = 2;
constexpr int kBodyLayers = TileLayers::kLayerUnit | TileLayers::kLayerStructure;

VexTileMap& Layer(int layer) { return *TileLayers::Singleton()->GetTileMapByLayer(layer); }

// Tiles off the map count as solid, and testing that first keeps them from the layer lookup.
bool IsSolid(VexPointInt2 tile) {
  return !VexTileMap::Contains(tile) ||
         TileLayers::Singleton()->IsSet(TileLayers::kSolidLayers, tile);
}

// No search can start from such a tile.
bool IsBuried(VexPointInt2 tile) {
  // The tile itself and its four side neighbours; one free tile among them is enough to search
  // from.
  constexpr VexPointInt2 kCross[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  return std::ranges::all_of(kCross,
                             [tile](VexPointInt2 offset) { return IsSolid(tile + offset); });
}

// Scans the whole map. Of equally near tiles the first in scan order wins, and with no free tile
// at all `from` comes back unchanged.
VexPointInt2 NearestFreeTile(VexPointInt2 from) {
  VexPointInt2 nearest = from;
  int nearestSqrDistance = std::numeric_limits<int>::max();
  for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
    for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
      const int sqrDistance = (x - from.x) * (x - from.x) + (y - from.y) * (y - from.y);
      if (sqrDistance >= nearestSqrDistance || IsSolid({x, y})) continue;
      nearest = {x, y};
      nearestSqrDistance = sqrDistance;
    }
  }
  return nearest;
}

template <typename Visit>
void ForEachTileInSight(VexPointInt2 center, Visit visit) {
  // A square of 5 by 5 tiles for a sight of 2, cut off at the edge of the map.
  for (int x = center.x - kDetourSight; x <= center.x + kDetourSight; ++x) {
    for (int y = center.y - kDetourSight; y <= center.y + kDetourSight; ++y) {
      if (VexTileMap::Contains({x, y})) visit(VexPointInt2{x, y});
    }
  }
}

}  // namespace

void VexComponent_Pathfinder::SetGoToDestination(Vec3 point) {
  destination = point;
  GiveOrder(Task::GoToDestination);
}

// A null unit leaves the order in hand as it is.
void VexComponent_Pathfinder::SetChaseTarget(UnitEntity* unit) {
  if (!unit) return;
  target = unit;
  GiveOrder(Task::FollowTarget);
}

// Clearing isPlanned makes the next step plan afresh, and a tile reserved for the old path is
// given back.
void VexComponent_Pathfinder::GiveOrder(Task task) {
  currentTask = task;
  isPlanned = false;
  ResetReserveNextTile();
}

void VexComponent_Pathfinder::Stop() {
  ResetReserveNextTile();
  ResetUnitTile();
  StopMoving();
  target = nullptr;
}

void VexComponent_Pathfinder::UpdateStep(float deltaTime) {
  if (currentTask == Task::GoToDestination) {
    StepGoToDestination(deltaTime);
  } else if (currentTask == Task::FollowTarget) {
    StepFollowTarget(deltaTime);
  }
}

void VexComponent_Pathfinder::StepGoToDestination(float deltaTime) {
  // Planning comes before the arrival test, which would otherwise judge the path of the previous
  // order.
  if (!isPlanned) StartOrder(destination);
  if (IsNowAtDestinationTile()) return Arrive();
  FollowPath(deltaTime);
}

void VexComponent_Pathfinder::StepFollowTarget(float deltaTime) {
  if (!target) return Stop();
  if (!isPlanned) StartOrder(target->Position());
  const VexPointInt2 targetTile = VexTileMap::GetTileIndexByRealPos(target->Position());
  // StartOrder has just saved this same tile, so a new order is not planned twice. A later replan
  // for a moving target leaves the stall watch running.
  if (targetTile != savedDestinationTile) {
    savedDestinationTile = targetTile;
    CalculateAStarPathOnlyLand();
  }
  if (IsNextTileDestinationTile()) return Arrive();
  FollowPath(deltaTime);
}

void VexComponent_Pathfinder::StartOrder(Vec3 goal) {
  savedDestinationTile = VexTileMap::GetTileIndexByRealPos(goal);
  CalculateAStarPathOnlyLand();
  TurnOffUnitTile();
  // Infinity makes the first measurement count as progress.
  nearestSqrDistance = kInfinity;
  stalledSeconds = 0;
  isPlanned = true;
}

void VexComponent_Pathfinder::FollowPath(float deltaTime) {
  // Must precede the detour, whose kind depends on the stall time.
  WatchProgress(deltaTime);
  if (IsNextTileBlockedByUnit()) CalculateAStarPathWithNextBlockedPoint();

  recentDirection = OffsetTo(NextPoint());
  unitEntity->moveControl->MoveBy(recentDirection);
  // The index may grow to one past the last point. IsNowAtDestinationTile needs that to see the
  // last point as passed, and NextPoint clamps it.
  if (SqrLength(recentDirection) < kSqrReachDistance && astarIndex < totalAStarCount) ++astarIndex;
}

void VexComponent_Pathfinder::WatchProgress(float deltaTime) {
  // Once the limit is reached it is no longer updated, so the wide detour stays in use until
  // StartOrder resets the time.
  if (stalledSeconds >= kStallSeconds) return;
  const float sqrDistance = SqrLength(OffsetTo(savedDestinationTile));
  // Progress is a new smallest straight-line distance. After 9 and 8, a squared distance of 8.5
  // still adds to the stall time, so a long way round counts as stalling too.
  stalledSeconds = sqrDistance < nearestSqrDistance ? 0 : stalledSeconds + deltaTime;
  nearestSqrDistance = std::min(nearestSqrDistance, sqrDistance);
}

void VexComponent_Pathfinder::Arrive() {
  unitEntity->SelfTileUpdator()->SetMarkAsWall(true);
  StopMoving();
}

void VexComponent_Pathfinder::StopMoving() {
  // Cleared before the agent is told, so that this line cannot wipe out a task the agent sets in
  // reply.
  currentTask = Task::Invalid;
  if (VexUnitBaseAI* agent = unitEntity->AI()->UnitAI()) agent->MovingStoppedEvent();
  unitEntity->moveControl->Stop();
}

// Units and structures are ignored at first; FollowPath deals with them when they stand in the
// way.
void VexComponent_Pathfinder::CalculateAStarPathOnlyLand() { Plan(TileLayers::kLayerTerrainWall); }

void VexComponent_Pathfinder::CalculateAStarPathWithNextBlockedPoint() {
  if (stalledSeconds >= kStallSeconds) return Plan(TileLayers::kLayerTerrainWall | kBodyLayers);
  Plan(TileLayers::kLayerTerrainWall | TileLayers::kLayerTempMap, true);
}

void VexComponent_Pathfinder::Plan(int layerMask, bool seesNearby) {
  VexComponent_SelfTileUpdator& footprint = *unitEntity->SelfTileUpdator();
  // The unit's own mark is lifted for the search, or it could stand in its own way. The last line
  // puts it back on every path through here.
  footprint.SetMarkAsWallTemporary(false);
  VexTileMap& seen = Layer(TileLayers::kLayerTempMap);
  const VexPointInt2 center = CurrentTile();
  if (seesNearby) {
    const VexTileMap& units = Layer(TileLayers::kLayerUnit);
    const VexTileMap& reserved = Layer(TileLayers::kLayerReserved);
    const VexTileMap& structures = Layer(TileLayers::kLayerStructure);
    ForEachTileInSight(center, [&](VexPointInt2 tile) {
      // Merges the bodies and reservations nearby into the temporary layer, so the search sees
      // these but none farther off.
      seen[tile] += units[tile] + reserved[tile] + structures[tile];
    });
  }

  VexPointInt2 start = center;
  const bool isBuried = IsBuried(start);
  // A buried unit searches from the nearest free tile. Its own tile is then put in front of the
  // path, so that point 1 is the way out.
  if (isBuried) start = NearestFreeTile(start);
  const auto found = VexAStar::AStarSearchLayer(start, savedDestinationTile, layerMask);
  if (found.empty()) {
    // The path that there was stays.
    if (BuildOptionDefine::useDebugLog) Log::Error("Failed To Find Path!!!!!!");
  } else {
    totalAStarCount = 0;
    // Point 0 is the tile the unit stands on, so walking begins with point 1.
    astarIndex = 1;
    if (isBuried) AddPoint(center);
    // The search lists the goal first, so it is read backwards.
    for (auto point = found.rbegin(); point != found.rend(); ++point) AddPoint(*point);
  }

  // Uses the same center as the filling did, so that the same tiles are cleared. Leftovers would
  // block the next search that reads this shared layer.
  if (seesNearby) ForEachTileInSight(center, [&](VexPointInt2 tile) { seen[tile] = 0; });
  footprint.SetMarkAsWallTemporary(true);
}

void VexComponent_Pathfinder::AddPoint(VexPointInt2 tile) {
  // Points past the limit are dropped at the goal's end, so Path().back() is then a tile short of
  // the goal.
  if (totalAStarCount < kMaxPathLength) savedAStarPointList[totalAStarCount++] = tile;
}

VexPointInt2 VexComponent_Pathfinder::CurrentTile() const {
  return VexTileMap::GetTileIndexByRealPos(unitEntity->Position());
}

VexPointInt2 VexComponent_Pathfinder::NextPoint() const {
  // Without a path the unit heads for the centre of its own tile.
  return Path().empty() ? CurrentTile() : Path()[std::min(astarIndex, totalAStarCount - 1)];
}

// On the ground plane, so that a unit in the air arrives too.
Vec3 VexComponent_Pathfinder::OffsetTo(VexPointInt2 tile) const {
  return Flat(VexTileMap::GetCenterOfTile(tile) - unitEntity->Position());
}

bool VexComponent_Pathfinder::IsPathIndexValid() const {
  // Refusing an empty path here is what lets both arrival tests read Path().back().
  if (totalAStarCount < 1 || totalAStarCount > kMaxPathLength) {
    if (BuildOptionDefine::useDebugLog) {
      Log::Error("전체 A* 목록은 300를 넘을 수 없다. 현재 {}개", totalAStarCount);
    }
    return false;
  }
  if (astarIndex >= kMaxPathLength) {
    if (BuildOptionDefine::useDebugLog) {
      Log::Error("유효하지 않은 A* 경로 인덱스에 대한 참조 : {}", astarIndex);
    }
    return false;
  }
  return true;
}

bool VexComponent_Pathfinder::IsNowAtDestinationTile() const {
  // Looks at the point last passed. With four points that is true at index 4; a path of one point
  // is finished at once, since the index starts at 1.
  return IsPathIndexValid() && astarIndex > 0 && Path()[astarIndex - 1] == Path().back();
}

bool VexComponent_Pathfinder::IsNextTileDestinationTile() const {
  // A chase goes by distance and ends less than a tile from the path's end, which the target
  // itself occupies.
  return IsPathIndexValid() && SqrLength(OffsetTo(Path().back())) < kSqrChaseEndDistance;
}

bool VexComponent_Pathfinder::IsNextTileBlockedByUnit() const {
  // Looks one tile along the unit's facing, not at the next path point.
  const Vec3 ahead =
      unitEntity->Position() + unitEntity->FacingDirection() * VexTileMap::kSingleTileSize;
  return TileLayers::Singleton()->IsSet(kBodyLayers, VexTileMap::GetTileIndexByRealPos(ahead));
}

void VexComponent_Pathfinder::TurnOffUnitTile() {
  isUnitTileOff = true;
  unitEntity->SelfTileUpdator()->SetMarkAsWall(false);
}

void VexComponent_Pathfinder::ResetUnitTile() {
  // Restores the mark if TurnOffUnitTile removed it, but not for a dead unit, which must not block
  // the tile.
  if (std::exchange(isUnitTileOff, false) && unitEntity->isAlive) {
    unitEntity->SelfTileUpdator()->SetMarkAsWall(true);
  }
}

VexPointInt2 VexComponent_Pathfinder::TileTowardNextPoint() const {
  return VexTileMap::GetTileIndexByRealPos(unitEntity->Position() +
                                           Normalized(OffsetTo(NextPoint())));
}

void VexComponent_Pathfinder::ReserveNextTile() {
  if (std::exchange(isTileReserved, true)) return;
  // The tile is remembered because the next point may change before the reservation is given back,
  // and the same tile's count must go down.
  reservedTileValue = TileTowardNextPoint();
  VexTileUtil::IncrementPersonCountOnTile(Layer(TileLayers::kLayerReserved), reservedTileValue);
}

void VexComponent_Pathfinder::UnreserveNextTile() {
  // Does nothing until the unit stands on the tile it reserved.
  if (CurrentTile() == reservedTileValue) ResetReserveNextTile();
}

void VexComponent_Pathfinder::ResetReserveNextTile() {
  // Harmless without a reservation, so GiveOrder and Stop call it unconditionally.
  if (!std::exchange(isTileReserved, false)) return;
  VexTileUtil::DecrementPersonCountOnTile(Layer(TileLayers::kLayerReserved), reservedTileValue);
}

bool VexComponent_Pathfinder::IsNextTileReserved() const {
  return VexTileUtil::GetTileValue(TileLayers::kLayerReserved, TileTowardNextPoint());
}

// Does not wait: it tells whether the next point's tile is reserved now, and this unit's own
// reservation counts as well.
bool VexComponent_Pathfinder::WaitForTileBecomeEmpty() const {
  return VexTileUtil::GetTileValue(TileLayers::kLayerReserved, NextPoint());
}

bool VexComponent_Pathfinder::IsAtDestinationTile() const {
  return CurrentTile() == savedDestinationTile;
}

bool VexComponent_Pathfinder::IsNearDestination() const {
  return SqrDistance(unitEntity->Position(), destination) < kSqrReachDistance;
}

void VexComponent_Pathfinder::MoveWithLastPath() {
  // Heads straight for the destination without regard to the path or to walls.
  recentDirection = Flat(destination - unitEntity->Position());
  unitEntity->moveControl->MoveBy(recentDirection);
}

void VexComponent_Pathfinder::DrawDebug() const {
  constexpr Color kWalked{1, 0, 0, 1};
  constexpr Color kAhead{1, 0, 1, 1};
  for (size_t index = 1; index < totalAStarCount; ++index) {
    DebugDraw::Line(VexTileMap::GetCenterOfTile(Path()[index - 1]) + kUp,
                    VexTileMap::GetCenterOfTile(Path()[index]) + kUp,
                    index < astarIndex ? kWalked : kAhead);
  }
}

}  // namespace kv
