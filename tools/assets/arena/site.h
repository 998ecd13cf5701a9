// The lie of the land: how far any point is from the arena's walls, lanes, bushes and paving. The
// props, the ground's picture and the minimap all ask this, and so agree. Points are (x, z).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "assets/arena/arena_layout.h"

namespace kv::art {

// The side of the painted ground, which reaches a little beyond the map.
constexpr float kPaintedSize = 80;
// The side of all the scenery: the camera sees up to 25 beyond the map.
constexpr float kScenerySize = 128;

// The battle camera's default light.
const Vec3 kTowardsSun = glm::normalize(Vec3(-0.52f, 0.72f, -0.46f));

inline Vec3 Rgb(uint32_t hex) { return Vec3(hex >> 16, hex >> 8 & 255, hex & 255) / 255.0f; }

// Repeatable numbers from 0 to 1: one for each cell and salt, and a smooth swell about 1 wide.
float Chance(glm::ivec2 cell, int salt);
float Swell(Vec2 point, int salt);

// 1 where `distance` is below 0 and 0 above it, blending over `softness` to either side.
inline float Within(float distance, float softness) {
  return 1 - glm::smoothstep(-softness, softness, distance);
}

// Numbers on a square grid centred on the origin, with row 0 at the north.
class Field {
 public:
  Field(int cells, float size);
  Field(int cells, float size, const std::function<float(Vec2)>& valueAt);

  Vec2 CenterOf(int x, int y) const;
  // Blends the nearest cells; the edge goes on outwards.
  float At(Vec2 point) const;
  // Sets the cells under a triangle to 1.
  void Cover(Vec2 a, Vec2 b, Vec2 c);
  void Blur(float radius);

 private:
  Vec2 ToGrid(Vec2 point) const;

  int cells;
  float size;
  std::vector<float> values;
};

// A round floor of flagstones.
struct Court {
  static constexpr int kNeutral = -1;

  Vec2 center{};
  float radius = 0;
  int side = kNeutral;
  float inlay = 0;  // The radius of the ring of stones in the side's colour.
};

struct Site {
  static constexpr float kCampRadius = 2.6f;

  explicit Site(const ArenaLayout& layout);

  // Distances to the edge of the nearest such thing, below 0 inside it.
  float ToWall(Vec2 point) const { return walls.At(point); }
  float ToLane(Vec2 point) const { return lanes.At(point); }
  float ToBush(Vec2 point) const;
  float ToCamp(Vec2 point) const;
  float ToCourt(Vec2 point) const;

  const ArenaLayout& layout;
  std::vector<Court> courts;  // A later one lies over an earlier.

 private:
  Field walls;
  Field lanes;
};

}  // namespace kv::art
