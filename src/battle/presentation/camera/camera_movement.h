// A camera that frames the units around a target, or else trails behind it. No scene has one at
// present.
#pragma once

#include "engine/core/component.h"

namespace kv {

class CameraMovement final : public Component {
 public:
  float cameraZoomFactor = 1.5f;
  Vec3 battleModeCameraOffset{0, 0, -8};

  Transform* TargetTransform() const { return targetTransform; }
  void SetTargetTransform(Transform* target) { targetTransform = target; }

  // Whether it frames the group. The first switching off records its pose relative to the target.
  bool ActiveGameCameraMovemenet() const { return active; }
  void SetActiveGameCameraMovemenet(bool value);

  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  void FrameGroup();
  void Trail();

  Handle<Transform> targetTransform;
  Vec3 originPosition{0};  // These two are in the target's own space.
  Quat originRotation = kNoRotation;
  bool isRecorded = false;
  bool active = false;
};

}  // namespace kv
