#include "foundation/tables/text_parsing.h"

#include <algorithm>

namespace kv::TextParsing {
namespace {

constexpr std::string_view kAsciiSpaces = " \t\n\v\f\r";
constexpr std::string_view kWideSpaces[] = {"\u0085", "\u00a0", "\u1680", "\u2000", "\u2001",
                                            "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                            "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                            "\u2029", "\u202f", "\u205f", "\u3000"};

enum class End { Front, Back };

// The length in bytes of the white-space character at one end of `text`, or 0.
size_t SpaceLength(std::string_view text, End end) {
  if (text.empty()) return 0;
  const char edge = end == End::Front ? text.front() : text.back();
  if (static_cast<unsigned char>(edge) < 0x80) {
    return kAsciiSpaces.find(edge) == std::string_view::npos ? 0 : 1;
  }
  for (std::string_view space : kWideSpaces) {
    if (end == End::Front ? text.starts_with(space) : text.ends_with(space)) return space.size();
  }
  return 0;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (size_t length = SpaceLength(text, End::Front)) text.remove_prefix(length);
  while (size_t length = SpaceLength(text, End::Back)) text.remove_suffix(length);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t cut; (cut = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; });
    lines.emplace_back(text.begin(), end);
    text.remove_prefix(lines.back().size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

}  // namespace kv::TextParsing
