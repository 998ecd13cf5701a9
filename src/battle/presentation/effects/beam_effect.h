// A beam that grows from its root to a target, holds, and then draws itself into the target.
#pragma once

#include "engine/core/component.h"

namespace kv {

// The root's first child gives the beam's offset. That child's first child is stretched along its
// y.
class BeamEffect final : public Component {
 public:
  float beamSpeed = 10;  // Growing and retracting each take 1 / beamSpeed seconds.
  float steadyTime = 0;
  bool effectTestMode = false;  // Keeps the target between uses.

  void Describe(Fields& fields) override;

  Transform* Target() const { return target; }
  void SetTarget(Transform* newTarget);

  Vec3 EndPosition() const { return endPosition; }
  void SetEndPosition(Vec3 position);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool UpdateTransform();
  void Launch();
  Routine Run();
  Vec3 FullSize(Vec3 worldOffset);
  void RestoreOffset();

  Vec3 endPosition{0};
  Vec3 startPosition{0};
  Vec3 offsetPosition{0};
  Handle<Transform> subChildTr;
  Handle<Transform> childTr;
  Handle<Transform> target;
  bool displaced = false;  // The sub-child has left its offset to retract.
};

}  // namespace kv
