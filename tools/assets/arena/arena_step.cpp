// Builds the templates that the battle scenes include: wall colliders, anchors and practice places.
#include <fmt/core.h>

#include "assets/arena/arena_layout.h"
#include "assets/builder.h"
#include "engine/core/json.h"

namespace kv::art {
namespace {

using Points = ArenaLayout::Points;

constexpr float kWallHeight = 3;
// A bush reaches as far below the ground as above it, and holds a unit thrown into the air.
constexpr float kBushHeight = 8;

// The second coordinate of a layout point becomes z, and the object sits at ground height.
Json Object(const std::string& name, Vec2 place) {
  return {{"name", name}, {"position", {place.x, 0, place.y}}};
}

// `facing` is a point to look at, not a direction. The yaw is 0 towards +z and 90 towards +x,
// rounded to whole degrees: from (-10, 0) to the origin the direction is (10, 0), which gives 90.
Json Anchor(const std::string& name, Vec2 place, Vec2 facing) {
  const Vec2 direction = facing - place;
  Json anchor = Object(name, place);
  anchor["rotation"] = {0, std::round(std::atan2(direction.x, direction.y) * kRadToDeg), 0};
  return anchor;
}

Json Box(const std::string& name, Vec2 center, Vec2 size, float height, float bottom) {
  Json box = Object(name, center);
  // The object stays on the ground and the collider is shifted within it. A wall of height 3 with
  // bottom 0 is centred at 1.5; a bush of height 8 with bottom -4 is centred at 0.
  box["components"]["BoxCollider"] = {{"center", {0, bottom + height / 2, 0}},
                                      {"size", {size.x, height, size.y}}};
  return box;
}

// Clears the largest box of walls that grows east, then south, from `corner`; gives its last tile.
VexPointInt2 TakeBox(VexTileMap& walls, VexPointInt2 corner) {
  const auto isWall = [&](int x, int y) {
    return VexTileMap::Contains({x, y}) && walls[{x, y}] > 0;
  };
  // The first row alone decides the width, and each row below must be wall across all of it. If
  // three rows hold 3, 3 and 2 wall tiles from the corner, the box is 3 by 2 and the third row is
  // left for a later box.
  VexPointInt2 last = corner;
  while (isWall(last.x + 1, corner.y)) ++last.x;
  for (int y = corner.y;; ++y) {
    for (int x = corner.x; x <= last.x; ++x) {
      // A row is tested whole before any of it is cleared, so a row that falls short stays intact.
      // Beyond the last row isWall is false, which ends the loop.
      if (!isWall(x, y)) return last;
    }
    for (int x = corner.x; x <= last.x; ++x) walls[{x, y}] = 0;
    last.y = y;
  }
}

Json WallColliders(const ArenaLayout& layout) {
  // TakeBox clears the tiles it covers, so it works on a copy and the layout keeps its walls. A
  // tile swallowed by an earlier box then reads 0 and is skipped, so no two boxes overlap.
  const auto remaining = std::make_unique<VexTileMap>(layout.walls);
  Json boxes = Json::array();
  for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
    for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
      if ((*remaining)[{x, y}] <= 0) continue;
      const Vec3 first = VexTileMap::GetCenterOfTile(x, y);
      const Vec3 last = VexTileMap::GetCenterOfTile(TakeBox(*remaining, {x, y}));
      const Vec3 center = (first + last) / 2.0f;
      // The centres of the end tiles lie one tile less apart than the box is long: three tiles in
      // a row have centres two tiles apart, plus one makes three. Rows run south while z falls,
      // hence the abs.
      const Vec3 size = glm::abs(last - first) + VexTileMap::kSingleTileSize;
      boxes.push_back(Box("Wall", {center.x, center.z}, {size.x, size.z}, kWallHeight, 0));
    }
  }
  return {{"layer", "WallCollision"}, {"children", boxes}};
}

// The "Info" object: anchors as its children, and the fields of Info.Map that name them.
class MapInfo {
 public:
  // Set stores a single name in the field, while Add builds a list of names.
  void Set(const std::string& field, Json anchor) { fields[field] = Adopt(std::move(anchor)); }
  void Add(const std::string& field, Json anchor) {
    fields[field].push_back(Adopt(std::move(anchor)));
  }
  Json ToJson() const { return {{"components", {{"Info.Map", fields}}}, {"children", children}}; }

 private:
  std::string Adopt(Json anchor) {
    // The anchor is moved away first, so its name has to be read back from the stored child.
    children.push_back(std::move(anchor));
    return children.back().at("name").get<std::string>();
  }

  Json fields = Json::object();
  Json children = Json::array();
};

Json Group(const std::string& name, const std::string& childName, const Points& places) {
  Json group = {{"name", name}};
  for (size_t index = 0; index < places.size(); ++index) {
    group["children"].push_back(Object(childName + std::to_string(index), places[index]));
  }
  return group;
}

void AddSide(MapInfo& info, const ArenaLayout::Side& side, float springRadius,
             const std::string& field, const std::string& name) {
  const Vec2 center(0);
  info.Set(field, Anchor(name + "Citadel", side.citadel, center));
  for (size_t index = 0; index < side.heroes.size(); ++index) {
    info.Add(field + "_hero",
             Anchor(fmt::format("{}Hero{}", name, index), side.heroes[index], center));
  }
  for (size_t lane = 0; lane < side.lanes.size(); ++lane) {
    const Points& waypoints = side.lanes[lane];
    const Vec2 tower = side.towers[lane];
    // Adding the first leg of the lane to the tower's own place makes it face parallel to that
    // leg, wherever it stands beside the road.
    info.Add(field + "_tower", Anchor(fmt::format("{}Tower{}", name, lane), tower,
                                      tower + waypoints[1] - waypoints[0]));
    info.Add(field + "_minion",
             Anchor(fmt::format("{}Wave{}", name, lane), waypoints[0], waypoints[1]));
    // Both sides add to "paths" and "healingZones", so the order of the AddSide calls puts blue's
    // entries before red's.
    info.Add("paths", Group(fmt::format("{}Lane{}", name, lane), "Waypoint", waypoints));
  }
  Json spring = Object(name + "Spring", side.heroes.front());
  spring["components"]["SphereCollider"]["radius"] = springRadius;
  info.Add("healingZones", spring);
}

Json Anchors(const ArenaLayout& layout) {
  MapInfo info;
  AddSide(info, layout.sides[0], layout.springRadius, "blue", "Blue");
  AddSide(info, layout.sides[1], layout.springRadius, "red", "Red");
  for (size_t index = 0; index < layout.camps.size(); ++index) {
    info.Add("monster", Anchor(fmt::format("Camp{}", index), layout.camps[index], Vec2(0)));
  }
  Json bushes = {{"name", "Bushes"}, {"children", Json::array()}};
  for (const ArenaLayout::Bush& bush : layout.bushes) {
    bushes["children"].push_back(
        Box("Bush", bush.center, bush.size, kBushHeight, -kBushHeight / 2));
  }
  info.Set("bushes", bushes);
  return info.ToJson();
}

void AddJobs(Builder& builder) {
  const std::vector<std::filesystem::path> sources = ArenaLayout::Sources(builder);
  // The job keeps its own copy of the paths, since the local vector ends with AddJobs. One read of
  // the layout feeds all three outputs, so they agree with each other.
  builder.Add({"arena", sources, [sources](Outputs& outputs) {
                 const std::unique_ptr<ArenaLayout> layout = ArenaLayout::Read(sources);
                 outputs["Prefabs/Arena/Walls.json"] = WallColliders(*layout).dump(1);
                 outputs["Prefabs/Arena/Info.json"] = Anchors(*layout).dump(1);
                 outputs["Prefabs/Arena/PracticePlaces.json"] =
                     Group("PracticePlaces", "Place", layout->practice).dump(1);
               }});
}

const Step kStep(AddJobs);

}  // namespace
}  // namespace kv::art
