/*
 * Plays copies of effect templates at the point where a ray from the pointer hits the scene. OnGui
 * sets chosen and projectileSpeed; OnFrame turns a press and its release into startPos and endPos,
 * then starts PlayAt for a short drag or Launch for a long one. Each of these routines destroys
 * its own copy after kLifeSeconds, so several effects can be alive together. Until a button has
 * set chosen, both end without doing anything.
 */
#include "devtools/viewers/effect_test_scene.h"

#include <utility>

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace kv {
namespace {

constexpr float kLifeSeconds = 5;
constexpr float kHeight = 1;      // Above the ground.
constexpr float kLongestTap = 1;  // A longer drag launches the effect.
constexpr float kSlowest = 1;
constexpr float kFastest = 20;

// The template buttons, in pixels. A column ends where the controls below would leave the screen.
constexpr float kListTop = 100;
constexpr Vec2 kButtonPitch{110, 50};
constexpr int kButtonsPerColumn = 9;

std::optional<Vec3> PointUnderPointer() {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
  return hit ? std::optional(hit->point) : std::nullopt;
}

// The search ends inside the first child that has children, whatever it finds there.
ParticleSystem* FindParticleSystem(const GameObject& instance) {
  for (const GameObject* child : instance.Children()) {
    if (auto* particles = child->GetComponent<ParticleSystem>()) return particles;
    if (child->ChildCount() > 0) return FindParticleSystem(*child);
  }
  return nullptr;
}

// Its particles start over at the new place, or they would streak there from the old one.
GameObject* InstantiateAbove(const GameObject& source, Vec3 point) {
  GameObject* instance = Instantiate(source);
  if (!instance) return nullptr;
  const auto systems = instance->GetComponentsInChildren<ParticleSystem>();
  for (ParticleSystem* particles : systems) particles->SetActive(false);
  instance->GetTransform().SetPosition(point + kUp * kHeight);
  for (ParticleSystem* particles : systems) particles->SetActive(true);
  return instance;
}

}  // namespace

KV_COMPONENT(EffectTestScene);

void EffectTestScene::Describe(Fields& fields) { fields.Reference("templates", templateShelf); }

void EffectTestScene::OnCreated() {
  if (templateShelf) templates = templateShelf->Children();
}

void EffectTestScene::OnFirstFrame() {
  StartRoutine(CountFrames());
  chosen = nullptr;
}

Routine EffectTestScene::CountFrames() {
  while (true) {
    int count = 0;
    for (float seconds = 0; seconds < 1; ++count) {
      co_await NextFrame();
      seconds += Time::Delta();
    }
    fps = Format("FPS : {0}", count);
  }
}

void EffectTestScene::OnFrame() {
  if (!isTouched && !Input::PointerDown()) return;
  const std::optional<Vec3> point = PointUnderPointer();
  if (Input::PointerDown()) {
    // A press on the panel starts no touch, so clicking a template button does not also play an
    // effect behind it.
    isTouched = point && !Gui::HoldsPointer();
    if (!isTouched) return;
    startPos = *point;
  }
  // While the pointer is off the ground the last hit stays, but a release there plays nothing,
  // since the check below needs a point.
  if (point) endPos = *point;
  if (Input::PointerHeld()) return;

  isTouched = false;
  if (!Input::PointerUp() || !point) return;
  // A distance of exactly 1 still counts as a tap. A drag from (0, 0, 0) to (3, 0, 0) launches
  // along x, starting above startPos and not above the release point.
  StartRoutine(glm::distance(startPos, endPos) > kLongestTap ? Launch() : PlayAt(*point));
}

Routine EffectTestScene::PlayAt(Vec3 point) {
  if (!chosen) co_return;
  lastPlayed = chosen;
  const Handle<GameObject> instance = InstantiateAbove(*chosen, point);
  if (!instance) co_return;
  isAliveObject = true;
  curPS = FindParticleSystem(*instance);
  co_await WaitSeconds(kLifeSeconds);
  // Tested again, because the copy may have been destroyed during the wait.
  if (instance) instance->Destroy();
  isAliveObject = false;
}

Routine EffectTestScene::Launch() {
  if (!chosen) co_return;
  const Handle<GameObject> instance = InstantiateAbove(*chosen, startPos);
  if (!instance) co_return;
  isAliveObject = true;
  // Worked out once, so a later drag, which overwrites startPos and endPos, does not steer an
  // effect in flight. OnFrame launches only beyond kLongestTap, which leaves a length to
  // normalize.
  const Vec3 direction = glm::normalize(endPos - startPos);
  for (float seconds = 0; instance && seconds < kLifeSeconds;) {
    seconds += Time::Delta();
    Transform& transform = instance->GetTransform();
    // The speed is read anew each frame, so the slider also changes effects that are already
    // flying. At 20 an effect covers about 20 * 5 = 100 units in its life.
    transform.SetPosition(transform.Position() + direction * projectileSpeed * Time::Delta());
    transform.LookAlong(direction);
    co_await NextFrame();
  }
  if (instance) instance->Destroy();
  isAliveObject = false;
}

void EffectTestScene::OnGui() {
  Gui::Label({10, 10, 100, 50}, Format("Alive Object {0}", isAliveObject));
  Gui::Label({Screen::Size().x - 100, 10, 100, 50}, fps);

  const int count = static_cast<int>(templates.size());
  for (int index = 0; index < count; ++index) {
    // Fills each column from the top. Index 10 gives column 1 and row 1, so its button sits at x =
    // 10 + 110 = 120 and y = 100 + 50 = 150.
    const Vec2 place = Vec2(index / kButtonsPerColumn, index % kButtonsPerColumn) * kButtonPitch;
    if (Gui::Button({10 + place.x, kListTop + place.y, 100, 40}, templates[index]->Name())) {
      chosen = templates[index];
    }
  }

  // Four templates end at 100 + 50 * 4 = 300. Nine or more end at 550, as the rest go into further
  // columns.
  const float end = kListTop + kButtonPitch.y * std::min<float>(count, kButtonsPerColumn);
  Gui::Slider({10, end + 50, 100, 100}, projectileSpeed, kSlowest, kFastest);
  // Keeps the speed whole: 7.8 becomes 7, and 1 stays the lowest.
  projectileSpeed = std::trunc(projectileSpeed);
  Gui::Label({10, end + 80, 100, 50}, ToText(projectileSpeed));
  if (curPS) Gui::Label({10, end + 140, 200, 50}, Format("PlayTime {0}", curPS->PlayTime()));
}

}  // namespace kv
