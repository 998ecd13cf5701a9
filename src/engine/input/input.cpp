/*
 * Turns a stream of input events into the state that the rest of the program asks for during a
 * frame. Post only queues; BeginFrame clears what lasted one frame and puts the queue through
 * Apply, which updates the state and records the event. Fingers, held keys and the pointer's
 * position carry over between frames. All of it lives in one global `state`, which a global reset
 * empties.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/global_reset.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;
using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

constexpr float kWheelPerNotch = 0.1f;

struct State {
  std::vector<InputEvent> queued;
  std::vector<InputEvent> events;
  std::vector<Touch> touches;
  std::optional<int> primaryFinger;
  Vec2 pointerPosition{};
  bool pointerDown = false;
  bool pointerUp = false;
  KeySet keysDown;
  KeySet keysHeld;
  float wheel = 0;
  Vec3 acceleration{};
  bool textEntry = false;
} state;

const GlobalReset kReset([] { state = {}; });

bool IsLifted(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Passes over lifted entries, because a finger that is lifted and pressed again in one frame has
// two. The pointer lasts only until `touches` next grows or shrinks.
Touch* HeldTouch(int finger) {
  for (Touch& touch : state.touches) {
    if (touch.finger == finger && !IsLifted(touch)) return &touch;
  }
  return nullptr;
}

void Press(const InputEvent& event) {
  if (HeldTouch(event.finger)) return;
  state.touches.push_back({event.finger, TouchPhase::Began, event.position});
  // A second finger does not take over while the first is held, and a key's finger, from 1000 up,
  // never becomes primary.
  if (state.primaryFinger || event.finger >= kFirstKeyFinger) return;
  state.primaryFinger = event.finger;
  state.pointerPosition = event.position;
  state.pointerDown = true;
}

void Move(const InputEvent& event) {
  // With no primary finger the mouse still moves the pointer, so hovering works. While a finger is
  // primary, the mouse does not.
  if (event.finger == state.primaryFinger.value_or(kMouseFinger)) {
    state.pointerPosition = event.position;
  }
  Touch* touch = HeldTouch(event.finger);
  if (!touch || touch->position == event.position) return;
  // Adds up over the frame: moves from x 10 to 14 and then to 20 give a delta of 10.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  // A new touch stays Began for its whole first frame, or a quick move would hide the press.
  if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void Lift(int finger, TouchPhase phase) {
  if (Touch* touch = HeldTouch(finger)) touch->phase = phase;
  // Also returns when there is no primary finger, so a repeated lift raises pointerUp only once.
  if (finger != state.primaryFinger) return;
  state.primaryFinger.reset();
  state.pointerUp = true;
}

void LoseFocus() {
  for (const Touch& touch : state.touches) Lift(touch.finger, TouchPhase::Canceled);
  state.keysHeld.reset();
}

}  // namespace

std::span<const Touch> Input::Touches() { return state.touches; }
bool Input::PointerDown() { return state.pointerDown; }
bool Input::PointerHeld() { return state.primaryFinger.has_value(); }
bool Input::PointerUp() { return state.pointerUp; }
Vec2 Input::PointerPosition() { return state.pointerPosition; }
bool Input::KeyDown(Key key) { return state.keysDown[static_cast<size_t>(key)]; }
bool Input::KeyHeld(Key key) { return state.keysHeld[static_cast<size_t>(key)]; }
// A key tapped within one frame is down but no longer held, so both sets count.
bool Input::AnyKeyHeldOrDown() { return state.keysHeld.any() || state.keysDown.any(); }
float Input::Wheel() { return state.wheel; }
Vec3 Input::Acceleration() { return state.acceleration; }
void Input::SetAcceleration(Vec3 acceleration) { state.acceleration = acceleration; }
bool Input::TextEntry() { return state.textEntry; }
void Input::SetTextEntry(bool on) { state.textEntry = on; }
std::span<const InputEvent> Input::Events() { return state.events; }

void Input::Post(InputEvent event) { state.queued.push_back(std::move(event)); }

void Input::BeginFrame() {
  // Lifted touches have been visible for one frame and go before the new events are applied.
  std::erase_if(state.touches, IsLifted);
  for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
  state.pointerDown = state.pointerUp = false;
  state.keysDown.reset();
  state.wheel = 0;

  state.events.clear();
  for (InputEvent& event : state.queued) Apply(std::move(event));
  state.queued.clear();
}

void Input::Apply(InputEvent event) {
  const auto key = static_cast<size_t>(event.key);
  switch (event.kind) {
    case Kind::PointerDown: Press(event); break;
    case Kind::PointerMove: Move(event); break;
    case Kind::PointerUp:
      // Takes in the final position before the touch ends, since Move ignores a lifted one.
      Move(event);
      Lift(event.finger, TouchPhase::Ended);
      break;
    case Kind::PointerCancel: Lift(event.finger, TouchPhase::Canceled); break;
    case Kind::KeyDown: state.keysDown[key] = state.keysHeld[key] = true; break;
    case Kind::KeyUp: state.keysHeld[key] = false; break;
    case Kind::Wheel: state.wheel += event.notches * kWheelPerNotch; break;
    case Kind::FocusLost: LoseFocus(); break;
    case Kind::KeyRepeat:
    // These change no state and are seen only through Events.
    case Kind::Text: break;
  }
  state.events.push_back(std::move(event));
}

}  // namespace kv
