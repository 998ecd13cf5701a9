// Steering by taps on the ground, and the switches that say what a gesture may do.
#pragma once

#include "engine/core/component.h"

namespace kv {

class UnitEntity;

class VexClickLandAndMove final : public Component {
 public:
  // The unit that is steered; the match sets it to the player's hero.
  static inline Handle<UnitEntity> unitEntity;

  // Null in a scene without one.
  static VexClickLandAndMove* Singleton() { return singleton; }

  // Limits picking to what CheckInclusion allows. False without a hero or a touch component.
  bool Initialize();
  // Whether the steered unit may pick that one.
  static bool CheckInclusion(const UnitEntity& unitObject);
  // Drops the world's target if it has gone out of sight.
  static void DisplayTarget();
  // The next target is never marked: only the current one is.
  static void DisplayTargetNext() {}

  bool TargetSelecting() const { return isTargetSelectingEnabled; }
  void SetTargetSelecting(bool value) { isTargetSelectingEnabled = value; }
  // Stays off for a player who has chosen the stick.
  bool LandPicking() const { return isLandPickingEnabled; }
  void SetLandPicking(bool value);
  bool CameraDraggingTouch() const { return isCameraDraggingEnabled; }
  void SetCameraDraggingTouch(bool value);
  bool CameraZoomInOut() const { return isCameraZoomInOut; }
  void SetCameraZoomInOut(bool value) { isCameraZoomInOut = value; }
  // The first three together. They are off while a skill is being aimed.
  void SetPriorityTouchActive(bool value);

  void Describe(Fields& fields) override;

 private:
  static inline VexClickLandAndMove* singleton = nullptr;

  void OnCreated() override { singleton = this; }
  void OnLateFrame() override;
  void OnDestroyed() override;

  void WalkTo(Vec3 point);

  Handle<GameObject> pointerObject;  // Marks the tapped point.
  bool isTargetSelectingEnabled = true;
  bool isLandPickingEnabled = true;
  bool isCameraDraggingEnabled = false;
  bool isCameraZoomInOut = true;
};

}  // namespace kv
