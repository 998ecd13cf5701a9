// Rays and moving spheres against the colliders of the scene. Each gives the nearest hit.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"

namespace kv {

class Physics {
 public:
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           LayerMask mask = LayerMask::Everything());
  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                              LayerMask mask = LayerMask::Everything());
};

// For thousands of probes in one go: sorts the colliders by their place on the ground first. Good
// until one of them moves or goes.
class ColliderGrid {
 public:
  explicit ColliderGrid(LayerMask mask);

  // Straight down from `origin`; a radius of 0 is a thin ray.
  std::optional<RaycastHit> ProbeDown(Vec3 origin, float radius, float maxDistance) const;

 private:
  static constexpr int kCellsPerSide = 32;

  struct Entry {
    Collider* collider;
    Bounds bounds;
  };

  glm::ivec2 CellAt(Vec3 point) const;

  Vec3 corner{0};
  Vec3 cellSize{1};
  std::vector<std::vector<Entry>> cells;
};

}  // namespace kv
