// Parses JSON that came over the network, for the client and the server alike.
#pragma once

#include <string_view>

#include "engine/core/json_fwd.h"

namespace kv {

// Far beyond any message of ours, and far below what copying or printing a value could overflow.
inline constexpr size_t kMaxWireDepth = 32;

// Why text that came over the network was not taken.
enum class WireFault { None, NotUtf8, NotJson, TooDeep };

// None, with `document` set, when `text` is strict JSON in UTF-8 nested at most kMaxWireDepth
// deep; otherwise the fault, with `document` untouched. Of two members with one name, the first is
// kept.
WireFault ReadWireJson(std::string_view text, Json& document);
// False where ReadWireJson finds a fault.
inline bool ParseWireJson(std::string_view text, Json& document) {
  return ReadWireJson(text, document) == WireFault::None;
}

}  // namespace kv
