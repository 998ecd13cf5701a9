/*
 * Reads a curve's keys from a layout and joins neighbouring keys with a cubic that meets their
 * values and any given slopes.
 */
#include "engine/anim/animation_curve.h"

#include "engine/core/fields.h"

namespace kv {

void AnimationCurve::Describe(Fields& fields) {
  std::optional<std::vector<std::vector<float>>> rows;
  fields.Value("keys", rows);
  // Without the field, the present keys stay.
  if (!rows) return;

  keys.clear();
  for (const std::vector<float>& row : *rows) {
    if (row.size() < 2 || row.size() > 3)
      return fields.Fail("a key is time, value and maybe slope");
    keys.push_back({row[0], row[1], row.size() == 3 ? std::optional(row[2]) : std::nullopt});
  }
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) fields.Fail("the keys are out of order");
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than time, so the last of several keys at one time wins and span is
  // above zero.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;

  // The straight line, bent by how far each key's slope differs from it.
  const Key& before = after[-1];
  const float span = after->time - before.time;
  const float t = (time - before.time) / span;
  const float straight = (after->value - before.value) / span;
  // Between (0, 0) and (0.6, 1.1, slope 0), time 0.3 gives a bend of 0.917 and a result of 0.6875,
  // where the straight line has 0.55.
  const float bend = (before.slope.value_or(straight) - straight) * (1 - t) -
                     (after->slope.value_or(straight) - straight) * t;
  return before.value + span * t * (straight + bend * (1 - t));
}

}  // namespace kv
