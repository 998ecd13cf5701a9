/*
 * Answers how far a point lies from each kind of feature, and supplies the repeatable noise that
 * roughens the edges drawn from those distances. Walls and lanes need a search through many tiles
 * or road pieces, so Site measures them once on a grid, and later questions only blend four cells.
 * Bushes, camps and courts are few shapes and are measured exactly at each call. Field serves as
 * that grid, and also as a canvas on which triangles are marked and blurred. Site keeps a
 * reference to its layout, which must outlive it.
 */
#include "assets/arena/site.h"

#include <algorithm>

#include "assets/model/mesh.h"

namespace kv::art {
namespace {

using Points = ArenaLayout::Points;

// Where each search for the nearest begins, so it is also the answer, less any margin, when there
// is nothing to find.
constexpr float kFarAway = 1000;
constexpr float kLaneHalfWidth = 2.1f;
constexpr int kFieldCells = 256;

constexpr float kCitadelCourt = 7.2f;
constexpr float kSpringCourt = 5.6f;

constexpr float kTowerCourt = 2.4f;
constexpr float kMiddleCourt = 4.8f;

float ToBox(Vec2 point, Vec2 center, Vec2 size) {
  const Vec2 beyond = glm::abs(point - center) - size / 2.0f;
  // The first term counts outside the box, the second inside. For a 2 by 2 box at the origin, (4,
  // 5) gives 5 and (0.5, 0) gives -0.5.
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

float ToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The floor of 1e-6 keeps a segment of no length from dividing by zero; it then acts as a point.
  const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f);
  return glm::distance(point, from + along * Clamp01(share));
}

// Cuts every corner, as walkers do.
Points Rounded(const Points& line) {
  // Keeps both ends and trades each corner for two points, at 0.8 of the piece before and 0.2 of
  // the piece after, so n points become 2n. The line must not be empty.
  Points rounded{line.front()};
  for (size_t i = 1; i < line.size(); ++i) {
    rounded.push_back(glm::mix(line[i - 1], line[i], 0.2f));
    rounded.push_back(glm::mix(line[i - 1], line[i], 0.8f));
  }
  rounded.push_back(line.back());
  return rounded;
}

Field LaneDistances(const ArenaLayout& layout) {
  std::vector<Points> roads;
  // A copy, as its ends are changed: it now runs from one citadel to the other. One side's lanes
  // are therefore enough for the whole map.
  for (Points road : layout.sides[0].lanes) {
    road.insert(road.begin(), layout.sides[0].citadel);
    road.back() = layout.sides[1].citadel;
    roads.push_back(Rounded(Rounded(road)));
  }
  for (const ArenaLayout::Side& side : layout.sides) {
    roads.push_back({side.heroes.front(), side.citadel});
  }
  return Field(kFieldCells, kPaintedSize, [&](Vec2 point) {
    float nearest = kFarAway;
    for (const Points& road : roads) {
      for (size_t i = 1; i < road.size(); ++i) {
        nearest = std::min(nearest, ToSegment(point, road[i - 1], road[i]));
      }
    }
    return nearest - kLaneHalfWidth;
  });
}

Field WallDistances(const ArenaLayout& layout) {
  // The tiles on either side of a wall's face: the open ones, then the walls.
  std::array<Points, 2> faces;
  // Goes one tile past the map on every side, so that faces along its border are found as well.
  for (int y = -1; y <= VexTileMap::kTileRowCount; ++y) {
    for (int x = -1; x <= VexTileMap::kTileColumnCount; ++x) {
      const bool isWall = layout.IsWall({x, y});
      // A tile whose four neighbours are of its own kind lies on no face. Leaving it out shortens
      // the search made for every cell.
      if (layout.IsWall({x - 1, y}) == isWall && layout.IsWall({x + 1, y}) == isWall &&
          layout.IsWall({x, y - 1}) == isWall && layout.IsWall({x, y + 1}) == isWall) {
        continue;
      }
      const Vec3 center = VexTileMap::GetCenterOfTile(x, y);
      faces[isWall].emplace_back(center.x, center.z);
    }
  }
  return Field(kFieldCells, kScenerySize, [&](Vec2 point) {
    const glm::ivec2 tile =
        glm::floor(Vec2(point.x - VexTileMap::kWestEdge, VexTileMap::kNorthEdge - point.y) /
                   VexTileMap::kSingleTileSize);
    const bool isWall = layout.IsWall({tile.x, tile.y});
    float nearest = kFarAway;
    // An open point looks for the nearest wall tile, and a point in a wall for the nearest open
    // one; the sign is added at the end.
    for (const Vec2 face : faces[!isWall]) {
      nearest = std::min(nearest, ToBox(point, face, Vec2(VexTileMap::kSingleTileSize)));
    }
    return isWall ? -nearest : nearest;
  });
}

}  // namespace

float Chance(glm::ivec2 cell, int salt) {
  // The factors are unsigned, so negative cells and large products wrap around instead of
  // overflowing.
  return Noise(cell.x * 73856093u ^ cell.y * 19349663u ^ salt * 83492791u) * 0.5f + 0.5f;
}

float Swell(Vec2 point, int salt) {
  const glm::ivec2 cell = glm::floor(point);
  // The eased share is flat at both ends, and neighbouring cells use the same corner values, so no
  // crease shows between cells.
  const Vec2 share = glm::smoothstep(0.0f, 1.0f, point - Vec2(cell));
  const auto row = [&](int y) {
    return glm::mix(Chance({cell.x, y}, salt), Chance({cell.x + 1, y}, salt), share.x);
  };
  return glm::mix(row(cell.y), row(cell.y + 1), share.y);
}

Field::Field(int cells, float size) : cells(cells), size(size), values(cells * cells) {}

Field::Field(int cells, float size, const std::function<float(Vec2)>& valueAt)
    : Field(cells, size) {
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) values[y * cells + x] = valueAt(CenterOf(x, y));
  }
}

Vec2 Field::CenterOf(int x, int y) const {
  // With 256 cells over 80, cell (0, 0) is centred on (-39.84, 39.84): rows run south while y
  // grows north.
  return Vec2(2 * x + 1 - cells, cells - 2 * y - 1) * (size / 2 / cells);
}

Vec2 Field::ToGrid(Vec2 point) const {
  const Vec2 place = (Vec2(point.x, -point.y) / size + 0.5f) * float(cells) - 0.5f;
  // Undoes CenterOf. Stopping just short of the last cell leaves a neighbour to the right and
  // below for At to read: with 256 cells the highest start is 254.
  return glm::clamp(place, 0.0f, cells - 1.001f);
}

float Field::At(Vec2 point) const {
  const Vec2 place = ToGrid(point);
  const glm::ivec2 cell = place;
  const Vec2 share = place - Vec2(cell);
  const float* corner = &values[cell.y * cells + cell.x];
  return glm::mix(glm::mix(corner[0], corner[1], share.x),
                  glm::mix(corner[cells], corner[cells + 1], share.x), share.y);
}

void Field::Cover(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 one = ToGrid(glm::min(a, glm::min(b, c)));
  const Vec2 other = ToGrid(glm::max(a, glm::max(b, c)));
  // The rows are flipped, so the largest y gives the first row. The clamp in ToGrid keeps both
  // loops on the grid even if the triangle leaves it.
  for (int y = ToInt(other.y); y <= one.y + 1; ++y) {
    for (int x = ToInt(one.x); x <= other.x + 1; ++x) {
      const Vec2 point = CenterOf(x, y);
      const auto isLeftOf = [point](Vec2 from, Vec2 to) {
        return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
      };
      const bool side = isLeftOf(a, b);
      // Inside means on the same side of all three edges, whichever way the triangle winds. Only
      // cell centres are tested, so a sliver that passes between them leaves no mark.
      if (isLeftOf(b, c) == side && isLeftOf(c, a) == side) values[y * cells + x] = 1;
    }
  }
}

void Field::Blur(float radius) {
  // Half the radius, in cells: 0.7 on 512 cells over 80 gives 2, a window of 5. At least one
  // neighbour to either side counts, however small the radius.
  const int reach = std::max(1, ToInt(radius * cells / size / 2));
  std::vector<float> turned(values.size());
  // Each pass blurs the rows and swaps them with the columns, so both get two passes.
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = 0; y < cells; ++y) {
      for (int x = 0; x < cells; ++x) {
        float sum = 0;
        for (int i = x - reach; i <= x + reach; ++i) {
          // Past the edge the last cell is repeated, so borders do not fade towards 0.
          sum += values[y * cells + std::clamp(i, 0, cells - 1)];
        }
        turned[x * cells + y] = sum / (2 * reach + 1);
      }
    }
    values.swap(turned);
  }
}

Site::Site(const ArenaLayout& layout)
    : layout(layout), walls(WallDistances(layout)), lanes(LaneDistances(layout)) {
  // The order matters where courts overlap, as they are painted in turn: the middle first, then
  // for each side its spring, citadel and towers.
  courts.push_back({Vec2(0), kMiddleCourt, Court::kNeutral, 2});
  for (int side = 0; side < std::ssize(layout.sides); ++side) {
    const Vec2 citadel = layout.sides[side].citadel;
    const Vec2 spring = layout.sides[side].heroes.front();

    courts.push_back({spring, kSpringCourt, side, layout.springRadius + 1});
    courts.push_back({citadel, kCitadelCourt, side, 3.6f});
    for (const Vec2 tower : layout.sides[side].towers) {
      // No ring reaches an inlay this far out, so towers have no coloured stones.
      courts.push_back({tower, kTowerCourt, side, kFarAway});
    }
  }
}

float Site::ToBush(Vec2 point) const {
  constexpr float kCorner = 0.5f;
  float nearest = kFarAway;
  for (const auto& [center, size] : layout.bushes) {
    // The box shrinks by the corner's radius and the distance grows it back, which rounds the
    // corners and leaves the sides in place.
    nearest = std::min(nearest, ToBox(point, center, size - 2 * kCorner) - kCorner);
  }
  return nearest;
}

float Site::ToCamp(Vec2 point) const {
  float nearest = kFarAway;
  for (const Vec2 camp : layout.camps) nearest = std::min(nearest, glm::distance(point, camp));
  return nearest - kCampRadius;
}

float Site::ToCourt(Vec2 point) const {
  float nearest = kFarAway;
  for (const Court& court : courts) {
    nearest = std::min(nearest, glm::distance(point, court.center) - court.radius);
  }
  return nearest;
}

}  // namespace kv::art
