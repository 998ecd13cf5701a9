/*
 * Turns JSON values into the text that is sent, and into a second form for the log. Masking works
 * on a copy, so the request itself keeps its real values.
 */
#include "app/ws_request.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

// The last two belong to an error report, which quotes a whole exchange as text.
constexpr std::array<std::string_view, 6> kSecretMembers = {"key",        "token",   "usn",
                                                            "gamecenter", "request", "response"};

void MaskSecrets(Json& value) {
  if (value.is_array()) {
    for (Json& element : value) MaskSecrets(element);
  } else if (value.is_object()) {
    for (auto& [name, member] : value.items()) {
      // Names match exactly, case included. A match replaces the whole member whatever its type:
      // {"key": {"a": 1}} becomes {"key": "***"}.
      if (std::ranges::find(kSecretMembers, name) != kSecretMembers.end()) {
        member = "***";
      } else {
        MaskSecrets(member);
      }
    }
  }
}

}  // namespace

void WSRequest::Clear() {
  request = nullptr;
  response = nullptr;
  data.clear();
  result.clear();
  path.clear();
  url.clear();
}

std::string ToJsonText(const Json& value) {
  // Without the replace handler, dump would throw on invalid UTF-8.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToMaskedJsonText(const Json& value) {
  if (value.is_null()) return {};
  Json masked = value;
  MaskSecrets(masked);
  return ToJsonText(masked);
}

}  // namespace kv
