#include "assets/arena/arena_layout.h"

#include <fmt/core.h>

#include "assets/builder.h"
#include "battle/map/tile_map_file.h"
#include "engine/core/json.h"

namespace kv::art {
namespace {

using Points = ArenaLayout::Points;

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
  for (Vec2& point : points) point = -point;
  return points;
}

// Half a turn takes the first lane to the last.
ArenaLayout::Side Turned(const ArenaLayout::Side& blue) {
  ArenaLayout::Side red{-blue.citadel, Turned(blue.towers), Turned(blue.heroes), {}};
  for (const Points& lane : blue.lanes) red.lanes.push_back(Turned(lane));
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
    if (lane.size() < 2) throw std::length_error("a lane needs two waypoints or more");
    blue.lanes.push_back(ReadPoints(lane));
  }
  return blue;
}

Points ReadPractice(const Json& practice) {
  Points places = {ReadPoint(practice.at("player"))};
  for (const char* row : {"opponents", "meleeMinions", "rangedMinions"}) {
    Append(places, ReadPoints(ListOf(practice, row, kRowLength)));
  }
  Append(places, ReadPoints(ListOf(practice, "towers", kPracticeTowerCount)));
  return places;
}

}  // namespace

std::vector<std::filesystem::path> ArenaLayout::Sources(const Builder& builder) {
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
    Append(layout->camps, Turned(layout->camps));
    for (const Json& bush : source.at("bushes")) {
      for (const float turn : {1.0f, -1.0f}) {
        layout->bushes.push_back({ReadPoint(bush.at("at")) * turn, ReadPoint(bush.at("size"))});
      }
    }
    layout->practice = ReadPractice(source.at("practice"));
  } catch (const std::exception& error) {
    throw SourceError(layoutFile, error.what());
  }
  return layout;
}

}  // namespace kv::art
