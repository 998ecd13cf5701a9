// Solid shapes for rays to hit. They follow their object's position, rotation and scale.
#pragma once

#include <optional>
#include <span>

#include "engine/core/component.h"

namespace kv {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  float distance = 0;  // How far the ray, or the centre of the sphere, travelled.
  int layer = 0;
};

class Collider : public Component {
 public:
  // Every collider that is active and enabled, oldest first.
  static std::span<Collider* const> All();

  Vec3 center{0};

  void Describe(Fields& fields) override;

  virtual Bounds WorldBounds() const = 0;

  // The direction need not be of unit length. What starts inside a collider does not hit it, and
  // nothing hits one that is off.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance);

 protected:
  Vec3 WorldCenter() const { return GetTransform().TransformPoint(center); }
  Vec3 AbsoluteScale() const { return glm::abs(GetTransform().WorldScale()); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  // How far a sphere moves along a unit ray before it touches.
  virtual std::optional<float> Sweep(const Ray& ray, float sweptRadius) const = 0;
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1};

  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;

 private:
  std::optional<float> Sweep(const Ray& ray, float sweptRadius) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  Vec3 WorldExtents() const { return glm::abs(size) * AbsoluteScale() * 0.5f; }
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;

 private:
  std::optional<float> Sweep(const Ray& ray, float sweptRadius) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  float WorldRadius() const;
};

// Stands along its object's y axis; the height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;

  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;

 private:
  std::optional<float> Sweep(const Ray& ray, float sweptRadius) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  float WorldRadius() const;
  Vec3 HalfAxis() const;
};

}  // namespace kv
