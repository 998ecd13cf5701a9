/*
 * Decodes UTF-8 into code points and encodes them back, one character at a time and without
 * keeping state.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace kv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so 3 bytes. A count of 1
    // is a stray continuation byte, rejected below.
    const int length = std::countl_one(lead);
    if (length == 0) {
      characters += lead;
      continue;
    }
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    // Stops before a byte that does not continue the sequence, so that byte is decoded afresh as
    // the next lead.
    for (; read < length && at < text.size() && IsContinuation(text[at]); ++read) {
      code = code << 6 | (text[at++] & 0x3F);
    }
    const bool sound = length >= 2 && length <= 4 && read == length && code <= kLastCharacter;
    characters += sound ? code : kReplacement;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    if (code < 0x80) {
      text += static_cast<char>(code);
      continue;
    }
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, which makes the shifted constant 0xC0, 0xE0 or 0xF0. U+20AC has
    // two following bytes and becomes E2 82 AC.
    text += static_cast<char>(0xFF80 >> following | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
      text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace kv
