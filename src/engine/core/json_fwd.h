// Names the JSON value type for headers; sources that look inside one include json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kv {

using Json = nlohmann::ordered_json;

}  // namespace kv
