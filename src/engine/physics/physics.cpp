/*
 * Finds the nearest collider hit by a ray or sphere, among those whose layer is in the mask.
 * Physics tries every enabled collider. ColliderGrid instead files them once by their bounds in x
 * and z, and ProbeDown tries only those filed in the cells beneath its sphere.
 */
#include "engine/physics/physics.h"

namespace kv {
namespace {

void KeepNearer(std::optional<RaycastHit>& nearest, const std::optional<RaycastHit>& hit) {
  // On a tie the hit found first stays.
  if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  return SphereCast(ray, 0, maxDistance, mask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              LayerMask mask) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Collider::All()) {
    if (!mask.Contains(collider->Object().Layer())) continue;
    KeepNearer(nearest, collider->SphereCast(ray, radius, maxDistance));
  }
  return nearest;
}

ColliderGrid::ColliderGrid(LayerMask mask) : cells(kCellsPerSide * kCellsPerSide) {
  // Rounding must not lose a probe that grazes a face.
  constexpr float kSlack = 0.001f;

  std::vector<Entry> entries;
  Vec3 farCorner = corner;
  for (Collider* collider : Collider::All()) {
    if (!mask.Contains(collider->Object().Layer())) continue;
    Bounds bounds = collider->WorldBounds();
    bounds.extents += kSlack;
    corner = glm::min(corner, bounds.Min());
    farCorner = glm::max(farCorner, bounds.Max());
    entries.push_back({collider, bounds});
  }
  // Needs the corners of all colliders, hence the separate pass that files them. The slack keeps
  // the size above zero even with no colliders, as CellAt divides by it.
  cellSize = (farCorner - corner + kSlack) / static_cast<float>(kCellsPerSide);

  for (const Entry& entry : entries) {
    const glm::ivec2 low = CellAt(entry.bounds.Min());
    const glm::ivec2 high = CellAt(entry.bounds.Max());
    for (int y = low.y; y <= high.y; ++y) {
      // A collider is filed in every cell its bounds reach, so a wide probe may try it twice,
      // which does not change the nearest hit.
      for (int x = low.x; x <= high.x; ++x) cells[y * kCellsPerSide + x].push_back(entry);
    }
  }
}

std::optional<RaycastHit> ColliderGrid::ProbeDown(Vec3 origin, float radius,
                                                  float maxDistance) const {
  const glm::ivec2 low = CellAt(origin - radius);
  const glm::ivec2 high = CellAt(origin + radius);
  std::optional<RaycastHit> nearest;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      for (const auto& [collider, bounds] : cells[y * kCellsPerSide + x]) {
        // Height is left to SphereCast. Bounds centred at x = 10 with an extent of 2 leave a probe
        // at 13 a gap of 1, too far for a radius of 0.5.
        const Vec3 gap = glm::abs(origin - bounds.center) - bounds.extents;
        if (gap.x > radius || gap.z > radius) continue;
        KeepNearer(nearest, collider->SphereCast({origin, -kUp}, radius, maxDistance));
      }
    }
  }
  return nearest;
}

glm::ivec2 ColliderGrid::CellAt(Vec3 point) const {
  const Vec3 cell = (point - corner) / cellSize;
  // The grid's y is the world's z. Points outside fall into the border cells, where the gap test
  // sorts them out.
  return glm::clamp(glm::ivec2(ToInt(cell.x), ToInt(cell.z)), 0, kCellsPerSide - 1);
}

}  // namespace kv
