// The arena as its sources describe it. Colliders, anchors, scenery and minimap are all built from
// this, so that they cannot drift apart. Points are (x, z).
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/map/vex_tile_map.h"

namespace kv::art {

class Builder;

struct ArenaLayout {
  using Points = std::vector<Vec2>;

  struct Side {
    Vec2 citadel{};
    Points towers;              // By lane.
    Points heroes;              // The first is the centre of the spring.
    std::vector<Points> lanes;  // A lane has the same index, and is the same road, for both sides.
  };

  struct Bush {
    Vec2 center{};
    Vec2 size{};
  };

  // The files that a job which reads the layout depends on.
  static std::vector<std::filesystem::path> Sources(const Builder& builder);
  // Takes those files, and refuses a place or a lane that a wall covers. Throws SourceError.
  static std::unique_ptr<ArenaLayout> Read(const std::vector<std::filesystem::path>& sources);

  // All is wall beyond the map's edge.
  bool IsWall(VexPointInt2 tile) const { return !VexTileMap::Contains(tile) || walls[tile] > 0; }

  VexTileMap walls;
  std::array<Side, 2> sides;  // Blue, Red.
  float springRadius = 0;
  Points camps;
  std::vector<Bush> bushes;
  Points practice;  // The player, five opponents, ten minions and two towers.
};

}  // namespace kv::art
