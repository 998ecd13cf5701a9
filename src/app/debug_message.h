// One captured line of the log, kept for the on-screen console.
#pragma once

#include <string>

#include "engine/core/log.h"

namespace kv {

struct DebugMessage {
  std::string message;
  std::string stackTrace;  // Where it was logged.
  LogKind type = LogKind::Log;
};

}  // namespace kv
