#include "app/step_routine.h"

#include <algorithm>

namespace kv {

StepRunner::Record StepRunner::Add(StepRoutine routine) {
  return records.emplace_back(new FixedUpdateCoroutine{std::move(routine)});
}

bool StepRunner::Contains(const Record& record) const {
  return std::ranges::find(records, record) != records.end();
}

void StepRunner::Advance(float delta) {
  // By index and by copy, since a step may add routines or clear the list.
  for (size_t i = 0; i < records.size();) {
    const Record record = records[i];
    if (record->delay > 0) {
      record->delay -= delta;
    } else if (record->forcedEnd || !record->enumerator.MoveNext()) {
      std::erase(records, record);
      continue;
    } else {
      record->delay = record->enumerator.Current().timeValue;
    }
    ++i;
  }
}

}  // namespace kv
