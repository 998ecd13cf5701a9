// Conveniences on engine objects: camera shakes, camera events, greyed-out controls and look-ups.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace kv {

class Button;
class Camera;
class Graphic;
class Image;

namespace ZunExtensionMethod {

// Shakes the camera by up to `amount` for `duration` seconds, after `delay` seconds. One shake runs
// at a time: a new one first puts back the camera that the last one moved.
void Shake(Camera& cam, float duration, float amount, float delay = 0);
void ShakeX(Camera& cam, float duration, float amount, float delay = 0);
void ShakeY(Camera& cam, float duration, float amount, float delay = 0);
void StopShake(Camera& cam);

// Marks a camera as busy with a scripted move.
class CameraEventChecker final : public Component {
 public:
  bool IsDoEvent() const { return isDoEvent; }
  void SetIsDoEvent(bool value) { isDoEvent = value; }

 private:
  bool isDoEvent = false;
};

void StartEvent(Camera& cam);
void StopEvent(Camera& cam);
bool IsDoEvent(Camera& cam);

// Greys, or colours again, every picture at or below `obj`.
void SetInteractalbeWithGrayscaleWithChild(GameObject& obj, bool interactable,
                                           bool withText = false);
// Buttons show their own disabled look, so these three leave them as they are.
inline void SetInteractalbeWithGrayscale(Button&, bool /*interactable*/, bool /*withText*/) {}
inline void SetInteractalbeWithGrayscale(Image&, bool /*interactable*/, bool /*withText*/) {}
inline void SetInteractalbeWithGrayscaleWithChild(Button&, bool /*interactable*/,
                                                  bool /*withText*/) {}
// Greys one graphic and, with `withChild`, those of its active direct children.
void SetGrayscale(Graphic& obj, bool isGray, bool withChild = false);

// The component of the object at the path `name` below `obj`, or null.
template <typename T>
T* Find(GameObject& obj, std::string_view name) {
  return obj.FindComponent<T>(name);
}
template <typename T>
T* Find(Component& comp, std::string_view name) {
  return Find<T>(comp.Object(), name);
}

bool IsNullOrWhiteSpace(std::string_view str);

// Called at a restart: forgets the shake, whose camera goes with its scene.
void Dispose();

}  // namespace ZunExtensionMethod
}  // namespace kv
