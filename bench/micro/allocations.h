// Lets a benchmark show that a piece of code allocates nothing.
#pragma once

#include <cstddef>

namespace kv {

// How often this thread has called operator new.
size_t AllocationCount();

}  // namespace kv
