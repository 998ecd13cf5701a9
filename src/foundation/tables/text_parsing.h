// Cutting UTF-8 text into lines, cells and numbers, the same in every C locale.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kv::TextParsing {

// Without the white space at either end, Unicode's (U+00A0, U+3000 ...) included.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// Every piece, empty ones too: a text without the separator is one piece.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The lines, whether they end in LF, CR LF or CR, without their ends.
std::vector<std::string_view> Lines(std::string_view text);

// Takes the first code point off the front of UTF-8 `text`. None, with `text` left as it was, when
// it is empty or begins with what is not well-formed UTF-8: a sequence cut short, an overlong
// form, a surrogate, or a number beyond U+10FFFF.
std::optional<char32_t> TakeCodePoint(std::string_view& text);
bool IsUtf8(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

// The number that is the whole text, with an optional sign and white space around it. None when
// it does not fit `Number`, or is not finite.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace kv::TextParsing
