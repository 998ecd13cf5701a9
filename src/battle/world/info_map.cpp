/*
 * Ties the scene's named anchors to the fields of the map component and checks that a scene has
 * filled them. Two tables pair each name with a member pointer; Describe and FindMissingAnchor
 * both walk them, so an anchor added to a table is both described and checked. FindMissingAnchor
 * stops at the first gap and looks at waypoints only once every required anchor is there.
 */
#include "battle/world/info_map.h"

#include <fmt/core.h>

#include "battle/world/vex_terrain_map.h"
#include "engine/core/fields.h"
#include "engine/render/debug_draw.h"

namespace kv::Info {
namespace {

const ComponentType kComponentType("Info.Map", []() -> std::unique_ptr<Component> {
  return std::make_unique<Map>();
});

struct SingleAnchor {
  std::string_view name;
  Handle<Transform> Map::*field;
};
constexpr SingleAnchor kSingleAnchors[] = {
    {"blue", &Map::blue}, {"red", &Map::red}, {"bushes", &Map::bushes}};

// `count` is the least number of entries the battle needs. A longer list passes the check.
struct AnchorList {
  std::string_view name;
  Map::Anchors Map::*field;
  size_t count;
};
constexpr AnchorList kAnchorLists[] = {
    {"blue_tower", &Map::blue_tower, VexTerrainMap::kTowerCount},
    {"blue_hero", &Map::blue_hero, VexTerrainMap::kHeroCount},
    {"blue_minion", &Map::blue_minion, VexTerrainMap::kLaneCount},
    {"red_tower", &Map::red_tower, VexTerrainMap::kTowerCount},
    {"red_hero", &Map::red_hero, VexTerrainMap::kHeroCount},
    {"red_minion", &Map::red_minion, VexTerrainMap::kLaneCount},
    {"monster", &Map::monster, VexTerrainMap::kMonsterCount},
    {"paths", &Map::paths, std::size(kPlayingTeams) * VexTerrainMap::kLaneCount},
    {"healingZones", &Map::healingZones, std::size(kPlayingTeams)},
};

}  // namespace

void Map::Describe(Fields& fields) {
  for (const SingleAnchor& anchor : kSingleAnchors)
    fields.Reference(anchor.name, this->*anchor.field);
  for (const AnchorList& list : kAnchorLists) fields.Reference(list.name, this->*list.field);
}

std::optional<std::string> Map::FindMissingAnchor() const {
  for (const SingleAnchor& anchor : kSingleAnchors) {
    if (!(this->*anchor.field)) return fmt::format("the anchor {}", anchor.name);
  }
  for (const AnchorList& list : kAnchorLists) {
    const Anchors& anchors = this->*list.field;
    // Runs to the required count, not the list's size, so a short list is reported too: two
    // entries where three are needed give index 2.
    for (size_t index = 0; index < list.count; ++index) {
      if (index >= anchors.size() || !anchors[index])
        return fmt::format("the anchor {}[{}]", list.name, index);
    }
  }
  // Minions of a lane with no waypoints would stand where they appear.
  for (size_t lane = 0; lane < paths.size(); ++lane) {
    // The null test matters for entries beyond the required count, which the loop above does not
    // look at.
    if (paths[lane] && paths[lane]->Object().Children().empty())
      return fmt::format("the waypoints of the anchor paths[{}]", lane);
  }
  return std::nullopt;
}

void Map::DrawDebug() const {
  for (size_t lane = 0; lane < paths.size(); ++lane) {
    if (!paths[lane]) continue;
    const Color color = lane < VexTerrainMap::kLaneCount ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    const std::vector<GameObject*>& waypoints = paths[lane]->Object().Children();
    // Starts at 1 because each line joins a waypoint to the one before it. A lane with one
    // waypoint or none draws nothing.
    for (size_t index = 1; index < waypoints.size(); ++index) {
      DebugDraw::Line(waypoints[index - 1]->GetTransform().Position(),
                      waypoints[index]->GetTransform().Position(), color);
    }
  }
}

}  // namespace kv::Info
