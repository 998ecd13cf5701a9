#include "assets/arena/dressing.h"

#include <algorithm>
#include <map>
#include <utility>

#include "assets/model/model.h"

namespace kv::art {
namespace {

using Tile = VexPointInt2;
using Tiles = std::vector<Tile>;

constexpr float kTile = VexTileMap::kSingleTileSize;
constexpr Tile kNeighbours[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A prop may hide this much of a unit that stands right behind it, and may be taller by the slope
// of the camera's gaze for each unit of wall between them.
constexpr float kHeadroom = 1.25f;
constexpr float kGazeSlope = 1.19f;

// A free-standing wall of this many tiles, which fills this share of its box, was built by hand.
constexpr int kLeastRuinTiles = 36;
constexpr float kLeastRuinFill = 0.83f;
constexpr float kCourseHeight = 0.42f;

Vec2 CenterOf(Tile tile) {
  const Vec3 center = VexTileMap::GetCenterOfTile(tile);
  return {center.x, center.z};
}

Vec2 Heading(float degrees) {
  return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

// The groups of wall tiles that touch each other. The first is the border, if the corner is a wall.
std::vector<Tiles> FindWalls(const ArenaLayout& layout) {
  const auto remaining = std::make_unique<VexTileMap>(layout.walls);
  const auto take = [&](Tile tile) {
    return VexTileMap::Contains(tile) && std::exchange((*remaining)[tile], 0) > 0;
  };
  std::vector<Tiles> walls;
  for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
    for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
      if (!take({x, y})) continue;
      Tiles& wall = walls.emplace_back(Tiles{{x, y}});
      for (size_t i = 0; i < wall.size(); ++i) {
        for (const Tile step : kNeighbours) {
          if (take(wall[i] + step)) wall.push_back(wall[i] + step);
        }
      }
    }
  }
  return walls;
}

bool IsRuin(const Tiles& wall) {
  const auto [west, east] = std::ranges::minmax(wall, {}, &Tile::x);
  const auto [north, south] = std::ranges::minmax(wall, {}, &Tile::y);
  const int box = (east.x - west.x + 1) * (south.y - north.y + 1);
  return wall.size() >= kLeastRuinTiles && wall.size() >= box * kLeastRuinFill;
}

class Dresser {
 public:
  Dresser(const Site& site, const Script& script) : site(site), script(script) {}

  std::vector<Mesh> Dress() {
    for (const Tiles& wall : FindWalls(site.layout))
      IsRuin(wall) ? BuildRuin(wall) : PileRocks(wall);
    PlantTrees();
    PlantBushes();
    for (const Vec2 camp : site.layout.camps) LitterCamp(camp);
    for (const int side : {0, 1}) RingSpring(side);
    StrewMeadow();
    return std::move(placed);
  }

 private:
  float Between(float least, float most) { return glm::mix(least, most, Chance({++draws, 0}, 1)); }
  bool OneIn(float times) { return Between(0, times) < 1; }
  const char* AnyOf(std::initializer_list<const char*> names) {
    return names.begin()[ToInt(Between(0, names.size() - 0.001f))];
  }

  const Mesh& Prop(const std::string& name) {
    const auto [entry, isNew] = props.try_emplace(name);
    if (isNew) {
      std::vector<Statement> statements = script.statements;
      statements.push_back({script.files.front().string(), "use", {name}, {}, {}});
      entry->second = BuildModel(statements).mesh;
    }
    return entry->second;
  }

  // No two are quite the same colour.
  void Place(const std::string& name, Vec3 at, float yaw, Vec3 size) {
    Mesh& mesh = placed.emplace_back(Prop(name));
    mesh.Transform(Placement(at, Euler(0, yaw, 0), size));
    const float warmth = Between(-0.035f, 0.035f);
    const Vec3 tint = Between(0.94f, 1.05f) + Vec3(warmth, 0, -warmth);
    mesh.ForEachVertex([tint](Vertex& vertex) { vertex.paint.rgb *= tint; });
  }

  // On the ground, turned anyhow, and squashed if it would hide a fight.
  void Stand(const std::string& name, Vec2 point, float size, float stretch = 1) {
    const float height = std::min(size * stretch, Headroom(point) / Prop(name).Extent().max.y);
    Place(name, {point.x, 0, point.y}, Between(0, 360), {size, height, size});
  }

  float Headroom(Vec2 point) const {
    float behind = 0;
    while (behind < 6 && site.ToWall(point + Vec2(0, behind)) < 0) behind += 0.25f;
    return kHeadroom + behind * kGazeSlope;
  }

  // Visits a point somewhere in each cell of a grid over a square about the origin.
  template <class Visit>
  void Scatter(float size, float spacing, Visit visit) {
    int row = 0;
    for (float z = -size / 2; z < size / 2; z += spacing * 0.87f, ++row) {
      for (float x = -size / 2 + row % 2 * spacing / 2; x < size / 2; x += spacing) {
        visit(Vec2(x, z) + Vec2{Between(-0.3f, 0.3f), Between(-0.3f, 0.3f)} * spacing);
      }
    }
  }

  // Big boulders go first, as deep in the wall as they are wide, and smaller ones close the gaps.
  void PileRocks(Tiles wall) {
    constexpr float kDeepest = 1.4f;
    const auto depth = [this](Tile tile) { return -site.ToWall(CenterOf(tile)); };
    std::erase_if(wall, [&](Tile tile) { return depth(tile) > kDeepest; });
    std::ranges::stable_sort(wall, std::greater(), [&](Tile tile) {
      return depth(tile) + Chance({tile.x, tile.y}, 2) * 0.5f;
    });
    std::vector<std::pair<Vec2, float>> boulders;
    for (const Tile tile : wall) {
      const Vec2 point = CenterOf(tile);
      if (std::ranges::any_of(boulders, [point](const auto& boulder) {
            return glm::distance(point, boulder.first) < boulder.second * 0.95f;
          })) {
        continue;
      }
      const float radius = depth(tile) + Between(0.15f, 0.4f);
      boulders.emplace_back(point, radius);
      const bool isShrub = radius < 0.9f && OneIn(3.5f);
      const char* name =
          isShrub ? AnyOf({"shrub", "shrub", "heather"}) : AnyOf({"boulder", "crag", "slab"});
      Stand(name, point, radius, Between(0.85f, 1.3f));
    }
  }

  bool IsFace(Tile tile) const {
    const auto isOpen = [&](int x, int y) { return !site.layout.IsWall(tile + Tile{x, y}); };
    if (isOpen(0, 0)) return false;
    return isOpen(1, 0) || isOpen(-1, 0) || isOpen(0, 1) || isOpen(0, -1) || isOpen(1, 1) ||
           isOpen(1, -1) || isOpen(-1, 1) || isOpen(-1, -1);
  }

  // A shell of masonry, fallen to one course in places, with columns and thicket inside.
  void BuildRuin(const Tiles& wall) {
    for (int course = 0; course < 3; ++course) {
      Tiles toLay = wall;
      std::erase_if(toLay, [&](Tile tile) {
        return !IsFace(tile) || 0.9f + Swell(CenterOf(tile) / 1.7f, 3) * 2.2f < course + 0.3f;
      });
      if (course % 2 == 1) std::ranges::reverse(toLay);
      LayCourse(std::move(toLay), course);
    }
    for (const Tile tile : wall) {
      if (IsFace(tile) || (tile.x + tile.y) % 2 == 1) continue;
      const Vec2 point = CenterOf(tile);
      if (tile.y % 4 == 0 && OneIn(1.6f)) {
        Stand(AnyOf({"column", "column", "stump"}), point, 1, Between(0.85f, 1.1f));
      } else {
        Stand(AnyOf({"shrub", "shrub", "shrub", "heather"}), point, Between(0.7f, 0.95f), 1.2f);
      }
    }
  }

  // Stones two tiles long where they fit.
  void LayCourse(Tiles tiles, int course) {
    while (!tiles.empty()) {
      const Tile first = tiles.back();
      Tile last = first;
      tiles.pop_back();
      for (const Tile step : kNeighbours) {
        if (last == first && !OneIn(5) && std::erase(tiles, first + step) > 0) last = first + step;
      }
      const Vec2 middle = (CenterOf(first) + CenterOf(last)) / 2.0f;
      const Vec2 size = glm::abs(CenterOf(first) - CenterOf(last)) + kTile - course * 0.04f;
      const char* name = AnyOf({"ashlar", "ashlar", "mossy-ashlar"});
      const float yaw = Between(-4, 4);
      Place(name, {middle.x, course * kCourseHeight, middle.y}, yaw,
            {size.x, kCourseHeight * Between(1, 1.12f), size.y});
    }
  }

  void PlantTrees() {
    constexpr float kDeepForest = 6;
    Scatter(kScenerySize, 2.1f, [&](Vec2 point) {
      const float depth = -site.ToWall(point);
      if (depth < 1.3f || depth > kDeepForest) return;
      const char* name = TreeAt(point);
      const float size = Between(0.95f, 1.25f) + depth * 0.06f;
      const float room = Headroom(point) / Prop(name).Extent().max.y;
      Stand(room < 0.8f ? "shrub" : name, point, std::clamp(room, 0.9f, size));
    });
    Scatter(kScenerySize, 3.1f, [&](Vec2 point) {
      if (-site.ToWall(point) < kDeepForest + 0.4f) return;
      const char* name = OneIn(14) ? "crag" : TreeAt(point);
      const float size = Between(1.5f, 1.95f);
      Stand(name, point, size, Between(0.8f, 1));
    });
  }

  // Each kind keeps to its own stands.
  const char* TreeAt(Vec2 point) {
    if (Swell(point / 8.0f, 4) + Between(-0.2f, 0.2f) > 0.5f) return "pine";
    return OneIn(5) ? "golden-oak" : "oak";
  }

  void PlantBushes() {
    Scatter(kPaintedSize, 0.56f, [&](Vec2 point) {
      const float depth = -site.ToBush(point);
      if (depth < 0.08f) return;
      const float size = Between(0.85f, 1.1f) * std::min(1.0f, 0.75f + depth * 0.5f);
      Stand(OneIn(6) ? "seeding-grass" : "tall-grass", point, size);
    });
  }

  // Nothing here is high enough to pass for a wall.
  void LitterCamp(Vec2 camp) {
    for (float angle = 0; angle < 350; angle += Between(20, 32)) {
      const Vec2 point = camp + Heading(angle) * Between(0.92f, 1.08f) * Site::kCampRadius;
      const char* name = AnyOf({"pebble", "pebble", "pebble", "toadstools", "bone"});
      Stand(name, point, Between(1.3f, 1.9f));
    }
  }

  // Crystals grow from the wall wherever it comes near the water.
  void RingSpring(int side) {
    const Vec2 spring = site.layout.sides[side].heroes.front();
    for (float angle = 0; angle < 360; angle += 24) {
      for (float reach = site.layout.springRadius; reach < site.layout.springRadius + 3;
           reach += 0.2f) {
        const Vec2 point = spring + Heading(angle) * reach;
        if (site.ToWall(point) > -0.25f) continue;
        Stand(side == 0 ? "blue-crystals" : "red-crystals", point, Between(0.9f, 1.3f));
        break;
      }
    }
  }

  void StrewMeadow() {
    Scatter(kPaintedSize, 1, [&](Vec2 point) {
      const float toWall = site.ToWall(point);
      const float toLane = site.ToLane(point);
      if (std::min({toWall, site.ToBush(point), site.ToCamp(point), site.ToCourt(point)}) < 0.15f ||
          toLane < -0.4f) {
        return;
      }
      const float size = Between(0.8f, 1.25f);
      if (toLane < 0.5f) {
        if (OneIn(5)) Stand(AnyOf({"pebble", "tuft"}), point, size);
      } else if (toWall < 0.9f) {
        if (OneIn(1.6f)) Stand(AnyOf({"tuft", "tuft", "fern", "fern", "pebble"}), point, size);
      } else if (Swell(point / 3.5f, 5) > 0.7f) {
        const char* flowers[]{"daisies", "buttercups", "thistles"};
        if (OneIn(1.7f)) Stand(flowers[ToInt(Swell(point / 6.0f, 6) * 2.99f)], point, size);
      } else if (OneIn(11)) {
        Stand(AnyOf({"tuft", "tuft", "tuft", "pebble"}), point, size);
      }
    });
  }

  const Site& site;
  const Script& script;
  std::map<std::string, Mesh> props;
  std::vector<Mesh> placed;
  int draws = 0;
};

}  // namespace

std::vector<Mesh> DressArena(const Site& site, const Script& props) {
  return Dresser(site, props).Dress();
}

}  // namespace kv::art
