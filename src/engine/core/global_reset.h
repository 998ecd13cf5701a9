// Lets a test or a second match start clean: whoever keeps global state says how to drop it.
#pragma once

namespace kv {

// Define one at namespace scope beside the state:
//
//   const GlobalReset kReset([] { instance.reset(); });
//
// Resets run after every object has been destroyed, in no particular order.
struct GlobalReset {
  explicit GlobalReset(void (*reset)());

  static void RunAll();
};

}  // namespace kv
