/*
 * Builds the lane table from the map's path anchors when a lane is first asked for, and from then
 * on hands out views into it.
 */
#include "ai/lane_table.h"

#include "battle/world/game_world.h"
#include "battle/world/info_map.h"
#include "battle/world/vex_terrain_map.h"

namespace kv {

std::span<const LaneTable::Waypoint> LaneTable::Lane(Team force, int routeDirection) {
  const GameWorld* world = GameWorld::Singleton();
  const Info::Map* map = world && world->terrainMap ? world->terrainMap->mapInfo : nullptr;
  if (!map) return {};
  const LaneTable* table = map->GetComponent<LaneTable>();
  if (!table) table = map->Object().AddComponent<LaneTable>();

  // With three lanes a side, Red's route 1 is index 4. Red's route -1 would be 2, a lane of
  // Blue's, hence the separate test for a negative route.
  const size_t index = routeDirection + (force == Team::Blue ? 0 : VexTerrainMap::kLaneCount);
  if (routeDirection < 0 || index >= table->paths.size()) return {};
  return table->paths[index];
}

void LaneTable::OnAttached() {
  for (const Transform* anchor : GetComponent<Info::Map>()->paths) {
    std::vector<Waypoint>& lane = paths.emplace_back();
    // A missing anchor leaves its lane empty but in place, so the lanes after it keep their index.
    if (!anchor) continue;
    const std::vector<GameObject*>& points = anchor->Object().Children();
    for (const GameObject* point : points) {
      const Vec3 position = point->GetTransform().Position();
      lane.push_back({position, SqrDistance(position, points.back()->GetTransform().Position())});
    }
  }
}

}  // namespace kv
