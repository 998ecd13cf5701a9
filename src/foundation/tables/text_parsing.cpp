/*
 * Cuts and checks UTF-8 text byte by byte, with no state between calls. Trim, Split and Lines
 * return views into the caller's buffer, which must outlive them, while ReplaceAll and ToHex build
 * new strings. Trim strips one character at a time as SpaceLength measures it, and IsUtf8 uses up
 * the text through TakeCodePoint until nothing is left or a sequence is refused.
 */
#include "foundation/tables/text_parsing.h"

#include <algorithm>
#include <bit>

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
  // The cast matters where char is signed: 0xE3 would be negative and pass for ASCII. A byte below
  // 0x80 is a whole character at either end; others need a full sequence compared, so U+3000 gives
  // 3.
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
  // The rest after the last separator is a piece even when empty: "a,,b," gives "a", "", "b" and
  // "".
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; });
    lines.emplace_back(text.begin(), end);
    text.remove_prefix(lines.back().size());
    // CR is tried before LF so that CR LF counts as one end, while LF CR counts as two. Text that
    // ends in a line break gets no extra empty line, since the loop stops once nothing is left.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  // The least code point that each length may hold, so that no shorter form would do.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t kLast = 0x10FFFF;
  constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = lead < 0x80 ? 1 : std::countl_one(lead);
  // A lead byte of one leading 1 is a continuation, and one of five or more was never allowed.
  const bool sound = lead < 0x80 || (length >= 2 && length <= 4);
  // The size must be checked before the loop below indexes the continuation bytes.
  if (!sound || text.size() < static_cast<size_t>(length)) return std::nullopt;
  // The mask drops the length bits of the lead byte. For E2 82 AC the length is 3 and the mask
  // 0x0F, so `code` goes from 0x2 to 0x82 to 0x20AC.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  // C0 80 decodes to 0, which is under the 0x80 that two bytes must reach, and is refused.
  if (code < kLeast[length] || code > kLast ||
      (code >= kFirstSurrogate && code <= kLastSurrogate)) {
    return std::nullopt;
  }
  text.remove_prefix(length);
  return code;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCodePoint(text)) return false;
  }
  return true;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever without shortening the text. Replacements are not
  // searched again: "aaa" with "aa" turned into "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The unsigned byte keeps the indexes from going negative; 0xAF gives digits 10 and 15, "af".
  for (unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

}  // namespace kv::TextParsing
