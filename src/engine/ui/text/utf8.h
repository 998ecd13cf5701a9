// Conversion between UTF-8, in which all text is kept, and whole characters.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace kv
