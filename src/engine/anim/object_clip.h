// A clip that moves objects, such as the parts of a screen, and calls handlers at given times.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kv {

class Fields;
class GameObject;

// Makes something that clips can change known by name. Define one at namespace scope:
//
//   const AnimatedProperty kScale("scale", [](GameObject& object, Vec4 value) { ... });
struct AnimatedProperty {
  using Setter = void (*)(GameObject& object, Vec4 value);

  AnimatedProperty(std::string_view name, Setter setter);

  static Setter Find(std::string_view name);
};

struct ObjectClip {
  struct Track {
    enum class Ease { Smooth, Linear, Step };

    struct Key {
      float time = 0;
      Vec4 value{0};
    };

    std::string path = ".";
    AnimatedProperty::Setter setter = nullptr;
    Ease ease = Ease::Smooth;
    std::vector<Key> keys;  // Never empty.

    void Describe(Fields& fields);
    Vec4 ValueAt(float time) const;
  };

  struct TimedEvent {
    float time = 0;
    std::string handler;

    void Describe(Fields& fields);
  };

  std::string name;
  float length = 1;
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;

  void Describe(Fields& fields);

  // A track whose object is missing is skipped.
  void Apply(GameObject& root, float time) const;

  // Sends `root` the events from `from` up to but not including `to`. Both count on past the end.
  void SendEvents(GameObject& root, float from, float to, bool looping) const;
};

}  // namespace kv
