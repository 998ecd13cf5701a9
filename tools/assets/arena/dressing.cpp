/*
 * Fills the arena with copies of prop meshes, chosen and sized by how far each point lies from
 * walls, bushes, lanes and camps. Dress runs the passes once, in an order that matters: crystals
 * and walls record what they occupy in `taken`, which the rocks and ruins consult, and the walls
 * fill `islands`, which keeps the forest off free-standing walls. Place and Stand put down the
 * props for all passes. One draw counter serves them all, so an added, removed or reordered draw
 * changes the dressing that follows.
 */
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
// Only tiles that share an edge count, so walls that touch at a corner are separate groups, and a
// long stone cannot lie diagonally.
constexpr Tile kNeighbours[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A prop may hide this much of a unit that stands right behind it, and may be taller by the slope
// of the camera's gaze for each unit of wall between them.
constexpr float kHeadroom = 1.25f;
constexpr float kGazeSlope = 1.19f;

// A free-standing wall of this many tiles, which fills this share of its box, was built by hand.
constexpr int kLeastRuinTiles = 36;
// With both limits, 41 tiles in a 7 by 7 box make a ruin, since 49 * 0.83 is about 40.7, but 40
// tiles there do not.
constexpr float kLeastRuinFill = 0.83f;
constexpr float kCourseHeight = 0.5f;
constexpr int kMostCourses = 3;

// How deep in the border the rocks give way to trees, and in a free-standing wall a tree has room.
constexpr float kForestEdge = 1.35f;
constexpr float kLeastTreeDepth = 1.9f;

struct Circle {
  Vec2 center;
  float radius;
};

Vec2 CenterOf(Tile tile) {
  const Vec3 center = VexTileMap::GetCenterOfTile(tile);
  return {center.x, center.z};
}

// Zero degrees points to +z and 90 to +x.
Vec2 Heading(float degrees) {
  return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

// The groups of wall tiles that touch each other.
std::vector<Tiles> FindWalls(const ArenaLayout& layout) {
  const auto remaining = std::make_unique<VexTileMap>(layout.walls);
  const auto take = [&](Tile tile) {
    // Testing and clearing in one step puts each wall tile in exactly one group. Contains comes
    // first, so that no tile off the map is looked up.
    return VexTileMap::Contains(tile) && std::exchange((*remaining)[tile], 0) > 0;
  };
  std::vector<Tiles> walls;
  for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
    for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
      if (!take({x, y})) continue;
      Tiles& wall = walls.emplace_back(Tiles{{x, y}});
      // The list is also the queue of the flood fill: it grows while it is walked, so the loop
      // uses an index and reads the size anew each time.
      for (size_t i = 0; i < wall.size(); ++i) {
        for (const Tile step : kNeighbours) {
          if (take(wall[i] + step)) wall.push_back(wall[i] + step);
        }
      }
    }
  }
  return walls;
}

bool IsBorder(const Tiles& wall) {
  return std::ranges::any_of(wall, [](Tile tile) {
    return std::ranges::any_of(kNeighbours,
                               [tile](Tile step) { return !VexTileMap::Contains(tile + step); });
  });
}

bool IsRuin(const Tiles& wall) {
  // The wall must have at least one tile, which FindWalls ensures. Rows count southwards, so the
  // smallest y is the north end.
  const auto [west, east] = std::ranges::minmax(wall, {}, &Tile::x);
  const auto [north, south] = std::ranges::minmax(wall, {}, &Tile::y);
  const int box = (east.x - west.x + 1) * (south.y - north.y + 1);
  return wall.size() >= kLeastRuinTiles && wall.size() >= box * kLeastRuinFill;
}

class Dresser {
 public:
  Dresser(const Site& site, const Script& script) : site(site), script(script) {}

  std::vector<Mesh> Dress() {
    for (const int side : {0, 1}) RingSpring(side);
    for (const Tiles& wall : FindWalls(site.layout)) DressWall(wall);
    PlantForest();
    PlantBushes();
    for (const Vec2 camp : site.layout.camps) LitterCamp(camp);
    StrewMeadow();
    // The meshes are moved out, so a Dresser is good for one call.
    return std::move(placed);
  }

 private:
  float Between(float least, float most) { return glm::mix(least, most, Chance({++draws, 0}, 1)); }
  // With evenly spread draws OneIn(5) holds once in five and OneIn(2.5f) twice in five. Each call
  // uses up a draw.
  bool OneIn(float times) { return Between(0, times) < 1; }
  const char* AnyOf(std::initializer_list<const char*> names) {
    // The range stops just short of the count, so the highest draw among three names, 2.999, still
    // picks the last one. Repeating a name in the list raises its odds.
    return names.begin()[ToInt(Between(0, names.size() - 0.001f))];
  }

  const Mesh& Prop(const std::string& name) {
    // Each prop is built on first use, from a copy of the script's statements with one "use" of
    // that name at the end. References to map entries stay valid while more props are added.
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
    // The copy is what gets moved and tinted, so the cached prop stays clean for the next use.
    Mesh& mesh = placed.emplace_back(Prop(name));
    mesh.Transform(Placement(at, Euler(0, yaw, 0), size));
    const float warmth = Between(-0.035f, 0.035f);
    // Warmth trades blue for red: brightness 1 with warmth 0.03 gives (1.03, 1, 0.97).
    const Vec3 tint = Between(0.94f, 1.05f) + Vec3(warmth, 0, -warmth);
    mesh.ForEachVertex([tint](Vertex& vertex) { vertex.paint.rgb *= tint; });
  }

  // On the ground, turned anyhow, and squashed if it would hide a fight.
  void Stand(const std::string& name, Vec2 point, float size, float stretch = 1) {
    // Headroom over the prop's own height is the largest vertical scale allowed. A prop 2 high in
    // the open, with headroom 1.25, is held to 0.625 while its width keeps the full size.
    const float height = std::min(size * stretch, Headroom(point) / Prop(name).Extent().max.y);
    Place(name, {point.x, 0, point.y}, Between(0, 360), {size, height, size});
  }

  float Headroom(Vec2 point) const {
    // Walks towards +z in quarter steps until the wall ends, or for 6 units. If the wall ends
    // between 0.75 and 1 behind the point, the result is 1.25 + 1.19 = 2.44; in the open it is
    // 1.25.
    float behind = 0;
    while (behind < 6 && site.ToWall(point + Vec2(0, behind)) < 0) behind += 0.25f;
    return kHeadroom + behind * kGazeSlope;
  }

  // Visits a point somewhere in each cell of a grid over a square about the origin.
  template <class Visit>
  void Scatter(float size, float spacing, Visit visit) {
    int row = 0;
    // Rows are closer together than points within a row, and odd rows shift by half a step, which
    // comes near a grid of equal triangles. The shift of each point takes two draws even if the
    // visitor then turns the point down.
    for (float z = -size / 2; z < size / 2; z += spacing * 0.87f, ++row) {
      for (float x = -size / 2 + row % 2 * spacing / 2; x < size / 2; x += spacing) {
        visit(Vec2(x, z) + Vec2{Between(-0.3f, 0.3f), Between(-0.3f, 0.3f)} * spacing);
      }
    }
  }

  // ToWall is negative inside a wall, so depth is positive there.
  float Depth(Tile tile) const { return -site.ToWall(CenterOf(tile)); }

  // Whether one of the big things on the walls stands there, or within `margin`.
  bool IsTaken(Vec2 point, float margin = 0) const {
    return std::ranges::any_of(taken, [&](const Circle& circle) {
      return glm::distance(point, circle.center) < circle.radius + margin;
    });
  }

  void DressWall(Tiles wall) {
    if (IsBorder(wall)) {
      // Deeper border tiles are left to PlantForest, which starts at the same depth.
      std::erase_if(wall, [this](Tile tile) { return Depth(tile) > kForestEdge; });
      return PileRocks(std::move(wall));
    }
    for (const Tile tile : wall) islands.push_back(CenterOf(tile));
    const Tile heart = std::ranges::max(wall, {}, [this](Tile tile) { return Depth(tile); });
    if (Depth(heart) > kLeastTreeDepth) {
      // The counter goes up before the test, so the first lone tree is golden and the kinds then
      // alternate. Its circle is recorded before rocks or ruin are built, so that they leave room
      // for it.
      Stand(++loneTrees % 2 == 0 ? "old-oak" : "old-golden-oak", CenterOf(heart), 1.3f);
      taken.push_back({CenterOf(heart), 1});
    }
    IsRuin(wall) ? BuildRuin(wall) : PileRocks(wall);
  }

  // Big boulders go first, as deep in the wall as they are wide, and smaller ones close the gaps.
  void PileRocks(Tiles wall) {
    // The sort may ask for a tile's key many times, so the noise must depend on the tile alone. A
    // draw from Between would give a new key each time and break the ordering.
    std::ranges::stable_sort(wall, std::greater(), [this](Tile tile) {
      return Depth(tile) + Chance({tile.x, tile.y}, 2) * 1.1f;
    });
    for (const Tile tile : wall) {
      const Vec2 point = CenterOf(tile);
      if (IsTaken(point)) continue;
      // A tile at depth 0.5 gets a radius from 0.62 to 0.8. IsTaken looks only at the centre of
      // the next tile, so neighbouring rocks may overlap, which closes the gaps.
      const float radius = std::min(Depth(tile), 0.95f) + Between(0.12f, 0.3f);
      taken.push_back({point, radius * 0.95f});
      if (Swell(point / 2.5f, 7) + Between(-0.2f, 0.2f) > 0.62f) {
        Stand(AnyOf({"shrub", "shrub", "shrub", "heather"}), point, radius * 1.1f);
      } else {
        Stand(AnyOf({"boulder", "crag", "slab"}), point, radius, Between(0.9f, 1.45f));
      }
    }
  }

  bool IsFace(Tile tile) const {
    // Diagonal neighbours count too, so the corners of a ruin get stones. IsWall is true beyond
    // the map, so its edge does not make a face.
    const auto isOpen = [&](int x, int y) { return !site.layout.IsWall(tile + Tile{x, y}); };
    if (isOpen(0, 0)) return false;
    return isOpen(1, 0) || isOpen(-1, 0) || isOpen(0, 1) || isOpen(0, -1) || isOpen(1, 1) ||
           isOpen(1, -1) || isOpen(-1, 1) || isOpen(-1, -1);
  }

  // A raised floor, what is left of the walls round it, and columns and thicket within.
  void BuildRuin(const Tiles& wall) {
    Tiles standing;
    for (const Tile tile : wall) {
      if (IsFace(tile)) {
        standing.push_back(tile);
      } else {
        const Vec2 point = CenterOf(tile);
        Place("turf", {point.x, kCourseHeight * 0.8f, point.y}, 0, Vec3(kTile * 1.1f));
      }
    }
    // The lowest course is laid on all face tiles, before any are dropped.
    LayCourse(standing, 0);
    for (int course = 1; course <= kMostCourses; ++course) {
      // Tiles are struck from the same list course after course, so no stone hangs over a gap. The
      // noise must reach 0.38, 0.56 and 0.74 in turn, and the nominal top, at 1, 1.5 and 2, must
      // fit the headroom; with headroom 1.25 only course 1 can remain.
      std::erase_if(standing, [&](Tile tile) {
        const Vec2 point = CenterOf(tile);
        return Swell(point / 1.9f, 3) < 0.2f + course * 0.18f ||
               (course + 1) * kCourseHeight > Headroom(point);
      });
      // LayCourse takes tiles from the back, so successive courses are paired from opposite ends.
      std::ranges::reverse(standing);
      LayCourse(standing, course);
    }
    for (const Tile tile : wall) {
      const Vec2 point = CenterOf(tile);
      if (IsTaken(point, 0.3f)) continue;
      // Headroom above 2.4 needs a full unit of wall behind the point, since 0.75 gives only about
      // 2.14. Each thing planted joins `taken`, which spaces out the ones after it.
      if (!IsFace(tile) && Depth(tile) < 1.3f && Headroom(point) > 2.4f && OneIn(1.7f)) {
        Stand(AnyOf({"column", "column", "stump"}), point, 1);
        taken.push_back({point, 1.3f});
      } else if (OneIn(IsFace(tile) ? 7 : 2.5f)) {
        Stand(AnyOf({"shrub", "shrub", "heather"}), point, Between(0.65f, 0.85f), 1.35f);
        taken.push_back({point, 0.5f});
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
        // A stone takes at most one partner: once `last` differs from `first`, the other steps are
        // skipped. Erasing the partner from the list keeps it from being laid twice.
        if (last == first && !OneIn(5) && std::erase(tiles, first + step) > 0) last = first + step;
      }
      const Vec2 middle = (CenterOf(first) + CenterOf(last)) / 2.0f;
      // A pair comes out two tiles long and one wide. Each course is 0.04 narrower than the one
      // below, so the wall tapers.
      const Vec2 size = glm::abs(CenterOf(first) - CenterOf(last)) + kTile - course * 0.04f;
      const char* name = AnyOf({"ashlar", "ashlar", "mossy-ashlar"});
      const float yaw = Between(-4, 4);
      Place(name, {middle.x, course * kCourseHeight, middle.y}, yaw,
            {size.x, kCourseHeight * Between(1, 1.12f), size.y});
    }
  }

  void PlantForest() {
    constexpr float kDeepForest = 6;
    Scatter(kScenerySize, 2.3f, [&](Vec2 point) {
      const float depth = -site.ToWall(point);
      if (depth < kForestEdge || depth > kDeepForest) return;
      const auto isHere = [point](Vec2 tile) { return glm::distance(point, tile) < kTile; };
      if (std::ranges::any_of(islands, isHere)) return;
      const char* name = TreeAt(point);
      const float size = Between(0.95f, 1.25f) + depth * 0.06f;
      // This is the scale at which the tree just fits. Below 0.8 a shrub takes its place; at 0.85
      // the width is held at 0.95 and Stand squashes the height. At the least depth `size` is at
      // least 0.95 + 1.35 * 0.06, about 1.03, so the bounds of the clamp stay in order.
      const float room = Headroom(point) / Prop(name).Extent().max.y;
      Stand(room < 0.8f ? "shrub" : name, point, std::clamp(room, 0.95f, size));
    });
    Scatter(kScenerySize, 3.3f, [&](Vec2 point) {
      // The deep forest is sparser, with larger trees, and starts 0.4 further in so that it keeps
      // clear of the dense belt.
      if (-site.ToWall(point) < kDeepForest + 0.4f) return;
      const char* name = TreeAt(point);
      const float size = Between(1.5f, 1.95f);
      Stand(name, point, size, Between(0.8f, 1));
    });
  }

  // Each kind keeps to its own stands.
  const char* TreeAt(Vec2 point) {
    // The draw blurs the line between pines and oaks, so that stands mix where they meet.
    if (Swell(point / 8.0f, 4) + Between(-0.2f, 0.2f) > 0.5f) return "pine";
    return OneIn(5) ? "golden-oak" : "oak";
  }

  void PlantBushes() {
    Scatter(kPaintedSize, 0.68f, [&](Vec2 point) {
      const float depth = -site.ToBush(point);
      if (depth < 0.08f) return;
      // Grass is lower at the rim of a bush: the factor is 0.79 at depth 0.08 and reaches 1 at
      // depth 0.5.
      const float size = Between(0.85f, 1.1f) * std::min(1.0f, 0.75f + depth * 0.5f);
      Stand(OneIn(6) ? "seeding-grass" : "tall-grass", point, size);
    });
  }

  // Nothing here is high enough to pass for a wall.
  void LitterCamp(Vec2 camp) {
    // Stopping at 350 keeps the last prop at least 10 degrees from the first. The uneven steps
    // give 11 to 18 props in a ring.
    for (float angle = 0; angle < 350; angle += Between(20, 32)) {
      const Vec2 point = camp + Heading(angle) * Between(0.92f, 1.08f) * Site::kCampRadius;
      const char* name = AnyOf({"pebble", "pebble", "pebble", "toadstools", "bone"});
      Stand(name, point, Between(1.3f, 1.9f));
    }
  }

  // Crystals grow from the wall wherever it comes near the water.
  void RingSpring(int side) {
    const Vec2 spring = site.layout.sides[side].heroes.front();
    for (float angle = 0; angle < 360; angle += 40) {
      // Along each of nine headings this looks outwards from the water's edge for a point at least
      // 0.45 inside a wall. The first one found gets the crystals and ends the search; a heading
      // that meets no wall within 3 units gets none.
      for (float reach = site.layout.springRadius; reach < site.layout.springRadius + 3;
           reach += 0.2f) {
        const Vec2 point = spring + Heading(angle) * reach;
        if (site.ToWall(point) > -0.45f) continue;
        Stand(side == 0 ? "blue-crystals" : "red-crystals", point, Between(1.1f, 1.4f));
        taken.push_back({point, 1.0f});
        break;
      }
    }
  }

  void StrewMeadow() {
    Scatter(kPaintedSize, 1, [&](Vec2 point) {
      const float toWall = site.ToWall(point);
      const float toLane = site.ToLane(point);
      // Distances are negative inside a thing, so this keeps props 0.15 clear of walls, bushes,
      // camps and courts. A lane is laxer: its outer 0.4 may be strewn and only the middle stays
      // bare.
      if (std::min({toWall, site.ToBush(point), site.ToCamp(point), site.ToCourt(point)}) < 0.15f ||
          toLane < -0.4f) {
        return;
      }
      const float size = Between(0.8f, 1.25f);
      if (toLane < 0.5f) {
        if (OneIn(7)) Stand(AnyOf({"pebble", "tuft"}), point, size);
      } else if (toWall < 0.9f) {
        if (OneIn(2.2f)) Stand(AnyOf({"tuft", "tuft", "sedge", "sedge", "pebble"}), point, size);
      } else if (Swell(point / 3.5f, 5) > 0.76f) {
        const char* flowers[]{"daisies", "buttercups", "thistles"};
        // The factor 2.99 keeps the index at 2 or below for noise up to 1. Because the kind comes
        // from noise at the point and not from a draw, flowers close together tend to match.
        if (OneIn(2)) Stand(flowers[ToInt(Swell(point / 6.0f, 6) * 2.99f)], point, size);
      } else if (OneIn(11)) {
        Stand(AnyOf({"tuft", "tuft", "tuft", "pebble"}), point, size);
      }
    });
  }

  const Site& site;
  const Script& script;
  std::map<std::string, Mesh> props;
  std::vector<Mesh> placed;
  std::vector<Circle> taken;
  std::vector<Vec2> islands;  // The tiles of the free-standing walls.
  int loneTrees = 0;
  int draws = 0;
};

}  // namespace

std::vector<Mesh> DressArena(const Site& site, const Script& props) {
  return Dresser(site, props).Dress();
}

}  // namespace kv::art
