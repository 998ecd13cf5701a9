/*
 * Keeps one global pointer to the current set of services, which it does not own, and ends the
 * program if a set is needed while none is installed.
 */
#include "services/services.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace kv {
namespace {

Services* installed = nullptr;

}  // namespace

Services& Services::Get() {
  if (!installed) {
    Log::Error("A service was needed, but the program has installed none");
    std::abort();
  }
  return *installed;
}

void Services::Install(Services* services) { installed = services; }

}  // namespace kv
