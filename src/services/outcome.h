// How a request to an outside service ended. Every service answers on the main thread, in a later
// frame than the one that asked.
#pragma once

#include <functional>
#include <string>

namespace kv {

enum class Outcome { Done, Cancelled, Failed };

struct ServiceResult {
  Outcome outcome = Outcome::Done;
  std::string error;  // Why it failed, for the log.

  bool Succeeded() const { return outcome == Outcome::Done; }
};

using ServiceCallback = std::function<void(const ServiceResult&)>;

}  // namespace kv
