// Turns a text into lines of measured characters. All lengths are in ems, so one layout serves
// every size that best fit tries.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kv {

class Font;

class TextLayout {
 public:
  struct Character {
    char32_t code = 0;
    float advance = 0;  // With the kerning toward the next character.
    std::optional<Color> color;
  };

  struct Line {
    int begin = 0;
    int end = 0;  // Trailing blanks are left out.
    float width = 0;
  };

  // With `markup`, <color=#RRGGBB> and </color> colour what lies between them.
  void SetText(std::string_view text, Font& font, bool markup);

  // Lines break at blanks, after hyphens, and between Japanese or Chinese characters where their
  // punctuation allows it. A word wider than a whole line is split.
  void BreakLines(float maxWidth);

  const std::vector<Character>& Characters() const { return characters; }
  const std::vector<Line>& Lines() const { return lines; }
  float Width() const;
  bool SplitsWord() const { return splitsWord; }

 private:
  void AddLine(int begin, int end);

  std::vector<Character> characters;
  std::vector<Line> lines;
  bool splitsWord = false;
};

}  // namespace kv
