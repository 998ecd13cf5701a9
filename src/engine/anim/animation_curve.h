// A number that changes over time, through a few keys.
#pragma once

#include <optional>
#include <vector>

namespace kv {

class Fields;

// In a layout: {"keys": [[0, 0], [0.6, 1.1, 0], [1, 1]]}. A key is time, value and an optional
// slope; between keys without slopes the curve is straight.
struct AnimationCurve {
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<float> slope;
  };

  std::vector<Key> keys;  // In order of time.

  void Describe(Fields& fields);

  // Holds its first and last value outside the keys; 0 when there are none.
  float Evaluate(float time) const;
};

}  // namespace kv
