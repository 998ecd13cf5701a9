/*
 * Paints a message box into memory and copies it onto the window. Paint picks a typeface, wraps
 * the reason, sizes a panel round the lines and paints from back to front on a Canvas, which ends
 * up as a Picture. The two typefaces share one interface, so that wrapping, measuring and writing
 * work the same with either. Draw keeps the painted picture between calls and uploads it on each
 * one.
 */
#include "engine/render/failure_box.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace kv {
namespace {

// The colours of the UI: its ground, a panel with its lit top edge, text, and the main action.
constexpr Color32 kGround{0x14, 0x1B, 0x34, 255};
constexpr Color32 kPanel{0x26, 0x33, 0x5C, 255};
constexpr Color32 kLitEdge{0x4A, 0x5C, 0x96, 255};
constexpr Color32 kShadow{0x06, 0x09, 0x16, 255};
constexpr Color32 kText{0xF5, 0xF1, 0xE6, 255};
constexpr Color32 kGold{0xFF, 0xC2, 0x33, 255};
constexpr Color32 kGoldEdge{0xFF, 0xE0, 0x8A, 255};

constexpr std::string_view kCloseCaption = "Close";

// Pixels of a window 720 pixels high; they follow its height, as the UI's sizes do.
constexpr float kReferenceHeight = 720;
constexpr float kTextSize = 24;
constexpr float kMargin = 36;
constexpr float kWidestPanel = 900;
constexpr float kCornerRadius = 18;
constexpr float kShadowDrop = 8;
constexpr float kLitEdgeHeight = 3;
const Vec2 kButtonSize(220, 64);
constexpr int kSmallestTextSize = 12;

// The built-in typeface is drawn in whole pixels at this size, and so only at multiples of it.
constexpr int kBuiltInSize = 13;

// Glyphs of one typeface at one pixel size.
class Typeface {
 public:
  virtual ~Typeface() = default;
  virtual float Advance(char32_t code) = 0;
  virtual GlyphBitmap Glyph(char32_t code) = 0;

  // From the top of a line to its baseline, and from one baseline to the next.
  float ascent = 0;
  float lineHeight = 0;

  float Measure(std::u32string_view text) {
    float width = 0;
    for (const char32_t code : text) width += Advance(code);
    return width;
  }
};

// The game's own, when its files can be read.
class GameTypeface final : public Typeface {
 public:
  // The font is borrowed and must outlive this. Its advances are fractions of the size, while
  // ascent and line height are fixed shares: size 24 gives 19.2 and 33.6.
  GameTypeface(Font& font, int size) : font(font), size(size) {
    ascent = 0.8f * static_cast<float>(size);
    lineHeight = 1.4f * static_cast<float>(size);
  }

  float Advance(char32_t code) override { return font.Advance(code) * static_cast<float>(size); }
  GlyphBitmap Glyph(char32_t code) override { return font.Rasterize(code, size, 0); }

 private:
  Font& font;
  int size;
};

// Latin letters that are part of the program itself.
class BuiltInTypeface final : public Typeface {
 public:
  explicit BuiltInTypeface(int scale) {
    ImFontConfig config;
    config.SizePixels = static_cast<float>(kBuiltInSize * scale);
    // One texel to a pixel, as the glyphs are copied.
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    font = atlas.AddFontDefault(&config);
    // Builds the atlas, which is what fills in the font's glyphs and ascent, so it comes before
    // they are read. The texels belong to the atlas.
    atlas.GetTexDataAsAlpha8(&texels, &texelsWide, &texelsHigh);
    ascent = font->Ascent;
    lineHeight = 1.6f * config.SizePixels;
  }

  float Advance(char32_t code) override { return Find(code)->AdvanceX; }

  GlyphBitmap Glyph(char32_t code) override {
    const ImFontGlyph* glyph = Find(code);
    // The glyph's own rectangle of the atlas, placed as the typeface says.
    const int x = ToInt(glyph->U0 * static_cast<float>(texelsWide));
    const int y = ToInt(glyph->V0 * static_cast<float>(texelsHigh));
    // Width, height, left and top. Y0 runs down from the top of the line, but top runs up from the
    // baseline: an ascent of 11 and a Y0 of 3 put the upper edge 8 above the baseline.
    GlyphBitmap bitmap{ToInt(glyph->U1 * static_cast<float>(texelsWide)) - x,
                       ToInt(glyph->V1 * static_cast<float>(texelsHigh)) - y,
                       ToInt(glyph->X0),
                       ToInt(font->Ascent - glyph->Y0),
                       {}};
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int row = 0; row < bitmap.height; ++row) {
      std::copy_n(texels + (y + row) * texelsWide + x, bitmap.width,
                  bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
  }

 private:
  // Rounds rather than truncates, as a fraction times the atlas's size can land just below the
  // whole texel it stands for.
  static int ToInt(float value) { return static_cast<int>(std::lround(value)); }

  const ImFontGlyph* Find(char32_t code) const {
    // The typeface has no characters beyond these; it then gives its stand-in.
    return font->FindGlyph(code <= 0xFFFF ? static_cast<ImWchar>(code) : ImWchar('?'));
  }

  ImFontAtlas atlas;
  ImFont* font = nullptr;
  unsigned char* texels = nullptr;
  int texelsWide = 0;
  int texelsHigh = 0;
};

// Breaks at spaces and after the separators of a path, or anywhere in a word that is too long.
std::vector<std::u32string> Wrap(std::u32string_view text, float width, Typeface& face) {
  std::vector<std::u32string> lines;
  std::u32string line;
  // Length of the line up to and including its last break, or 0 when it has none.
  size_t lastBreak = 0;
  for (const char32_t code : text) {
    if (code == U'\n') {
      // Pushed even when empty, so blank lines in the text survive.
      lines.push_back(std::exchange(line, {}));
      lastBreak = 0;
      continue;
    }
    // A space may run past the width, as it is trimmed at a break. An empty line takes any
    // character, so a width too small for one still makes progress.
    if (code != U' ' && !line.empty() && face.Measure(line) + face.Advance(code) > width) {
      // With room for four equal letters, "ab cd" overflows at d: the line is cut after the space
      // and trimmed to "ab", and c moves on to start the next. With no break to use, the whole
      // line goes out.
      const size_t cut = lastBreak > 0 ? lastBreak : line.size();
      std::u32string rest = line.substr(cut);
      line.resize(cut);
      while (line.ends_with(U' ')) line.pop_back();
      lines.push_back(std::exchange(line, std::move(rest)));
      lastBreak = 0;
    }
    if (code == U' ' && line.empty()) continue;
    line += code;
    if (code == U' ' || code == U'/' || code == U'\\' || code == U'-') lastBreak = line.size();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Pixels with row 0 at the top, painted over one another.
class Canvas {
 public:
  Canvas(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, kGround) {}

  void Blend(int x, int y, Color32 color, float coverage) {
    // The callers don't clip, so pixels off the canvas are dropped here.
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
    Color32& pixel = pixels[static_cast<size_t>(y) * width + x];
    const auto mix = [coverage](uint8_t under, uint8_t over) {
      // The difference is an int and may be negative: 200 over 100 at 0.25 gives 125, and 100 over
      // 200 gives 175.
      return static_cast<uint8_t>(std::lround(under + (over - under) * std::min(coverage, 1.0f)));
    };
    pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), 255};
  }

  // Softened by a pixel at its edge.
  void FillRounded(Rect area, float radius, Color32 color, float alpha = 1) {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(std::ceil(area.Max().y)); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(std::ceil(area.Max().x)); ++x) {
        const Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        // The nearest point of the area shrunk by the radius. Its distance to the pixel's centre,
        // less the radius, tells how far outside the shape that centre is. The area must be at
        // least two radii wide and high, or the limits would cross.
        const Vec2 inner = glm::clamp(point, area.Min() + radius, area.Max() - radius);
        const float outside = glm::length(point - inner) - radius;
        // A centre right on the outline gets half coverage; half a pixel inside gets full and half
        // a pixel outside none.
        Blend(x, y, color, alpha * std::clamp(0.5f - outside, 0.0f, 1.0f));
      }
    }
  }

  // `left` and `baseline` place the pen.
  void Write(std::u32string_view text, float left, float baseline, Typeface& face, Color32 color) {
    float pen = left;
    for (const char32_t code : text) {
      const GlyphBitmap glyph = face.Glyph(code);
      // Rounding the place and not the pen keeps errors from adding up: advances of 10.4 put
      // glyphs at 0, 10 and 21.
      const int x = static_cast<int>(std::lround(pen)) + glyph.left;
      const int y = static_cast<int>(std::lround(baseline)) - glyph.top;
      for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
          const uint8_t ink = glyph.coverage[static_cast<size_t>(row) * glyph.width + column];
          Blend(x + column, y + row, color, static_cast<float>(ink) / 255);
        }
      }
      pen += face.Advance(code);
    }
  }

  Picture ToPicture() && {
    Picture picture{width, height, {}};
    picture.pixels.reserve(pixels.size());
    // OpenGL takes the bottom row first, and the canvas has its top row first.
    for (int y = height - 1; y >= 0; --y) {
      const auto row = pixels.begin() + static_cast<ptrdiff_t>(y) * width;
      picture.pixels.insert(picture.pixels.end(), row, row + width);
    }
    return picture;
  }

 private:
  int width;
  int height;
  std::vector<Color32> pixels;
};

}  // namespace

Picture FailureBox::Paint(std::string_view reason, int width, int height, bool builtInType) {
  const float unit = static_cast<float>(height) / kReferenceHeight;
  const int textSize = std::max(kSmallestTextSize, static_cast<int>(std::lround(kTextSize * unit)));
  std::unique_ptr<Typeface> face;
  if (!builtInType && Font::Get(false).Has(U'A')) {
    face = std::make_unique<GameTypeface>(Font::Get(false), textSize);
  } else {
    // The nearest whole multiple: 36 / 13 is 2.77, so the scale is 3 and the letters 39 pixels.
    const int scale = std::max(1, static_cast<int>(std::lround(textSize / float{kBuiltInSize})));
    face = std::make_unique<BuiltInTypeface>(scale);
  }

  const float margin = kMargin * unit;
  const float panelWidth = std::min(static_cast<float>(width) - 2 * margin, kWidestPanel * unit);
  const Vec2 button = kButtonSize * unit;
  // One margin above the text, one between it and the button, and one below the button.
  const float fixedHeight = 3 * margin + button.y;
  std::vector<std::u32string> lines = Wrap(DecodeUtf8(reason), panelWidth - 2 * margin, *face);
  // At 720 high with the game's typeface, (720 - 72 - 172) / 33.6 is 14.2, so 14 lines fit. At
  // least one is allowed, so that lines.back() below has a line to add to.
  const auto fitting = static_cast<size_t>(
      std::max(1.0f, (static_cast<float>(height) - 2 * margin - fixedHeight) / face->lineHeight));
  if (lines.size() > fitting) {
    lines.resize(fitting);
    lines.back() += U"...";
  }

  const float panelHeight = fixedHeight + static_cast<float>(lines.size()) * face->lineHeight;
  const Rect panel{(static_cast<float>(width) - panelWidth) / 2,
                   (static_cast<float>(height) - panelHeight) / 2, panelWidth, panelHeight};
  const float radius = kCornerRadius * unit;

  Canvas canvas(width, height);
  const float drop = kShadowDrop * unit;
  canvas.FillRounded({panel.x, panel.y + drop, panel.width, panel.height}, radius, kShadow, 0.8f);
  canvas.FillRounded(panel, radius, kLitEdge);
  const float lit = std::max(2.0f, kLitEdgeHeight * unit);
  // Starts lower by lit and is shorter by as much, so the bottoms meet and a strip of the lit edge
  // shows along the top. The button is built the same way.
  canvas.FillRounded({panel.x, panel.y + lit, panel.width, panel.height - lit}, radius, kPanel);

  float baseline = panel.y + margin + face->ascent;
  for (const std::u32string& line : lines) {
    canvas.Write(line, panel.Center().x - face->Measure(line) / 2, baseline, *face, kText);
    baseline += face->lineHeight;
  }

  const Rect close{panel.Center().x - button.x / 2, panel.Max().y - margin - button.y, button.x,
                   button.y};
  canvas.FillRounded(close, button.y / 4, kGoldEdge);
  canvas.FillRounded({close.x, close.y + lit, close.width, close.height - lit}, button.y / 4,
                     kGold);
  const std::u32string caption = DecodeUtf8(kCloseCaption);
  // A baseline half the ascent below the centre sets the caption about level with the middle of
  // the button.
  canvas.Write(caption, close.Center().x - face->Measure(caption) / 2,
               close.Center().y + face->ascent / 2, *face, kGround);
  return std::move(canvas).ToPicture();
}

void FailureBox::Draw() {
  if (!Graphics::IsAvailable()) return;
  // The reason is set by the constructor and stays, so a new window size is the one cause for
  // painting again.
  if (painted.width != Screen::Width() || painted.height != Screen::Height()) {
    painted = Paint(reason, Screen::Width(), Screen::Height());
  }

  // Copied onto the window as it stands, with no shader of the game's.
  GLuint texture = 0;
  GLuint framebuffer = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Four bytes to a pixel keep rows on the default 4-byte alignment at any width. The texture is
  // read through a framebuffer and not sampled, so it gets no filters.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, painted.width, painted.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, painted.pixels.data());
  glGenFramebuffers(1, &framebuffer);
  // Chosen before the read framebuffer is bound, so that the switch can't displace that binding.
  Graphics::SetTarget(nullptr);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  // A scissor also cuts a blit, and would leave part of the window uncovered.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlitFramebuffer(0, 0, painted.width, painted.height, 0, 0, painted.width, painted.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
}

}  // namespace kv
