#include "engine/core/json.h"

namespace kv {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  // Copying and merging documents recurses, so their depth is bounded here.
  constexpr int kMaxDepth = 200;
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::length_error("nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace kv
