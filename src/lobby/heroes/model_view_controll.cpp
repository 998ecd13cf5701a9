/*
 * Turns a model with the pointer's sideways movement and places the camera to suit a given hero.
 * OnCreated looks both children up by name, and the methods that use them do nothing to a child
 * that is missing.
 */
#include "lobby/heroes/model_view_controll.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace kv {
namespace {

constexpr float kViewSize = 1.8f;

struct Framing {
  Vec3 position;
  float size = kViewSize;
};

// Heroes 1 and 2 have their own position, 4 only its own size, and 14 both. Others get the usual
// position and a size of 1.8.
Framing FramingOf(int hero, Vec3 usual) {
  switch (hero) {
    case 1: return {{0, 1.27f, -3}};
    case 2: return {{0, 1.67f, -2.75f}};
    case 4: return {usual, 1.75f};
    case 14: return {{0, 1.32f, -2.5f}, 1.85f};
    default: return {usual};
  }
}

}  // namespace

KV_COMPONENT(ModelViewControll);

void ModelViewControll::Describe(Fields& fields) {
  fields.Value("speed", speed);
  fields.Value("defaultPos", defaultPos);
}

void ModelViewControll::OnCreated() {
  model = Object().Find("Model");
  modelCamera = Object().Find("Camera");
}

void ModelViewControll::OnFrame() {
  const Vec2 pointer = Input::PointerPosition();
  // `isDrag` still holds the last frame's state, so the frame of the press only records the
  // pointer and the model doesn't jump. With a speed of 100, moving 10 pixels left in a frame of
  // 0.02 seconds turns it by 20 degrees.
  if (isDrag && model) {
    model->GetTransform().Rotate({0, (oldMousePosition.x - pointer.x) * Time::Delta() * speed, 0});
  }
  // Only a new press starts a drag. One cancelled by OnEnabled doesn't resume while the finger
  // stays down.
  isDrag = (isDrag || Input::PointerDown()) && Input::PointerHeld();
  oldMousePosition = pointer;
}

void ModelViewControll::CameraUpdate(int champId) {
  Camera* camera = modelCamera ? modelCamera->GetComponent<Camera>() : nullptr;
  if (!camera || !model) return;
  const Framing framing = FramingOf(champId, defaultPos);
  camera->orthographic = true;
  camera->orthographicSize = framing.size;
  camera->GetTransform().SetLocalRotation(kNoRotation);
  camera->GetTransform().SetLocalPosition(framing.position);
  model->GetTransform().LookAlong(-kForward);
}

}  // namespace kv
