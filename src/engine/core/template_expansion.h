// Resolves the styles, includes, parameters and repeats of a template file (docs/scenes.md).
#pragma once

#include <optional>
#include <string>

#include "engine/core/json_fwd.h"

namespace kv {

// Gives the same object written out in full, or nothing and the reason.
std::optional<Json> ExpandTemplate(const Json& object, std::string& error);

}  // namespace kv
