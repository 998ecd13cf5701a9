// Holds the battle's three gesture handlers. The game is played by stick and buttons, so it hands
// them no touches; the camera and the aiming indicators read them all the same.
#pragma once

#include "battle/presentation/gestures/touch_handlers.h"
#include "engine/core/component.h"

namespace kv {

class VexTouchKorvane final : public Component {
 public:
  // Null in a scene without one.
  static VexTouchKorvane* Singleton() { return singleton; }

  VexLandTouchHandler& LandTouchHandler() { return landHandler; }
  VexObjectTouchHandler& ObjectTouchHandler() { return objectHandler; }
  VexScreenTouchHandler& ScreenTouchHandler() { return screenHandler; }

  void StopTouch();
  // Zooms the camera by this frame's first two touches.
  void ProcessInputTouch2();

  // The first finger down, or the pressed mouse. With none (0, 0), and for the second
  // VexUtility::kInvalidVector2 with z 0.
  static Vec2 GetCurrentInputCoord2();
  static Vec3 GetCurrentInputCoord3();
  // VexUtility::kInvalidVector2 when there is no such touch.
  static Vec2 GetCurrentTouchCoord2(int index);
  static Vec3 GetCurrentTouchCoord3(int index) { return {GetCurrentTouchCoord2(index), 0}; }

 private:
  static inline VexTouchKorvane* singleton = nullptr;

  void OnCreated() override { singleton = this; }
  void OnFrame() override;
  void OnDestroyed() override;

  VexLandTouchHandler landHandler;
  VexObjectTouchHandler objectHandler;
  VexScreenTouchHandler screenHandler;
  bool initialized = false;
};

}  // namespace kv
