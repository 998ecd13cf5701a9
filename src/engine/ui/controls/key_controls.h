// Keys that work an on-screen control as a further finger would, since a mouse cannot hold a stick
// and press a button at once. Like a finger, they cannot reach a control that is hidden or covered.
#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/ui/ui_element.h"

namespace kv {

class KeyControl : public UiElement {
 public:
  // Turns this frame's keys into touches.
  static void UpdateAll();

 protected:
  // Where the keys hold the finger: (0, 0) is the rectangle's middle and 1 reaches its side.
  virtual std::optional<Vec2> Deflection() const = 0;

  static bool AnyPressed(const std::vector<Key>& keys);
  static void DescribeKeys(Fields& fields, std::string_view name, std::vector<Key>& keys);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update();

  int finger = 0;
  bool touching = false;
};

// Presses the middle of its object while one of its keys is down.
class KeyPress final : public KeyControl {
 public:
  void Describe(Fields& fields) override;

 private:
  std::optional<Vec2> Deflection() const override;

  std::vector<Key> keys;
};

// Drags from the middle of its object toward the side that the keys name.
class KeyStick final : public KeyControl {
 public:
  void Describe(Fields& fields) override;

 private:
  std::optional<Vec2> Deflection() const override;

  std::vector<Key> up{Key::W, Key::Up};
  std::vector<Key> down{Key::S, Key::Down};
  std::vector<Key> left{Key::A, Key::Left};
  std::vector<Key> right{Key::D, Key::Right};
};

}  // namespace kv
