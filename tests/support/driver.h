// Plays the game as a player would: by real input events, one frame at a time.
//
//   driver.Tap("Lobby/Start");
//   driver.WaitForScene("Arena");
//
// A path names an object and any of its ancestors, outermost first; those between may be left out.
// Whatever cannot be done fails the running test with the reason, and gives false or null.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace kv {

class Engine;

class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  static constexpr float kPatience = 30;  // Seconds of game time.

  // A player looks at the screen, so with no window the engine places all the same.
  explicit Driver(Engine& engine) { Drive(engine); }

  void Step(int frames = 1);
  void StepSeconds(float seconds);

  // Steps until the condition holds. Since it may be waiting for another thread, it gives up only
  // when `seconds` have passed in the game and a generous time on the wall clock too.
  bool WaitFor(const std::function<bool()>& condition, float seconds = kPatience);
  bool WaitForScene(std::string_view name, float seconds = kPatience);
  bool WaitUntilShown(std::string_view path, float seconds = kPatience);
  bool WaitUntilTappable(std::string_view path, float seconds = kPatience);

  // Prefers a match that can be tapped, then one that is shown.
  static GameObject* Find(std::string_view path);
  template <class T>
  static T* Find(std::string_view path) {
    const GameObject* object = Find(path);
    return object ? object->GetComponentInChildren<T>(Include::Inactive) : nullptr;
  }

  // These two fail no test.
  static bool IsShown(std::string_view path);
  static bool IsTappable(std::string_view path);

  // What the first label on or under the object says.
  static std::string TextOf(std::string_view path);

  // One line for each shown label that leaves its box or lacks a glyph.
  static std::vector<std::string> TextFaults();

  // The middle of the object, in screen pixels.
  static Vec2 CenterOf(const GameObject& object);
  // Where the object lies on the screen.
  static Rect ScreenRectOf(GameObject& object);

  // Each refuses an object that is hidden, off the screen or covered. Offsets are in pixels.
  bool Tap(std::string_view path);
  bool Tap(GameObject& object);
  bool Drag(std::string_view path, Vec2 offset, int frames = 10);
  bool Press(std::string_view path, int finger = kMouseFinger);

  void TapAt(Vec2 point, int finger = kMouseFinger);
  void PressAt(Vec2 point, int finger = kMouseFinger);
  void MoveBy(Vec2 offset, int finger = kMouseFinger);
  void Release(int finger = kMouseFinger);
  void Wheel(Vec2 point, float notches);

  // Scrolls the view around the object until it is in the middle, as far as the content allows.
  bool ScrollTo(std::string_view path);

  void Type(std::string_view text);
  void Key(kv::Key key);  // Down, then up.
  void HoldKey(kv::Key key);
  void ReleaseKey(kv::Key key);

  // Steps once and saves that frame as a PNG file. Needs an engine with a window.
  bool Screenshot(const std::filesystem::path& file);

 protected:
  // For a fixture that starts its engine later, or more than once.
  Driver() = default;
  void Drive(Engine& next);

 private:
  bool Await(const std::function<bool()>& condition, float seconds,
             const std::function<std::string()>& describe);
  void Send(InputEvent event);
  int FreeFinger() const;
  Vec2 PositionOf(int finger) const;

  Engine* engine = nullptr;
};

}  // namespace kv
