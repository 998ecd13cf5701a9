/*
 * Turns a player's actions and waits into input events and engine frames, and reports what cannot
 * be done as a test failure. Paths are resolved by Lookup, which walks the scene anew on each
 * call, so no object is remembered between calls. A touch aimed at an object first asks Obstacle
 * whether a finger could reach it, and then goes through Send, which posts an event and runs one
 * frame. The waits share Await, which steps frames until a condition holds. An engine must be
 * given through Drive before anything steps, and a finger must be pressed before it is moved or
 * released.
 */
#include "support/driver.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/render/compositor.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

// How long a wait goes on once its game time is spent, for the sake of other threads.
constexpr std::chrono::seconds kWallPatience(20);
// Keeps a wait that has spent its game time from spinning while another thread works.
constexpr std::chrono::milliseconds kPause(2);

// Compares from the last name backwards. The last must be the object's own, while earlier ones may
// skip ancestors: "Lobby/Start" matches Lobby/Panel/Start, since the search for Lobby climbs past
// Panel. Taking the nearest ancestor of a name is enough, as it leaves the most ancestors for the
// names before it.
bool Matches(const GameObject& object, std::string_view path) {
  const GameObject* at = &object;
  for (bool last = true; !path.empty(); last = false) {
    const size_t slash = path.rfind('/');
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the name is the whole path.
    const std::string_view name = path.substr(slash + 1);
    path = slash == std::string_view::npos ? "" : path.substr(0, slash);
    while (!last && at && at->Name() != name) at = at->Parent();
    if (!at || at->Name() != name) return false;
    at = at->Parent();
  }
  return true;
}

// Adds a parent before its children, so matches come in the order of the hierarchy. An object
// awaiting destruction is left out, but its children are still visited.
void Collect(const std::vector<GameObject*>& objects, std::string_view path,
             std::vector<GameObject*>& found) {
  for (GameObject* object : objects) {
    if (Matches(*object, path) && !object->IsAwaitingDestruction()) found.push_back(object);
    Collect(object->Children(), path, found);
  }
}

// Why a finger cannot reach the object; empty if it can.
std::string Obstacle(const GameObject& object) {
  // The order matters: the later checks rest on a screen position, which means something only for
  // an active object on a canvas.
  if (!object.IsActiveInHierarchy()) return "is hidden";
  if (!Canvas::RootOf(object)) return "is on no canvas";
  const Vec2 point = Driver::CenterOf(object);
  if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point)) return "is off the screen";
  if (EventSystem::Reaches(point, object)) return "";

  const GameObject* hit = EventSystem::ObjectAt(point);
  if (!hit) return "catches no touches";
  // The label or icon of a control stands for the control.
  const bool partOfControl =
      object.IsWithin(hit) && hit->GetComponent<Selectable>() && !object.GetComponent<Selectable>();
  return partOfControl ? "" : "is covered by " + hit->Path();
}

// Takes the first match that a finger can reach, then the first that is active, then the first of
// all. A hidden duplicate earlier in the scene thus does not stand in the way of a usable one.
GameObject* Lookup(std::string_view path) {
  std::vector<GameObject*> found;
  Collect(Scene::Roots(), path, found);
  for (GameObject* object : found) {
    if (Obstacle(*object).empty()) return object;
  }
  const auto shown = std::ranges::find_if(found, &GameObject::IsActiveInHierarchy);
  if (shown != found.end()) return *shown;
  return found.empty() ? nullptr : found.front();
}

bool ExpectReachable(const GameObject& object) {
  const std::string obstacle = Obstacle(object);
  if (!obstacle.empty()) ADD_FAILURE() << object.Path() << ' ' << obstacle;
  return obstacle.empty();
}

}  // namespace

void Driver::Drive(Engine& next) {
  engine = &next;
  engine->PlaceUnseen();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrameSeconds);
}

// Rounds up to whole frames, so at least the time asked for passes: 0.02 seconds is 1.2 frames and
// becomes 2.
void Driver::StepSeconds(float seconds) { Step(ToInt(std::ceil(seconds / kFrameSeconds))); }

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  return Await(condition, seconds, [] { return "a condition"; });
}

bool Driver::WaitForScene(std::string_view name, float seconds) {
  // The name alone is not enough, as a load that is still pending is about to replace the scene.
  return Await([name] { return Scene::Name() == name && !Scene::IsLoadPending(); }, seconds,
               [name] { return fmt::format("the scene {}; this is {}", name, Scene::Name()); });
}

bool Driver::WaitUntilShown(std::string_view path, float seconds) {
  return Await([path] { return IsShown(path); }, seconds,
               [path] { return fmt::format("{} to show", path); });
}

bool Driver::WaitUntilTappable(std::string_view path, float seconds) {
  return Await([path] { return IsTappable(path); }, seconds,
               [path] {
                 // Looked up again when the wait fails, so the message gives the obstacle of that
                 // moment and not of the start.
                 const GameObject* object = Lookup(path);
                 return fmt::format("{}, which {}", path,
                                    object ? Obstacle(*object) : "does not exist");
               });
}

bool Driver::Await(const std::function<bool()>& condition, float seconds,
                   const std::function<std::string()>& describe) {
  // The wall clock runs from the start of the wait, not from the end of its game time.
  const auto deadline = std::chrono::steady_clock::now() + kWallPatience;
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (float waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited >= seconds && std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "Gave up waiting for " << describe();
      return false;
    }
    if (waited >= seconds) std::this_thread::sleep_for(kPause);
    Step();
  }
  return true;
}

GameObject* Driver::Find(std::string_view path) {
  GameObject* object = Lookup(path);
  if (!object) ADD_FAILURE() << "There is no object " << path;
  return object;
}

bool Driver::IsShown(std::string_view path) {
  const GameObject* object = Lookup(path);
  return object && object->IsActiveInHierarchy();
}

bool Driver::IsTappable(std::string_view path) {
  const GameObject* object = Lookup(path);
  return object && Obstacle(*object).empty();
}

// An empty result may be an empty label or a missing one; only a missing object fails the test.
std::string Driver::TextOf(std::string_view path) {
  const Text* text = Find<Text>(path);
  return text ? text->GetText() : "";
}

std::vector<std::string> Driver::TextFaults() {
  std::vector<std::string> faults;
  for (const GameObject* root : Scene::Roots()) {
    for (const Text* text : root->GetComponentsInChildren<Text>()) {
      if (!text->IsActiveAndEnabled()) continue;
      const std::string label = fmt::format("{} \"{}\"", text->Object().Path(), text->GetText());
      // The two checks are independent, so one label can add two lines.
      if (text->Overflows()) faults.push_back(label + " leaves its box");
      if (!text->MissingGlyphs().empty())
        faults.push_back(label + " lacks " + text->MissingGlyphs());
    }
  }
  return faults;
}

// Uses the middle of the rectangle and not its pivot, which may lie elsewhere. Gives the origin
// when there is no rectangle or it has no place on the screen.
Vec2 Driver::CenterOf(const GameObject& object) {
  const auto* rect = object.GetComponentInParent<RectTransform>();
  return rect ? rect->LocalToScreen(rect->LocalRect().Center()).value_or(Vec2(0)) : Vec2(0);
}

Rect Driver::ScreenRectOf(GameObject& object) {
  const RectTransform& rect = RectTransform::Of(object);
  const Rect local = rect.LocalRect();
  const Vec2 a = rect.LocalToScreen(local.Min()).value_or(Vec2(0));
  const Vec2 b = rect.LocalToScreen(local.Max()).value_or(Vec2(0));
  // A turned or mirrored object can swap its corners: a = (300, 200) and b = (100, 50) still give
  // a rectangle at (100, 50) of size 200 by 150.
  const Vec2 low = glm::min(a, b);
  const Vec2 size = glm::abs(b - a);
  return {low.x, low.y, size.x, size.y};
}

bool Driver::Tap(std::string_view path) {
  GameObject* object = Find(path);
  return object && Tap(*object);
}

bool Driver::Tap(GameObject& object) {
  if (!ExpectReachable(object)) return false;
  // A free finger leaves touches that the test is holding undisturbed.
  TapAt(CenterOf(object), FreeFinger());
  return true;
}

bool Driver::Drag(std::string_view path, Vec2 offset, int frames) {
  const int finger = FreeFinger();
  if (!Press(path, finger)) return false;
  // Equal moves, one per frame: 100 pixels in 10 frames go 10 at a time. With the press and the
  // release the drag takes 12 frames.
  for (int i = 0; i < frames; ++i) MoveBy(offset / static_cast<float>(frames), finger);
  Release(finger);
  return true;
}

bool Driver::Press(std::string_view path, int finger) {
  const GameObject* object = Find(path);
  if (!object || !ExpectReachable(*object)) return false;
  PressAt(CenterOf(*object), finger);
  return true;
}

// The press and the release fall in separate frames, so the game sees the finger down before it
// lifts.
void Driver::TapAt(Vec2 point, int finger) {
  PressAt(point, finger);
  Release(finger);
}

void Driver::PressAt(Vec2 point, int finger) {
  Send({.kind = Kind::PointerDown, .finger = finger, .position = point});
}

void Driver::MoveBy(Vec2 offset, int finger) {
  // Events carry absolute positions, so the offset is added to where the finger is now.
  Send({.kind = Kind::PointerMove, .finger = finger, .position = PositionOf(finger) + offset});
}

void Driver::Release(int finger) {
  Send({.kind = Kind::PointerUp, .finger = finger, .position = PositionOf(finger)});
}

void Driver::Wheel(Vec2 point, float notches) {
  // Posted without a step, so the move and the wheel reach the same frame; the wheel event itself
  // carries no position.
  Input::Post({.kind = Kind::PointerMove, .position = point});
  Send({.kind = Kind::Wheel, .notches = notches});
}

bool Driver::ScrollTo(std::string_view path) {
  const GameObject* object = Find(path);
  ScrollRect* view = object ? object->GetComponentInParent<ScrollRect>() : nullptr;
  if (object && !view) ADD_FAILURE() << object->Path() << " is in no scroll view";
  // Only the view has to be reachable, since the object may well be scrolled out of sight.
  if (!view || !ExpectReachable(view->Object())) return false;

  // A first nudge takes the finger from any button under it, however short the way; resting before
  // the lift leaves the content no speed.
  constexpr int kRestingFrames = 30;
  const int finger = FreeFinger();
  const Vec2 middle = CenterOf(view->Viewport().Object());
  const Vec2 offset = middle - CenterOf(*object);
  PressAt(middle, finger);
  const Vec2 nudge(static_cast<float>(EventSystem::DragThreshold()));
  MoveBy(nudge, finger);
  // The nudge is taken off again so that both moves add up to the offset. With a threshold of 10
  // and an offset of (0, -600) they are (10, 10) and (-10, -610).
  MoveBy(offset - nudge, finger);
  Step(kRestingFrames);
  Release(finger);
  // Gives the content time to settle after the lift, before the caller looks for the object.
  StepSeconds(1);
  return true;
}

void Driver::Type(std::string_view text) { Send({.kind = Kind::Text, .text = std::string(text)}); }

// Takes two frames, so the key is held for one of them.
void Driver::Key(kv::Key key) {
  HoldKey(key);
  ReleaseKey(key);
}

void Driver::HoldKey(kv::Key key) { Send({.kind = Kind::KeyDown, .key = key}); }
void Driver::ReleaseKey(kv::Key key) { Send({.kind = Kind::KeyUp, .key = key}); }

bool Driver::Screenshot(const std::filesystem::path& file) {
  Step();
  const Picture picture = Compositor::Screenshot();
  const bool saved = !picture.pixels.empty() && picture.SavePng(file);
  if (!saved) ADD_FAILURE() << "Cannot take the screenshot " << file;
  return saved;
}

// Running a frame for each event keeps successive ones from falling into the same frame.
void Driver::Send(InputEvent event) {
  Input::Post(std::move(event));
  Step();
}

Vec2 Driver::PositionOf(int finger) const {
  for (const Touch& touch : Input::Touches()) {
    if (touch.finger == finger) return touch.position;
  }
  ADD_FAILURE() << "Finger " << finger << " is not down";
  return Vec2(0);
}

// Counts up from the mouse finger to the first that is not held. A touch that has ended may still
// be listed, but its finger counts as free; this relies on the phases before Ended being those of
// a finger still down.
int Driver::FreeFinger() const {
  int finger = kMouseFinger;
  const auto holds = [&](const Touch& touch) {
    return touch.finger == finger && touch.phase < TouchPhase::Ended;
  };
  while (std::ranges::any_of(Input::Touches(), holds)) ++finger;
  return finger;
}

}  // namespace kv
