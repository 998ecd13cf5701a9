// The rig that carries the battle camera over the ground. It moves; the camera's angle never does.
#pragma once

#include "engine/core/component.h"

namespace kv {

class Camera;
class UnitEntity;

class VexCameraManager final : public Component {
 public:
  enum class State { DoNothing, MoveWithDragging, FollowTarget, OnForcedMove };

  // Null in a scene without a rig, where the static functions below do nothing.
  static VexCameraManager* Singleton() { return singleton; }

  static void SetCameraType(State state);
  static void SetFollowingTarget(UnitEntity* unit);
  // Puts the rig on the followed unit, at its own height.
  static void ViewCameraToTargetCharacter();
  static void SetCameraToPosition(Vec3 position);
  // Flies the rig from `start`, where it is, and then takes `nextState`. True only when it is there
  // already.
  static bool SetCameraToPositionByVelocity(Vec3 start, Vec3 destination, float speed,
                                            State nextState);

  Handle<Camera> attachedCamera;  // A child of the rig.

  State CurrentState() const { return currentState; }
  Transform& TransformOnMap() const { return GetTransform(); }

  void Describe(Fields& fields) override;

 private:
  static inline VexCameraManager* singleton = nullptr;

  int Order() const override;
  void OnCreated() override { singleton = this; }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  void Initialize(UnitEntity& player);
  Transform& PlaceZoomLimit(const std::string& name, float distance);
  Routine ForcedMove(Vec3 start, Vec3 destination, float speed, State nextState);

  State currentState = State::MoveWithDragging;
  Handle<UnitEntity> followingTarget;
  Transform* cameraLocalCoordMin = nullptr;  // The near and the far limit of the zoom.
  Transform* cameraLocalCoordMax = nullptr;
  bool isInit = false;
};

}  // namespace kv
