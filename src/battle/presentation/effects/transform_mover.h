// Keeps an effect on the transform it follows, and out of sight while that unit is.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

class Renderer;
class UnitEntity;

class TransformMover final : public Component {
 public:
  Transform* AttachedTarget() const { return attachedTarget; }

  // Leaves the following of rotation as it was.
  void SetTarget(Transform* target, Vec3 newOffset = kZero, float newTowardsCamera = 0);
  void SetTargetWithRotate(Transform* target, bool isRotate);
  // Stops following but stays where it is, and still out of sight while its unit is: an effect
  // left behind in a bush must not give the bush away.
  void Detach() { attachedTarget = nullptr; }
  void Dispose() { DestroyComponent(); }

 private:
  void OnAttached() override;
  void OnPlace() override { Follow(); }

  void Follow();
  Vec3 PullTowardsCamera(Vec3 position);
  void Conceal(bool conceal);

  Handle<Transform> attachedTarget;
  Vec3 offset{0};
  float towardsCamera = 0;
  bool followRotate = false;
  Handle<Transform> cameraTr;

  Handle<UnitEntity> followedUnit;
  std::vector<Handle<Renderer>> renderers;
  bool concealed = false;
};

}  // namespace kv
