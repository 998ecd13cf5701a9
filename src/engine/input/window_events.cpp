/*
 * Drains SDL's event queue once per call and sorts the events two ways. Pointer, key, wheel and
 * text events are posted to Input, where they wait for its next BeginFrame. Changes of focus,
 * pause and closing are returned to the caller as notices. Sensor readings skip the queue and set
 * the acceleration at once. The places of the touching fingers are remembered between calls.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/global_reset.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

// The system's number for each finger that is down; a free place is empty.
std::vector<std::optional<SDL_FingerID>> fingerPlaces;
const GlobalReset kReset([] { fingerPlaces.clear(); });

Key ToKey(SDL_Scancode code) {
  // From A to Space, both enumerations follow the USB keyboard's order.
  static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A ==
                static_cast<int>(Key::Space) - static_cast<int>(Key::A));
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) {
    // For example, SDL's D is 7 and its A is 4, so D becomes 1 + 7 - 4 = 4, which is Key::D.
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  // clang-format off
  switch (code) {
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_GRAVE: return Key::BackQuote;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    default: return Key::None;
  }
  // clang-format on
}

// `fraction` runs from 0 to 1 across the window, from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size()); }

// The point is in window units, which can differ from screen pixels on a dense display, so it goes
// through a fraction. In a 1280 by 720 window on a 2560 by 1440 screen, (320, 180) is a quarter
// each way and lands on (640, 1080).
void PostMouse(Kind kind, Uint32 windowId, Uint32 mouseId, Vec2 point) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // The system also reports each touch as a mouse.
  if (!window || mouseId == SDL_TOUCH_MOUSEID) return;
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  Input::Post({.kind = kind, .position = ToScreen(point / Vec2(size))});
}

void PostFinger(Kind kind, const SDL_TouchFingerEvent& event) {
  // SDL can report the mouse as a touch too, and PostMouse already handles it.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  auto place = std::ranges::find(fingerPlaces, std::optional(event.fingerId));
  if (place == fingerPlaces.end()) {
    // A move or lift of a finger whose press was not seen has no place and is dropped.
    if (kind != Kind::PointerDown) return;
    // The first free place is reused, which keeps finger numbers small. With fingers 1 and 2 down,
    // lifting 1 makes the next new finger 1 again.
    place = std::ranges::find(fingerPlaces, std::optional<SDL_FingerID>());
    // Growing the vector invalidates `place`, so it is taken anew from the result.
    if (place == fingerPlaces.end()) place = fingerPlaces.emplace(place);
  }
  *place = kind == Kind::PointerUp ? std::nullopt : std::optional(event.fingerId);
  // The place still gives the number when a lift has just emptied it.
  const int finger = kMouseFinger + 1 + static_cast<int>(place - fingerPlaces.begin());
  Input::Post({.kind = kind, .finger = finger, .position = ToScreen({event.x, event.y})});
}

void PostKey(Kind kind, const SDL_KeyboardEvent& event) {
  const Key key = ToKey(event.keysym.scancode);
  if (key != Key::None) Input::Post({.kind = kind, .key = key});
}

void NoteWindowEvent(const SDL_WindowEvent& event, WindowNotices& notices) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) notices.focused = true;
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) notices.paused = true;
  if (event.event == SDL_WINDOWEVENT_RESTORED) notices.paused = false;
  // The notice and the event are separate: if focus is lost and regained in one poll, the notice
  // ends as true, yet the fingers and keys are still released.
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    notices.focused = false;
    Input::Post({.kind = Kind::FocusLost});
  }
}

void Translate(const SDL_Event& event, WindowNotices& notices) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PostMouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                       event.button.windowID, event.button.which, {event.button.x, event.button.y});
    case SDL_MOUSEMOTION:
      return PostMouse(Kind::PointerMove, event.motion.windowID, event.motion.which,
                       {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL: return Input::Post({.kind = Kind::Wheel, .notches = event.wheel.preciseY});
    case SDL_FINGERDOWN: return PostFinger(Kind::PointerDown, event.tfinger);
    case SDL_FINGERMOTION: return PostFinger(Kind::PointerMove, event.tfinger);
    case SDL_FINGERUP: return PostFinger(Kind::PointerUp, event.tfinger);
    // Repeats get their own kind so that a held key does not count as pressed again.
    case SDL_KEYDOWN: return PostKey(event.key.repeat ? Kind::KeyRepeat : Kind::KeyDown, event.key);
    case SDL_KEYUP: return PostKey(Kind::KeyUp, event.key);
    case SDL_TEXTINPUT: return Input::Post({.kind = Kind::Text, .text = event.text.text});
    case SDL_SENSORUPDATE: {
      // The sensor measures the force that holds the device up; games want where gravity pulls.
      const float* force = event.sensor.data;
      // A device lying flat on its back measures about +9.8 on z, which becomes (0, 0, -1).
      return Input::SetAcceleration(-Vec3(force[0], force[1], force[2]) / SDL_STANDARD_GRAVITY);
    }
    case SDL_WINDOWEVENT: return NoteWindowEvent(event.window, notices);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      notices.paused = event.type == SDL_APP_WILLENTERBACKGROUND;
      return;
    case SDL_QUIT: notices.closeRequested = true; return;
  }
}

void OpenAccelerometer() {
  // Runs on each poll but does its work once: after a successful start of the subsystem it returns
  // here, even if no accelerometer was found. A failed start is tried again.
  if (SDL_WasInit(SDL_INIT_SENSOR) || SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

void FollowTextEntry() {
  // Acts only on a difference from SDL's own state, so an input method already up is not started
  // again.
  if (Input::TextEntry() == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (Input::TextEntry()) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace

WindowNotices PollWindowEvents() {
  OpenAccelerometer();
  // A change of text entry made during a frame reaches the system here, at the next poll.
  FollowTextEntry();
  WindowNotices notices;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, notices);
  return notices;
}

}  // namespace kv
