/*
 * Stores a pose relative to the parent and works out world values on demand. Local setters end in
 * Invalidate, which marks this transform and its descendants stale; Rotation and Refresh recompute
 * from the parent's fresh value. World setters convert into the parent's space and then use the
 * local setters.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace kv {

void Transform::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale = scale;
  Invalidate();
}

Quat Transform::Rotation() const {
  if (rotationStale) {
    const Transform* parent = Parent();
    rotation = parent ? parent->Rotation() * localRotation : localRotation;
    rotationStale = false;
  }
  return rotation;
}

Vec3 Transform::WorldScale() const {
  const Transform* parent = Parent();
  return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = Parent();
  // The conjugate is the inverse only for unit rotations. Under a parent turned by 90 degrees, a
  // world turn of 120 about the same axis is stored as 30.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::LookAlong(Vec3 direction, Vec3 up) {
  if (Normalized(direction) != kZero) SetRotation(LookRotation(direction, up));
}

// Undoes one level at a time, because the world matrix has no inverse once an axis is flat.
Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  if (const Transform* parent = Parent()) point = parent->InverseTransformPoint(point);
  point = glm::conjugate(localRotation) * (point - LocalPosition());
  for (int axis = 0; axis < 3; ++axis) {
    // With position 10, scale 2 and no rotation, 16 becomes (16 - 10) / 2 = 3.
    point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
  }
  return point;
}

void Transform::SetAnchor(const PositionAnchor* newAnchor) {
  anchor = newAnchor;
  Invalidate();
}

void Transform::SetOffset(Vec3 newOffset) {
  offset = newOffset;
  Invalidate();
}

void Transform::Invalidate() {
  const bool wasStale = std::exchange(stale, true);
  // Both flags must be set before any return. The descendants can be skipped only if both were set
  // already.
  if (std::exchange(rotationStale, true) && wasStale) return;
  for (GameObject* child : object.Children()) child->GetTransform().Invalidate();
}

const Transform* Transform::Parent() const {
  return object.Parent() ? &object.Parent()->GetTransform() : nullptr;
}

void Transform::Refresh() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation);
  world = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
               Vec4(axes[2] * localScale.z, 0), Vec4(LocalPosition(), 1));
  // Refreshes the ancestors first, so a fresh matrix never lies below a stale one.
  if (const Transform* parent = Parent()) world = parent->WorldMatrix() * world;
  stale = false;
}

}  // namespace kv
