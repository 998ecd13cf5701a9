// Follows one finger from its press to its lift, and tells a tap from a drag. A source of touches
// calls it with each point on the screen and the main camera's ray through that point.
#pragma once

#include "engine/core/math.h"

namespace kv {

class VexTouchEventHandler {
 public:
  enum class Type { Invalid, ScreenHandler, LandHandler, ObjectHandler };
  enum class TouchState { Invalid, Begin, Moving, Steady, Ended };

  virtual ~VexTouchEventHandler() = default;

  const Type type;

  TouchState CurrentTouchState() const { return currentTouchState; }
  bool IsControlMoving() const { return isMouseMoving; }
  float CurrentTapSenseRangeSqrt() const { return customTapSenseRange * customTapSenseRange; }
  bool IsInitialized() const { return initialized; }

  // Takes the handler's own tap limits, once. Until then nothing counts as a tap.
  virtual bool Initialize();
  // Each frame, before that frame's touches.
  virtual void Update() = 0;
  virtual void Reset();

  void OnTouchBegin(Vec2 position, const Ray& ray);
  void OnTouchMoving(Vec2 position, const Ray& ray);
  void OnTouchEnd(const Ray& ray);

  void OnMouseButtonDown(Vec2 position, const Ray& ray) { OnTouchBegin(position, ray); }
  void OnMouseMoving(Vec2 position, const Ray& ray) {
    if (isMouseMoving) OnTouchMoving(position, ray);
  }
  void OnMouseButtonUp(const Ray& ray) { OnTouchEnd(ray); }

 protected:
  // A touch that lasts `tapSeconds` is no tap.
  VexTouchEventHandler(Type type, float tapSeconds) : type(type), tapSeconds(tapSeconds) {}

  virtual void EventScreenTouchDown(const Ray&) {}
  virtual void EventScreenTouchSteady(Vec2 /*position*/, const Ray&) {}
  virtual void EventScreenTouchMoved(Vec2 /*position*/, Vec2 /*delta*/, const Ray&) {}
  virtual void EventScreenTouchUp(bool /*tapped*/, const Ray&) {}

 private:
  static constexpr float kTapSenseRange = 150;  // Pixels.

  const float tapSeconds;
  TouchState currentTouchState = TouchState::Invalid;
  bool isMouseMoving = false;  // The finger or the button is down.
  Vec2 beforeTouchCoord{0};
  Vec2 originalTouchCoord{0};  // Where the gesture began.
  Vec2 accumulateTouchDelta{0};
  float elapsedTouchTime = 0;
  float customTapSenseRange = 0;  // Pixels a tap may travel.
  float time_CheckTapJitter = 0;  // Seconds a tap may last.
  bool initialized = false;
};

}  // namespace kv
