// What a gesture can mean: a pan or zoom of the camera, a point on the ground, or a unit.
#pragma once

#include <functional>

#include "battle/presentation/gestures/vex_touch_event_handler.h"
#include "engine/core/handle.h"

namespace kv {

class BoxCollider;
class UnitEntity;

class VexScreenTouchHandler final : public VexTouchEventHandler {
 public:
  enum class SceenTouchState { Invalid, Down, Moving, Steady, Up };
  enum class Mode { None, MoveCamera, ZoomCamera };

  VexScreenTouchHandler() : VexTouchEventHandler(Type::ScreenHandler, 0.1f) {}

  SceenTouchState currentScreenTouchState = SceenTouchState::Invalid;
  Vec2 curPos{0};

  // The finger's travel in this frame, in pixels.
  Vec2 DeltaValue() const { return deltaValue; }
  Mode CurrentMode() const { return currentMode; }
  void ReleaseMode() { currentMode = Mode::None; }
  // Only from None.
  void ChangeMode(Mode value) {
    if (currentMode == Mode::None) currentMode = value;
  }

  // A pinch, by the points of its two fingers.
  void ZoomBegin(Vec2 first, Vec2 second);
  void ZoomProcess(Vec2 first, Vec2 second);
  void ZoomEnd(Vec2 first, Vec2 second);

  void Update() override { deltaValue = Vec2(0); }
  void Reset() override;

 private:
  void EventScreenTouchDown(const Ray&) override;
  void EventScreenTouchSteady(Vec2 position, const Ray&) override;
  void EventScreenTouchMoved(Vec2 position, Vec2 delta, const Ray&) override;
  void EventScreenTouchUp(bool tapped, const Ray&) override;

  Mode currentMode = Mode::None;
  Vec2 deltaValue{0};
  float sqrZoomSpan = 0;  // Between the two fingers, when they were last seen.
};

class VexLandTouchHandler final : public VexTouchEventHandler {
 public:
  VexLandTouchHandler() : VexTouchEventHandler(Type::LandHandler, 0.2f) {}

  bool isHit = false;      // The ground was tapped in this frame.
  Vec3 hittedPosition{0};  // Where the finger last was on it.
  Vec3 deltaValue{0};
  bool touchStarted = false;

  void CheckEventAsUsed() { isHit = false; }
  void Update() override { isHit = false; }

 private:
  void EventScreenTouchDown(const Ray& ray) override;
  void EventScreenTouchSteady(Vec2, const Ray& ray) override { Land(ray); }
  void EventScreenTouchMoved(Vec2, Vec2, const Ray& ray) override;
  void EventScreenTouchUp(bool tapped, const Ray& ray) override;

  // Moves `hittedPosition` to where the ray meets the floor, if it does.
  bool Land(const Ray& ray);

  Handle<BoxCollider> floorCollider;
};

class VexObjectTouchHandler final : public VexTouchEventHandler {
 public:
  using IsClickable = std::function<bool(const UnitEntity&)>;

  VexObjectTouchHandler() : VexTouchEventHandler(Type::ObjectHandler, 0.25f) {}

  bool isHit = false;  // A unit was picked in this frame.
  Handle<UnitEntity> currentSelectedUnit;

  // Without one, every unit can be picked.
  void SetCriteriaDelegate(IsClickable criteria) { delegateObject = std::move(criteria); }
  void CheckEventAsUsed() { isHit = false; }
  void Update() override { isHit = false; }

 private:
  void EventScreenTouchUp(bool tapped, const Ray& ray) override;

  IsClickable delegateObject;
};

}  // namespace kv
