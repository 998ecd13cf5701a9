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
  // Both of the above, to keep the rig on that unit.
  static void Follow(UnitEntity& unit);
  // Follows the unit only while the rig is left to the player's drag, so that a focused ally or the
  // closing flight keeps the camera.
  static void FollowFromDragging(UnitEntity& unit);
  // Keeps a drag from panning the rig.
  static void SetBlockTouchForSkill(bool value);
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

  // One frame's step of the camera toward the rig, or away from it.
  void ZoomIn() { Zoom(-1); }
  void ZoomOut() { Zoom(1); }
  // Puts the rig as near to that position as the map's boundary allows.
  void PerformNotOverMapBoundary(Vec3 next);
  Vec3 CameraColiderSize() const;
  // Asks the rig's components for the look of a wounded hero.
  void ShowIllEffect();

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
  void Zoom(float sign);
  void PanByDrag();
  Routine ForcedMove(Vec3 start, Vec3 destination, float speed, State nextState);

  State currentState = State::MoveWithDragging;
  Handle<UnitEntity> followingTarget;
  Transform* cameraLocalCoordMin = nullptr;  // The near and the far limit of the zoom.
  Transform* cameraLocalCoordMax = nullptr;
  bool isWorldToScreenRatioCalculated = false;
  bool blockMoveEventForSkillTouch = false;
  bool isInit = false;
};

}  // namespace kv
