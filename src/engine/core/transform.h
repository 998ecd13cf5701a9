// An object's position, rotation and scale. World values are worked out when asked for.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kv {

class GameObject;

// Ties a transform to a moving point of its parent, as the anchors of a UI rectangle do: the local
// position is Origin() + Offset(). Call Transform::Invalidate whenever the origin has moved.
class PositionAnchor {
 public:
  virtual Vec3 Origin() const = 0;

 protected:
  ~PositionAnchor() = default;
};

class Transform : public Trackable {
 public:
  explicit Transform(GameObject& object) : object(object) {}
  Transform(const Transform&) = delete;

  GameObject& Object() const { return object; }

  Vec3 LocalPosition() const { return anchor ? anchor->Origin() + offset : offset; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position) {
    SetOffset(anchor ? position - anchor->Origin() : position);
  }
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;  // The product of the local scales.
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  // Looking along zero keeps the rotation.
  void LookAlong(Vec3 direction, Vec3 up = kUp);
  void LookAt(Vec3 point, Vec3 up = kUp) { LookAlong(point - Position(), up); }

  // Turns about the transform's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }

  const Mat4& WorldMatrix() const {
    if (stale) Refresh();
    return world;
  }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }

  // An axis that is scaled to zero reads 0.
  Vec3 InverseTransformPoint(Vec3 point) const;

  void SetAnchor(const PositionAnchor* newAnchor);
  Vec3 Offset() const { return offset; }
  void SetOffset(Vec3 newOffset);
  void Invalidate();

 private:
  const Transform* Parent() const;
  void Refresh() const;

  GameObject& object;
  const PositionAnchor* anchor = nullptr;
  Vec3 offset{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};

  mutable bool stale = true;  // When set, it is set in all descendants too.
  mutable Mat4 world;
  // The world rotation, kept apart from the matrix since most readers want only one of the two.
  // Like `stale`, when set it is set in all descendants too.
  mutable bool rotationStale = true;
  mutable Quat rotation{1, 0, 0, 0};
};

}  // namespace kv
