/*
 * Finds how far a ray or a moving sphere travels before it touches a box, sphere or capsule. The
 * shape is grown by the sphere's radius, so that only a point has to be moved. SphereCast
 * normalises the direction, asks the shape's Sweep for a distance and turns that into a hit, using
 * ClosestPoint for the place of contact. The helpers give no value both for a miss and for a start
 * inside. Colliders enter one shared list when enabled and leave it when disabled.
 */
#include "engine/physics/collider.h"

#include "engine/core/fields.h"
#include "engine/render/view.h"

namespace kv {
namespace {

// All() hands out a view of this list, so enabling or disabling a collider while looping over it
// can leave that view dangling.
std::vector<Collider*> enabledColliders;

using Travel = std::optional<float>;

// An empty value is a miss and loses to any distance.
Travel Nearer(Travel a, Travel b) { return !a || (b && *b < *a) ? b : a; }

// The first t >= 0 at which |offset + t * velocity| comes down to `radius`.
Travel FirstTouch(Vec3 offset, Vec3 velocity, float radius) {
  const float a = SqrLength(velocity);
  const float b = Dot(offset, velocity);
  const float c = SqrLength(offset) - radius * radius;
  // The quadratic with its middle term halved. An offset of (0, 0, -5), a velocity of (0, 0, 1)
  // and a radius of 1 give a = 1, b = -5, c = 24 and so t = 4.
  const float discriminant = b * b - a * c;
  // These refuse a start inside, a path that does not approach, and one that passes by. A zero
  // velocity has b = 0, so it never reaches the division by a.
  if (c < 0 || b >= 0 || discriminant < 0) return std::nullopt;
  return (-b - std::sqrt(discriminant)) / a;
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 middle, Vec3 halfAxis) {
  const float sqrLength = SqrLength(halfAxis);
  if (sqrLength == 0) return middle;
  return middle + halfAxis * std::clamp(Dot(point - middle, halfAxis) / sqrLength, -1.0f, 1.0f);
}

// The ray must start outside.
Travel HitCapsule(const Ray& ray, Vec3 middle, Vec3 halfAxis, float radius) {
  const Vec3 offset = ray.origin - middle;
  const Vec3 axis = Normalized(halfAxis);
  const auto across = [axis](Vec3 vector) { return vector - axis * Dot(vector, axis); };
  // Without its part along the axis the endless cylinder becomes a circle, and t still measures
  // travel along the full ray.
  Travel side = FirstTouch(across(offset), across(ray.direction), radius);
  // A touch beyond either end is not on the capsule's side; the spheres at the two ends decide
  // there.
  if (side && std::abs(Dot(offset + ray.direction * *side, axis)) > Length(halfAxis)) side.reset();
  return Nearer(side, Nearer(FirstTouch(offset - halfAxis, ray.direction, radius),
                             FirstTouch(offset + halfAxis, ray.direction, radius)));
}

// A box about the origin.
Travel HitBox(const Ray& ray, Vec3 extents) {
  float enter = -kInfinity;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) > extents[axis]) return std::nullopt;
      continue;
    }
    // For extents of 1, an origin at z = -5 and a direction of +z, the faces lie at 4 and 6. The
    // ray is inside the box from the last entry to the first exit over the three axes.
    const float low = (-extents[axis] - ray.origin[axis]) / ray.direction[axis];
    const float high = (extents[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  // A negative entry means that the ray starts inside or that the box is behind it.
  return enter >= 0 && enter <= leave ? Travel(enter) : std::nullopt;
}

// A box grown by `radius` is three thicker boxes and a capsule along each of its twelve edges.
Travel HitRoundedBox(const Ray& ray, Vec3 extents, float radius) {
  // A start inside the grown box can still be outside some of its pieces and would hit those from
  // within.
  if (Length(glm::max(glm::abs(ray.origin) - extents, 0.0f)) < radius) return std::nullopt;
  Travel nearest;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 unit(0);
    unit[axis] = 1;
    nearest = Nearer(nearest, HitBox(ray, extents + unit * radius));
    for (int edge = 0; edge < 4; ++edge) {
      Vec3 side(0);
      // The two bits of edge choose the signs on the other two axes. For axis 0, edge 1 is the one
      // along x at +y and -z.
      side[(axis + 1) % 3] = edge & 1 ? 1 : -1;
      side[(axis + 2) % 3] = edge & 2 ? 1 : -1;
      nearest = Nearer(nearest, HitCapsule(ray, extents * side, extents * unit, radius));
    }
  }
  return nearest;
}

}  // namespace

KV_COMPONENT(BoxCollider);
KV_COMPONENT(SphereCollider);
KV_COMPONENT(CapsuleCollider);

std::span<Collider* const> Collider::All() { return enabledColliders; }

void Collider::Describe(Fields& fields) { fields.Value("center", center); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  return SphereCast(ray, 0, maxDistance);
}

std::optional<RaycastHit> Collider::SphereCast(const Ray& ray, float radius, float maxDistance) {
  const Ray unitRay{ray.origin, Normalized(ray.direction)};
  if (!IsActiveAndEnabled() || unitRay.direction == kZero) return std::nullopt;
  const Travel distance = Sweep(unitRay, radius);
  // Written as a negation so that a distance that is not a number counts as a miss too.
  if (!distance || !(*distance <= maxDistance)) return std::nullopt;
  const Vec3 stop = unitRay.PointAt(*distance);
  // A thin ray stops on the surface itself, but a sphere's centre stops one radius short of it.
  return RaycastHit{this, radius > 0 ? ClosestPoint(stop) : stop, *distance, Object().Layer()};
}

void Collider::OnEnabled() { enabledColliders.push_back(this); }

void Collider::OnDisabled() { std::erase(enabledColliders, this); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("size", size);
}

Bounds BoxCollider::WorldBounds() const {
  return Transformed({center, glm::abs(size) * 0.5f}, GetTransform().WorldMatrix());
}

std::optional<float> BoxCollider::Sweep(const Ray& ray, float sweptRadius) const {
  const Quat toLocal = glm::conjugate(GetTransform().Rotation());
  // Only turned and shifted, not scaled, so the distance found is also right in the world. The
  // scale is in WorldExtents.
  const Ray local{toLocal * (ray.origin - WorldCenter()), toLocal * ray.direction};
  return sweptRadius > 0 ? HitRoundedBox(local, WorldExtents(), sweptRadius)
                         : HitBox(local, WorldExtents());
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
  const Quat rotation = GetTransform().Rotation();
  const Vec3 local = glm::conjugate(rotation) * (point - WorldCenter());
  return WorldCenter() + rotation * glm::clamp(local, -WorldExtents(), WorldExtents());
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("radius", radius);
}

Bounds SphereCollider::WorldBounds() const { return {WorldCenter(), Vec3(WorldRadius())}; }

std::optional<float> SphereCollider::Sweep(const Ray& ray, float sweptRadius) const {
  return FirstTouch(ray.origin - WorldCenter(), ray.direction, WorldRadius() + sweptRadius);
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
  return MoveTowards(WorldCenter(), point, WorldRadius());
}

float SphereCollider::WorldRadius() const {
  const Vec3 scale = AbsoluteScale();
  // The largest scale keeps it a sphere: 0.5 under a scale of (1, 2, 3) becomes 1.5.
  return radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Value("radius", radius);
  fields.Value("height", height);
}

Bounds CapsuleCollider::WorldBounds() const {
  return {WorldCenter(), glm::abs(HalfAxis()) + WorldRadius()};
}

std::optional<float> CapsuleCollider::Sweep(const Ray& ray, float sweptRadius) const {
  const float reach = WorldRadius() + sweptRadius;
  // HitCapsule needs a start outside, and this is the whole test for it: the distance to the core
  // segment against the grown radius.
  if (Distance(ray.origin, ClosestOnSegment(ray.origin, WorldCenter(), HalfAxis())) < reach) {
    return std::nullopt;
  }
  return HitCapsule(ray, WorldCenter(), HalfAxis(), reach);
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const {
  return MoveTowards(ClosestOnSegment(point, WorldCenter(), HalfAxis()), point, WorldRadius());
}

float CapsuleCollider::WorldRadius() const {
  return radius * std::max(AbsoluteScale().x, AbsoluteScale().z);
}

Vec3 CapsuleCollider::HalfAxis() const {
  // Half the core segment, without the caps: a height of 2 and a radius of 0.5 leave 0.5. Where
  // the caps use up the height it is zero and the capsule is a sphere.
  return GetTransform().Up() * std::max(height * AbsoluteScale().y / 2 - WorldRadius(), 0.0f);
}

}  // namespace kv
