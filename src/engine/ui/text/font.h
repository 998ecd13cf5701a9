// The two weights of the UI's typeface. Each is a Latin font, "Fonts/Regular" or "Fonts/Bold", that
// falls back on a Korean, Japanese and Chinese one, "Fonts/RegularCjk" or "Fonts/BoldCjk".
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kv {

// One glyph's coverage, top row first, with an empty border.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // From the pen to the first column.
  int top = 0;   // From the baseline up to the first row.
  std::vector<uint8_t> coverage;
};

// Han characters are drawn differently from country to country. In the order of the font file.
enum class HanStyle { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

class Font {
 public:
  explicit Font(bool bold);
  ~Font();

  static Font& Get(bool bold);
  static HanStyle GetHanStyle();
  static void SetHanStyle(HanStyle style);

  bool Has(char32_t code);
  // Both are in ems, and the same at every size, so that lines break alike on every screen.
  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);

  // `outline` grows the shape by that many pixels all round.
  GlyphBitmap Rasterize(char32_t code, int pixelSize, float outline);

 private:
  class Face;
  struct Metrics {
    bool present = false;
    bool latin = false;
    float advance = 0;
  };

  const Metrics& MetricsOf(char32_t code);
  Face& CjkFace();

  bool bold;
  std::unique_ptr<Face> latinFace;
  std::unordered_map<HanStyle, std::unique_ptr<Face>> cjkFaces;
  std::unordered_map<char32_t, Metrics> metrics;
  std::unordered_map<uint64_t, float> kernings;
};

}  // namespace kv
