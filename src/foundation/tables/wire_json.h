// Parses JSON that came over the network, for the client and the server alike.
#pragma once

#include <string_view>

#include "engine/core/json_fwd.h"

namespace kv {

// Far beyond any message of ours, and far below what copying or printing a value could overflow.
inline constexpr size_t kMaxWireDepth = 32;

// False, with `document` untouched, when `text` is not strict JSON or is nested too deeply. Of two
// members with one name, the first is kept.
bool ParseWireJson(std::string_view text, Json& document);

}  // namespace kv
