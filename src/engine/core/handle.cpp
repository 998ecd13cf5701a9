/*
 * Gives up one share of a liveness record; the count is plain, not atomic.
 */
#include "engine/core/handle.h"

namespace kv {

void Liveness::Release(Liveness* liveness) {
  if (--liveness->holders == 0) delete liveness;
}

}  // namespace kv
