// The JSON document model, and a reader that reports rather than throws.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"

namespace kv {

// Reads a file of our own: comments are allowed. On failure `error` says where and why.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace kv
