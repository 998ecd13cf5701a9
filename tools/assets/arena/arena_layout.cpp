/*
 * Turns the wall map and the JSON description into one checked ArenaLayout. Read loads the walls
 * first, then blue's side from JSON, and derives red's side, the second half of the camps and the
 * twin of each bush by half a turn about the origin; the practice places are taken as written.
 * CheckAgainstWalls comes last because it needs both the walls and the finished lists. The helpers
 * throw plain exceptions, which Read rethrows as a SourceError that names the layout file.
 */
#include "assets/arena/arena_layout.h"

#include <fmt/core.h>

#include "assets/builder.h"
#include "battle/map/tile_map_file.h"
#include "battle/map/vex_tile_ray_trace.h"
#include "engine/core/json.h"

namespace kv::art {
namespace {

using Points = ArenaLayout::Points;
using Side = ArenaLayout::Side;

constexpr size_t kLaneCount = 3;
constexpr size_t kRowLength = 5;  // Of heroes, and of the practice targets.
constexpr size_t kCampsPerSide = 2;
constexpr size_t kPracticeTowerCount = 2;

Vec2 ReadPoint(const Json& point) { return {point.at(0).get<float>(), point.at(1).get<float>()}; }

Points ReadPoints(const Json& list) {
  Points points;
  for (const Json& point : list) points.push_back(ReadPoint(point));
  return points;
}

// Holding a list to its exact length here lets later code index it unchecked, as AddSide does when
// it looks up a tower by lane number. A missing key throws from `at`.
const Json& ListOf(const Json& parent, const char* key, size_t count) {
  const Json& list = parent.at(key);
  if (list.size() != count)
    throw std::length_error(fmt::format("\"{}\" needs {} entries", key, count));
  return list;
}

void Append(Points& points, const Points& more) {
  points.insert(points.end(), more.begin(), more.end());
}

Points Turned(Points points) {
  // Negating both coordinates is half a turn about the origin: (3, -5) becomes (-3, 5). The
  // parameter is a copy, so the caller's points stay as they were.
  for (Vec2& point : points) point = -point;
  return points;
}

// Half a turn takes the first lane to the last.
ArenaLayout::Side Turned(const ArenaLayout::Side& blue) {
  ArenaLayout::Side red{-blue.citadel, Turned(blue.towers), Turned(blue.heroes), {}};
  for (const Points& lane : blue.lanes) red.lanes.push_back(Turned(lane));
  // Towers and lanes must be reversed together, or a tower would lose its lane: blue's lane 0 and
  // tower 0 both become red's number 2. Heroes keep their order because the first one marks the
  // centre of the spring.
  std::ranges::reverse(red.towers);
  std::ranges::reverse(red.lanes);
  return red;
}

ArenaLayout::Side ReadBlue(const Json& source) {
  ArenaLayout::Side blue{ReadPoint(source.at("citadel")),
                         ReadPoints(ListOf(source, "towers", kLaneCount)),
                         ReadPoints(ListOf(source, "heroes", kRowLength)),
                         {}};
  for (const Json& lane : ListOf(source, "lanes", kLaneCount)) {
    // AddSide aims the tower and the minion wave from waypoint 0 to waypoint 1, so both must
    // exist.
    if (lane.size() < 2) throw std::length_error("a lane needs two waypoints or more");
    blue.lanes.push_back(ReadPoints(lane));
  }
  return blue;
}

Points ReadPractice(const Json& practice) {
  Points places = {ReadPoint(practice.at("player"))};
  // The order fixes the index of each place: 0 is the player, 1 to 5 opponents, 6 to 10 melee
  // minions, 11 to 15 ranged minions, and 16 and 17 the towers.
  for (const char* row : {"opponents", "meleeMinions", "rangedMinions"}) {
    Append(places, ReadPoints(ListOf(practice, row, kRowLength)));
  }
  Append(places, ReadPoints(ListOf(practice, "towers", kPracticeTowerCount)));
  return places;
}

std::optional<VexPointInt2> TileOf(Vec2 place) {
  const float column = (place.x - VexTileMap::kWestEdge) / VexTileMap::kSingleTileSize;
  const float row = (VexTileMap::kNorthEdge - place.y) / VexTileMap::kSingleTileSize;
  // The range is tested before the cast, because a cast drops the fraction and would bring -0.5
  // into column 0. Written as a negated "inside" test, it also turns away NaN.
  if (!(column >= 0 && column < VexTileMap::kTileColumnCount && row >= 0 &&
        row < VexTileMap::kTileRowCount)) {
    return std::nullopt;
  }
  return VexPointInt2{static_cast<int>(column), static_cast<int>(row)};
}

// A wall painted over a place, or a place moved onto a wall, would put units in the wall, so
// the build stops there. Throws a message naming the first place that does not fit.
void CheckAgainstWalls(const ArenaLayout& layout) {
  const auto refuse = [](const std::string& what, Vec2 place, const std::string& problem) {
    throw std::invalid_argument(
        fmt::format("{} at ({}, {}) {} of TileMap.xml", what, place.x, place.y, problem));
  };
  const auto check = [&](const std::string& what, Vec2 place) {
    const std::optional<VexPointInt2> tile = TileOf(place);
    if (!tile) refuse(what, place, "lies beyond the edge");
    if (layout.IsWall(*tile)) refuse(what, place, "stands on a wall");
  };
  // Units walk straight from one waypoint to the next.
  const auto checkLeg = [&](const std::string& what, Vec2 from, Vec2 to) {
    VexTileRayTrace::Walk(*TileOf(from), *TileOf(to), [&](VexPointInt2 tile) {
      if (layout.IsWall(tile)) refuse(what, from, "meets a wall on its way to the next");
    });
  };

  for (size_t index = 0; index < layout.sides.size(); ++index) {
    const Side& side = layout.sides[index];
    const std::string name = index == 0 ? "Blue's" : "Red's";
    check(name + " citadel", side.citadel);
    for (size_t tower = 0; tower < side.towers.size(); ++tower) {
      check(fmt::format("{} tower {}", name, tower), side.towers[tower]);
    }
    for (size_t hero = 0; hero < side.heroes.size(); ++hero) {
      check(fmt::format("{} hero place {}", name, hero), side.heroes[hero]);
    }
    for (size_t lane = 0; lane < side.lanes.size(); ++lane) {
      const Points& waypoints = side.lanes[lane];
      for (size_t point = 0; point < waypoints.size(); ++point) {
        const std::string what = fmt::format("{} lane {} waypoint {}", name, lane, point);
        check(what, waypoints[point]);
        if (point + 1 < waypoints.size()) checkLeg(what, waypoints[point], waypoints[point + 1]);
      }
    }
  }
  // Camps 2 and 3 in a message are the turned images of camps 0 and 1 in the JSON.
  for (size_t camp = 0; camp < layout.camps.size(); ++camp) {
    check(fmt::format("Camp {}", camp), layout.camps[camp]);
  }
  for (size_t bush = 0; bush < layout.bushes.size(); ++bush) {
    check(fmt::format("The middle of bush {}", bush), layout.bushes[bush].center);
  }
  for (size_t place = 0; place < layout.practice.size(); ++place) {
    check(fmt::format("Practice place {}", place), layout.practice[place]);
  }
}

}  // namespace

std::vector<std::filesystem::path> ArenaLayout::Sources(const Builder& builder) {
  // Read takes the paths by position, layout first and walls second, so this order must not
  // change.
  return {builder.Source("art/arena/layout.json"), builder.Source("data/TileMap.xml")};
}

std::unique_ptr<ArenaLayout> ArenaLayout::Read(const std::vector<std::filesystem::path>& sources) {
  const std::filesystem::path& layoutFile = sources.at(0);
  const std::filesystem::path& wallFile = sources.at(1);
  auto layout = std::make_unique<ArenaLayout>();
  if (const auto problem = TileMapFile::Read(ReadSource(wallFile), layout->walls)) {
    throw SourceError(wallFile, *problem);
  }

  const Json source = ReadJsonSource(layoutFile);
  try {
    const Side blue = ReadBlue(source);
    layout->sides = {blue, Turned(blue)};
    layout->springRadius = source.at("springRadius").get<float>();
    layout->camps = ReadPoints(ListOf(source, "camps", kCampsPerSide));
    // Turned returns a separate vector, so Append does not insert a vector into itself.
    Append(layout->camps, Turned(layout->camps));
    for (const Json& bush : source.at("bushes")) {
      // Only the centre is turned; a box has the same size after half a turn. Each bush is
      // followed directly by its twin.
      for (const float turn : {1.0f, -1.0f}) {
        layout->bushes.push_back({ReadPoint(bush.at("at")) * turn, ReadPoint(bush.at("size"))});
      }
    }
    layout->practice = ReadPractice(source.at("practice"));
    CheckAgainstWalls(*layout);
  } catch (const std::exception& error) {
    throw SourceError(layoutFile, error.what());
  }
  return layout;
}

}  // namespace kv::art
