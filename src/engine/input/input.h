// What the player's fingers and keys did this frame. The mouse counts as one finger.
// Positions are screen pixels from the bottom left.
#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace kv {

// Finger numbers: the mouse is 0 and a touch screen's fingers follow it. Keys that press an
// on-screen control use numbers from `kFirstKeyFinger` up.
inline constexpr int kMouseFinger = 0;
inline constexpr int kFirstKeyFinger = 1000;

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,  // The finger is gone, but the player did not lift it: no click follows.
    KeyDown,
    KeyRepeat,
    KeyUp,
    Text,
    Wheel,
    FocusLost,  // Cancels every finger and releases every key.
  };

  Kind kind = Kind::PointerMove;
  int finger = kMouseFinger;
  Vec2 position{};
  Key key = Key::None;
  std::string text{};  // UTF-8
  float notches = 0;   // Positive away from the player.
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
};

class Input {
 public:
  // The fingers that are down or were lifted this frame, oldest first.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  // The primary pointer: the mouse, or the finger that came down while no other was.
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vec2 PointerPosition();

  static bool KeyDown(Key key);  // Only in the frame of the press.
  static bool KeyHeld(Key key);
  static bool AnyKeyHeldOrDown();

  // The wheel's turn this frame; a notch reads 0.1.
  static float Wheel();

  // In units of gravity; zero on a device with no accelerometer.
  static Vec3 Acceleration();
  static void SetAcceleration(Vec3 acceleration);

  // While on, the system's input method or on-screen keyboard is up and keys press no controls.
  static bool TextEntry();
  static void SetTextEntry(bool on);

  // Queues an event for the next frame. The window and the test driver both come in here.
  static void Post(InputEvent event);
  // Makes the queued events this frame's.
  static void BeginFrame();
  // Adds an event to the frame already begun.
  static void Apply(InputEvent event);
  static std::span<const InputEvent> Events();
};

}  // namespace kv
