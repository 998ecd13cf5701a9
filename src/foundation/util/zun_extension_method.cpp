/*
 * Camera shakes share one record: StartShake ends the running shake, notes where the camera stands
 * and starts a routine on it, which moves the camera each frame until EndShake puts it back.
 * Camera events are a flag in a component that StartEvent adds when needed. Greying replaces a
 * graphic's material with a new one.
 */
#include "foundation/util/zun_extension_method.h"

#include "engine/core/global_reset.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/util/gary_control.h"

namespace kv::ZunExtensionMethod {
namespace {

// The one shake in progress, waiting out its delay or moving; `originPos` has a meaning only while
// `camera` is set.
struct RunningShake {
  RoutineHandle routine;
  Handle<Transform> camera;  // Empty once the shake is over, or its scene has gone.
  Vec3 originPos{0};
} shake;

const GlobalReset kReset([] { shake = {}; });

void EndShake() {
  shake.routine.Stop();
  // The position goes back before the record is cleared, as the clearing loses it.
  if (shake.camera) shake.camera->SetLocalPosition(shake.originPos);
  shake = {};
}

// Draws from the engine's generator: the game's seeded one must not depend on what the camera does.
Routine ShakeRoutine(Vec3 axes, float duration, float amount, float delay) {
  if (delay != 0) co_await WaitSeconds(delay);
  while (duration > 0) {
    // The offset is taken from `originPos`, not from the last position, so the camera cannot
    // drift. The axes scale the random point: kRight with an amount of 0.5 moves it at most 0.5
    // along x.
    const Vec3 offset = Random::Engine().InsideUnitSphere() * axes * amount;
    shake.camera->SetLocalPosition(shake.originPos + offset);
    duration -= Time::Delta();
    co_await NextFrame();
  }
  EndShake();
}

void StartShake(Camera& cam, Vec3 axes, float duration, float amount, float delay) {
  // Must come before the position is read: on the same camera, the old shake's offset would
  // otherwise be stored as the resting place.
  EndShake();
  if (!cam.Object().IsActiveInHierarchy()) return;
  shake.camera = &cam.GetTransform();
  shake.originPos = cam.GetTransform().LocalPosition();
  shake.routine = cam.StartRoutine(ShakeRoutine(axes, duration, amount, delay));
}

void GiveGrayscaleMaterial(Graphic& graphic, bool isGray) {
  // Each graphic gets its own material, so its amount can differ from its neighbours'.
  auto material = std::make_shared<Material>(Shader::Require("Grayscale"));
  material->SetFloat(GaryControl::kAmountProperty, isGray ? 1 : 0);
  graphic.SetMaterial(std::move(material));
}

}  // namespace

void Shake(Camera& cam, float duration, float amount, float delay) {
  StartShake(cam, kOne, duration, amount, delay);
}

void ShakeX(Camera& cam, float duration, float amount, float delay) {
  StartShake(cam, kRight, duration, amount, delay);
}

void ShakeY(Camera& cam, float duration, float amount, float delay) {
  StartShake(cam, kUp, duration, amount, delay);
}

void StopShake(Camera& /*cam*/) { EndShake(); }

void StartEvent(Camera& cam) {
  auto* checker = cam.GetComponent<CameraEventChecker>();
  // The component stays on the camera after StopEvent, which only clears the flag.
  if (!checker) checker = cam.Object().AddComponent<CameraEventChecker>();
  checker->SetIsDoEvent(true);
}

void StopEvent(Camera& cam) {
  if (auto* checker = cam.GetComponent<CameraEventChecker>()) checker->SetIsDoEvent(false);
}

bool IsDoEvent(Camera& cam) {
  const auto* checker = cam.GetComponent<CameraEventChecker>();
  return checker && checker->IsDoEvent();
}

void SetInteractalbeWithGrayscaleWithChild(GameObject& obj, bool interactable, bool /*withText*/) {
  for (Image* image : obj.GetComponentsInChildren<Image>()) {
    GiveGrayscaleMaterial(*image, !interactable);
  }
  for (RawImage* image : obj.GetComponentsInChildren<RawImage>()) {
    GiveGrayscaleMaterial(*image, !interactable);
  }
}

void SetGrayscale(Graphic& obj, bool isGray, bool withChild) {
  GiveGrayscaleMaterial(obj, isGray);
  if (!withChild) return;
  for (GameObject* child : obj.Object().Children()) {
    auto* graphic = child->GetComponent<Graphic>();
    if (graphic && child->IsActiveSelf()) GiveGrayscaleMaterial(*graphic, isGray);
  }
}

bool IsNullOrWhiteSpace(std::string_view str) { return TextParsing::IsBlank(str); }

void Dispose() { EndShake(); }

}  // namespace kv::ZunExtensionMethod
