#include "engine/ui/controls/key_controls.h"

#include "engine/core/fields.h"
#include "engine/core/global_reset.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

std::vector<KeyControl*> controls;
int nextFinger = kFirstKeyFinger;

const GlobalReset kReset([] { nextFinger = kFirstKeyFinger; });

}  // namespace

KV_COMPONENT(KeyPress);
KV_COMPONENT(KeyStick);

void KeyControl::UpdateAll() {
  // With no key at all, only a control that still holds its finger has something to do.
  const bool anyKey = Input::AnyKeyHeldOrDown();
  for (KeyControl* control : controls) {
    if (anyKey || control->touching) control->Update();
  }
}

// A press and its release may arrive in one frame, and must still count.
bool KeyControl::AnyPressed(const std::vector<Key>& keys) {
  return std::ranges::any_of(keys,
                             [](Key key) { return Input::KeyHeld(key) || Input::KeyDown(key); });
}

void KeyControl::DescribeKeys(Fields& fields, std::string_view name, std::vector<Key>& keys) {
  std::optional<std::vector<std::string>> names;
  fields.Value(name, names);
  if (!names) return;
  keys.clear();
  for (const std::string& keyName : *names) {
    keys.push_back(KeyNamed(keyName));
    if (keys.back() == Key::None) fields.Fail("unknown key \"" + keyName + "\"");
  }
}

void KeyControl::OnEnabled() {
  finger = nextFinger++;
  controls.push_back(this);
}

void KeyControl::OnDisabled() {
  std::erase(controls, this);
  if (std::exchange(touching, false)) Input::Post({.kind = Kind::PointerCancel, .finger = finger});
}

void KeyControl::Update() {
  const std::optional<Vec2> deflection = Input::TextEntry() ? std::nullopt : Deflection();
  if (!deflection && !touching) return;

  const Rect area = GetRect().LocalRect();
  const auto pointAt = [&](Vec2 offset) {
    return GetRect().LocalToScreen(area.Center() + offset * area.Size() * 0.5f).value_or(Vec2(0));
  };
  const Vec2 middle = pointAt(Vec2(0));
  if (!deflection) {
    touching = false;
    return Input::Apply({.kind = Kind::PointerUp, .finger = finger, .position = middle});
  }
  if (!touching) {
    if (!EventSystem::Reaches(middle, Object())) return;
    touching = true;
    Input::Apply({.kind = Kind::PointerDown, .finger = finger, .position = middle});
  }
  Input::Apply({.kind = Kind::PointerMove, .finger = finger, .position = pointAt(*deflection)});
}

void KeyPress::Describe(Fields& fields) { DescribeKeys(fields, "keys", keys); }

std::optional<Vec2> KeyPress::Deflection() const {
  return AnyPressed(keys) ? std::optional(Vec2(0)) : std::nullopt;
}

void KeyStick::Describe(Fields& fields) {
  DescribeKeys(fields, "up", up);
  DescribeKeys(fields, "down", down);
  DescribeKeys(fields, "left", left);
  DescribeKeys(fields, "right", right);
}

std::optional<Vec2> KeyStick::Deflection() const {
  const Vec2 direction(AnyPressed(right) - AnyPressed(left), AnyPressed(up) - AnyPressed(down));
  return direction == Vec2(0) ? std::nullopt : std::optional(Normalized(direction));
}

}  // namespace kv
