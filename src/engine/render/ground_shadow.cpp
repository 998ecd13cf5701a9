/*
 * Lays a tinted square flat beneath an object. WorldBounds works out where it lies, and Draw takes
 * its corners from that same box, so the two cannot drift apart.
 */
#include "engine/render/ground_shadow.h"

#include "engine/core/fields.h"
#include "engine/render/graphics.h"

namespace kv {
namespace {

// Above the ground's own small bumps.
constexpr float kLift = 0.03f;

}  // namespace

KV_COMPONENT(GroundShadow);

void GroundShadow::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Value("radius", radius);
  fields.Value("color", color);
}

Bounds GroundShadow::WorldBounds() const {
  Vec3 center = GetTransform().Position();
  if (Object().Layer() == Layers::kDefault) center.y = 0;
  // The scale is made positive because a mirrored object would otherwise give negative extents. A
  // radius of 0.6 at scale 2 reaches 1.2 each way, a square 2.4 across.
  return {center + kUp * kLift, Flat(glm::abs(GetTransform().WorldScale())) * radius};
}

void GroundShadow::Draw(const View&) {
  const Bounds bounds = WorldBounds();
  const auto corner = [&](float u, float v) {
    const Vec3 position = bounds.Min() + bounds.Size() * Vec3(u, 0, v);
    return BatchVertex{position, {u, v}, Color32::From(color)};
  };
  const BatchVertex quad[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
  Graphics::DrawQuads(*SharedMaterial(), nullptr, quad);
}

}  // namespace kv
