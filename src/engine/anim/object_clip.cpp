/*
 * Reads clips that animate named properties of objects, and plays them. Properties register a
 * setter by name during static initialization; a track looks its setter up once, when it is read,
 * and keeps the pointer. Apply then finds each track's object below the root and hands it the
 * value for the time, while SendEvents works separately, on the span of time that has passed.
 */
#include "engine/anim/object_clip.h"

#include <map>

#include "engine/core/fields.h"

namespace kv {
namespace {

// Built on first use, because properties may be defined in several source files whose static
// initialization has no set order. The keys do not own their text, so names must last as long as
// the program, as literals do.
std::map<std::string_view, AnimatedProperty::Setter>& Setters() {
  static std::map<std::string_view, AnimatedProperty::Setter> setters;
  return setters;
}

// For a UI rectangle the offset is its anchored position.
const AnimatedProperty kPosition("position", [](GameObject& object, Vec4 value) {
  object.GetTransform().SetOffset(value);
});
const AnimatedProperty kRotation("rotation", [](GameObject& object, Vec4 value) {
  object.GetTransform().SetLocalEuler(value);
});
const AnimatedProperty kScale("scale", [](GameObject& object, Vec4 value) {
  object.GetTransform().SetLocalScale(value);
});
const AnimatedProperty kActive("active", [](GameObject& object, Vec4 value) {
  // Keys of 0 and 1 switch the object just past halfway between them, unless the track steps.
  object.SetActive(value.x > 0.5f);
});

}  // namespace

AnimatedProperty::AnimatedProperty(std::string_view name, Setter setter) {
  Setters()[name] = setter;
}

AnimatedProperty::Setter AnimatedProperty::Find(std::string_view name) {
  const auto found = Setters().find(name);
  return found != Setters().end() ? found->second : nullptr;
}

void ObjectClip::Track::Describe(Fields& fields) {
  fields.Value("path", path);
  fields.Enum("ease", ease, {"Smooth", "Linear", "Step"});

  std::string property;
  fields.Value("property", property);
  setter = AnimatedProperty::Find(property);
  // Apply calls the setter without a test, so a track without one has to fail here.
  if (!setter) fields.Fail("no clip can change \"" + property + "\"");

  std::vector<std::vector<float>> rows;
  fields.Value("keys", rows);
  for (const std::vector<float>& row : rows) {
    if (row.size() < 2 || row.size() > 5) return fields.Fail("a key is a time and 1 to 4 numbers");
    // A single number fills all four components, so a row of 0.5, 2 is an even scale of 2 at half
    // a second. With more numbers, the components not given are 0.
    Key key{row[0], Vec4(row.size() == 2 ? row[1] : 0)};
    for (size_t index = 1; index < row.size(); ++index) key.value[index - 1] = row[index];
    keys.push_back(key);
  }
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
    fields.Fail("a track needs keys, in order of time");
  }
}

// Holds the first value before the first key and the last value after the last. Between keys of 0
// at 0 s and 10 at 2 s, time 0.5 gives 2.5 for Linear, about 1.56 for Smooth and 0 for Step.
Vec4 ObjectClip::Track::ValueAt(float time) const {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = after[-1];
  if (after == keys.end() || ease == Ease::Step) return before.value;
  // The later key is strictly after `time`, so the divisor is above zero even when two keys share
  // a time; such a pair makes a jump.
  const float t = (time - before.time) / (after->time - before.time);
  return glm::mix(before.value, after->value,
                  ease == Ease::Smooth ? glm::smoothstep(0.0f, 1.0f, t) : t);
}

void ObjectClip::TimedEvent::Describe(Fields& fields) {
  fields.Value("time", time);
  fields.Value("handler", handler);
}

void ObjectClip::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("length", length);
  // SendEvents divides by the length.
  if (length <= 0) fields.Fail("a clip must have a length");
  fields.Value("tracks", tracks);
  fields.Value("events", events);
}

void ObjectClip::Apply(GameObject& root, float time) const {
  for (const Track& track : tracks) {
    if (GameObject* object = root.Find(track.path)) track.setter(*object, track.ValueAt(time));
  }
}

void ObjectClip::SendEvents(GameObject& root, float from, float to, bool looping) const {
  for (const TimedEvent& event : events) {
    // Finds the first lap in which the event is not yet past. With length 2, an event at 0.5 and a
    // span from 4.2 to 4.6, ceil(1.85) is 2 laps, so it is due at 4.5 and is sent.
    const float lapsBefore = looping ? std::max(std::ceil((from - event.time) / length), 0.0f) : 0;
    const float due = event.time + lapsBefore * length;
    if (due >= from && due < to) root.SendMessage(event.handler);
  }
}

}  // namespace kv
