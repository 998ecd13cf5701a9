/*
 * Turns marked-up UTF-8 into measured characters and cuts them greedily into lines. SetText
 * decodes the text, takes out the colour tags and stores each remaining character with its advance
 * and colour. BreakLines reads those characters and can run again with another width without
 * measuring the font anew. Lines hold indices into the characters and SetText leaves the old lines
 * in place, so BreakLines has to follow it before Lines, Width or SplitsWord are read.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace kv {
namespace {

constexpr std::u32string_view kColorOpen = U"<color=";
constexpr std::u32string_view kColorClose = U"</color>";
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；！？）」』】〕〉》”’…ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ％,.:;!?)]%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〔〈《“‘([";

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000'; }

// Kana, Han and their punctuation. Korean is written with blanks, and breaks at them.
bool IsWrittenWithoutBlanks(char32_t code) {
  // Hangul compatibility letters lie inside the wide range below and are taken out, so that Korean
  // breaks at blanks alone.
  const bool hangulLetter = code >= 0x3130 && code <= 0x318F;
  return (code >= 0x2E80 && code <= 0x9FFF && !hangulLetter) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// The order of the tests matters. Blanks come first, so a run of blanks stays with the line before
// it, and a break after a blank is allowed even ahead of a closing mark.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  // A hyphen before a digit may be a minus sign or a range, so "3-5" stays whole while
  // "well-known" may break after the hyphen.
  if (before == U'-') return after < U'0' || after > U'9';
  return IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after);
}

// Follows the colour tag that `text` starts with. Returns its length, or 0 if there is none.
size_t ReadTag(std::u32string_view text, std::vector<Color>& colors) {
  // A closing tag with no colour open is not taken as a tag and stays in the text as ordinary
  // characters. So does an opening tag without its ">" or with a colour that does not parse.
  if (text.starts_with(kColorClose) && !colors.empty()) {
    colors.pop_back();
    return kColorClose.size();
  }
  if (!text.starts_with(kColorOpen)) return 0;
  const size_t end = text.find(U'>');
  if (end == std::u32string_view::npos) return 0;
  const auto color =
      Color::Parse(EncodeUtf8(text.substr(kColorOpen.size(), end - kColorOpen.size())));
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

}  // namespace

void TextLayout::SetText(std::string_view text, Font& font, bool markup) {
  characters.clear();
  const std::u32string decoded = DecodeUtf8(text);
  // A stack, so that a closing tag brings back the colour around it.
  std::vector<Color> colors;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (const size_t tagLength = markup ? ReadTag(rest, colors) : 0) {
      rest.remove_prefix(tagLength);
      continue;
    }
    const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
    rest.remove_prefix(1);
    // Control characters are dropped, except the line feed that BreakLines needs. A tab has
    // already become a blank.
    if (code < U' ' && code != U'\n') continue;

    // Kerning is stored on the earlier character of the pair. Tags add no character, so a pair is
    // kerned across a tag too.
    if (!characters.empty())
      characters.back().advance += font.Kerning(characters.back().code, code);
    characters.push_back({code, code == U'\n' ? 0 : font.Advance(code),
                          colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
}

void TextLayout::BreakLines(float maxWidth) {
  lines.clear();
  splitsWord = false;
  const int count = static_cast<int>(characters.size());
  int begin = 0;
  // Never reset, since a break at or before `begin` belongs to an earlier line and is ignored
  // below.
  int lastBreak = 0;
  float width = 0;
  for (int i = 0; i < count; ++i) {
    const char32_t code = characters[i].code;
    if (code == U'\n') {
      AddLine(begin, i);
      begin = i + 1;
      width = 0;
      continue;
    }
    if (i > begin && MayBreakBetween(characters[i - 1].code, code)) lastBreak = i;
    width += characters[i].advance;
    // The first character of a line is accepted however wide it is, or the loop would never
    // advance. Blanks may run past the edge because AddLine trims them.
    if (width <= maxWidth || i == begin || IsBlank(code)) continue;

    // With advances of 0.5 and a width of 2, "ab cd" overflows at "d", index 4. The last break is
    // 3, so the line is 0 to 3, trimmed to "ab", and "cd" starts the next. With no break since
    // `begin`, the word is cut before character i.
    splitsWord |= lastBreak <= begin;
    const int end = lastBreak > begin ? lastBreak : i;
    AddLine(begin, end);
    begin = end;
    width = 0;
    i = end - 1;  // Measure again from the start of the new line.
  }
  // Runs even when nothing is left, so an empty text has one empty line and a final line feed adds
  // one.
  AddLine(begin, count);
}

void TextLayout::AddLine(int begin, int end) {
  while (end > begin && IsBlank(characters[end - 1].code)) --end;
  // Summed again after trimming, as the width in BreakLines includes blanks and the character that
  // overflowed.
  Line line{begin, end};
  for (int i = begin; i < end; ++i) line.width += characters[i].advance;
  lines.push_back(line);
}

float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return width;
}

}  // namespace kv
