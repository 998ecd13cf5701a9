/*
 * Collects reset functions while globals are being constructed and runs them all on request; the
 * list is kept for further rounds.
 */
#include "engine/core/global_reset.h"

#include <vector>

namespace kv {
namespace {

// Being local to the function, the list exists before the first push, whichever source file
// initializes first.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

GlobalReset::GlobalReset(void (*reset)()) { Resets().push_back(reset); }

void GlobalReset::RunAll() {
  for (const auto reset : Resets()) reset();
}

}  // namespace kv
