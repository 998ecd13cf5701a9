/*
 * Breaks a label into lines, finds the font size to show and paints the glyphs as quads from the
 * atlas. Measured does the costly work and keeps it in `measurement` until the text, the font size
 * or the box changes. The layout counts in ems, so one shaping serves every font size and lengths
 * are multiplied by the size when used. BlockSize, LineStart and the paint passes read
 * `measurement` directly, and so must come after Measured or TryFontSize.
 */
#include "engine/ui/text.h"

#include "engine/core/fields.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/canvas_painter.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace kv {
namespace {

constexpr float kDefaultMinFontShare = 0.55f;
constexpr float kFitTolerance = 0.5f;  // In canvas units.

// From the top of a line, in ems. It puts capitals and ideographs in the middle of a line 1 em
// high.
constexpr float kBaseline = 0.85f;
constexpr float kCaretWidth = 0.07f;

constexpr int kLargestGlyphPixels = 400;
constexpr int kOutlineStepsPerPixel = 4;

// All that changes a glyph's bitmap besides its character and the Han style. The outline is
// counted in quarters of a pixel, so that it can be part of a whole-number key.
struct GlyphStyle {
  bool bold = false;
  int pixelSize = 0;
  int outlineSteps = 0;
};

Atlas::Drawing DrawGlyph(char32_t code, GlyphStyle style) {
  const float outline = static_cast<float>(style.outlineSteps) / kOutlineStepsPerPixel;
  const GlyphBitmap bitmap = Font::Get(style.bold).Rasterize(code, style.pixelSize, outline);
  // Moves the origin from the top left of the bitmap to its lower left corner, measured from the
  // pen with y up. The rows are turned over below to match.
  Atlas::Drawing drawing{{bitmap.width, bitmap.height, {}},
                         Vec2(bitmap.left, bitmap.top - bitmap.height)};
  drawing.picture.pixels.reserve(bitmap.coverage.size());
  for (int y = bitmap.height - 1; y >= 0; --y) {
    for (const uint8_t alpha : std::span(bitmap.coverage).subspan(y * bitmap.width, bitmap.width)) {
      // White with its alpha already multiplied in, so that one bitmap serves for any colour.
      drawing.picture.pixels.push_back({alpha, alpha, alpha, alpha});
    }
  }
  return drawing;
}

AtlasRegion GlyphRegion(char32_t code, GlyphStyle style) {
  static const uint64_t source = Atlas::SourceOf("glyphs");
  // Each part has bits of its own: the character below 24, the pixel size in 12, the outline in
  // 16, then bold and the Han style. At most 400 pixels and 1600 outline steps fit with room to
  // spare. A new property that alters the bitmap must be added here, or glyphs would be mixed up.
  const uint64_t variant = code | uint64_t(style.pixelSize) << 24 |
                           uint64_t(style.outlineSteps) << 36 | uint64_t(style.bold) << 52 |
                           uint64_t(Font::GetHanStyle()) << 53;
  return Atlas::Obtain({source, variant}, [&] { return DrawGlyph(code, style); });
}

template <class Effect>
const Effect* EnabledEffect(const Text& text) {
  const Effect* effect = text.GetComponent<Effect>();
  return effect && effect->IsEnabled() ? effect : nullptr;
}

}  // namespace

KV_COMPONENT(Text);
KV_COMPONENT(Outline);
KV_COMPONENT(Shadow);

// One copy of the text: its shadow, its outline or its face.
struct Text::Pass {
  std::optional<Color> color;  // None for the text's own colours.
  float outline = 0;           // In ems, as is the offset.
  Vec2 offset{0};
};

void Text::SetText(std::string_view newText) {
  if (text == newText) return;
  text = newText;
  // Dropping the box alone would break the old characters into lines again; this has them shaped
  // anew.
  measurement.shaped = false;
  measurement.box.reset();
}

void Text::SetFontSize(float size) {
  // The shaping is in ems and outlives a new size; only the lines and the fitted size are stale.
  if (std::exchange(fontSize, size) != size) measurement.box.reset();
}

Vec2 Text::PreferredSize() const {
  if (Measured().size == fontSize) return BlockSize(fontSize);
  TryFontSize(fontSize, GetRect().Size());
  // The lines are now broken for the full size while measurement.size still holds the smaller one.
  // Forgetting the box makes the next Measured call put them back in step.
  measurement.box.reset();
  return BlockSize(fontSize);
}

bool Text::Overflows() const {
  const Vec2 excess = BlockSize(Measured().size) - GetRect().Size();
  return !text.empty() && std::max(excess.x, excess.y) > kFitTolerance;
}

std::string Text::MissingGlyphs() const {
  std::u32string missing;
  for (const TextLayout::Character& character : Measured().layout.Characters()) {
    if (character.code != U'\n' && !Font::Get(bold).Has(character.code)) missing += character.code;
  }
  return EncodeUtf8(missing);
}

const Text::Measurement& Text::Measured() const {
  const Vec2 box = GetRect().Size();
  // An empty `box` equals no size, so a reset always leads to a new measurement.
  if (measurement.box == box) return measurement;
  measurement.box = box;
  if (!std::exchange(measurement.shaped, true))
    measurement.layout.SetText(text, Font::Get(bold), markup);

  measurement.size = fontSize;
  if (TryFontSize(fontSize, box) || !bestFit) return measurement;

  // The largest whole size that fits lies between these two.
  float low = minFontSize > 0 ? std::min(minFontSize, fontSize)
                              : std::ceil(fontSize * kDefaultMinFontShare);
  float high = fontSize;
  // `high` is a size known not to fit. Taking 1 off the sum keeps the middle below it, so the
  // range shrinks each time: from 18 and 32 the first trial is 25, and from 18 and 20 it is 19.
  while (high - low > 1) {
    const float middle = std::ceil((low + high - 1) / 2);
    (TryFontSize(middle, box) ? low : high) = middle;
  }
  // The last trial may have been of a size that failed, so the lines are broken again for the
  // chosen one. The lowest size is used even if it does not fit, and Overflows can then tell.
  TryFontSize(low, box);
  measurement.size = low;
  return measurement;
}

// Breaks the lines for that size, and tells whether they fit.
bool Text::TryFontSize(float size, Vec2 box) const {
  // A side that follows the text sets no limit, so fitting the width also stops wrapping at the
  // box.
  if (fit == FitSize::Width || fit == FitSize::Both) box.x = kInfinity;
  if (fit == FitSize::Height || fit == FitSize::Both) box.y = kInfinity;
  // The slack lets a box that was sized to this very text hold it despite rounding.
  box += kFitTolerance;
  measurement.layout.BreakLines(wrap ? box.x / size : kInfinity);
  const Vec2 block = BlockSize(size);
  return block.x <= box.x && block.y <= box.y && !measurement.layout.SplitsWord();
}

Vec2 Text::BlockSize(float size) const {
  const auto lineCount = static_cast<float>(measurement.layout.Lines().size());
  // The first line is 1 em high and each further one adds lineSpacing. Three lines at size 20 and
  // a spacing of 1.2 take 3.4 * 20 = 68 units.
  return Vec2(measurement.layout.Width(), 1 + (lineCount - 1) * lineSpacing) * size;
}

// The left end of the line's baseline.
Vec2 Text::LineStart(int line) const {
  const Rect box = GetRect().LocalRect();
  const float size = measurement.size;
  // The width is this line's own, so each line is aligned by itself, but the height is that of the
  // whole block.
  const Vec2 block(measurement.layout.Lines()[line].width * size, BlockSize(size).y);
  const Vec2 corner = box.Min() + (box.Size() - block) * AlignmentPoint(align);
  return {corner.x, corner.y + block.y - (kBaseline + line * lineSpacing) * size};
}

void Text::Paint(CanvasPainter& painter) const {
  if ((text.empty() && !caret) || !painter.Begin(*this)) return;
  Measured();
  const auto* outline = EnabledEffect<Outline>(*this);
  const float thickness = outline ? outline->thickness : 0;
  // Later passes cover earlier ones, so the order is shadow, outline, face, caret. The shadow
  // takes the outline's thickness to match the outlined shape.
  if (const auto* shadow = EnabledEffect<Shadow>(*this))
    PaintPass(painter, {shadow->color, thickness, shadow->offset});
  if (outline) PaintPass(painter, {outline->color, thickness});
  PaintPass(painter, {});
  if (caret) PaintCaret(painter);
}

void Text::PaintPass(CanvasPainter& painter, const Pass& pass) const {
  const float size = measurement.size;
  // Larger text is drawn from glyphs of 400 pixels and enlarged. At size 200 and 3 pixels per unit
  // this gives 2, and dividing by it below keeps the quads at their proper size in canvas units.
  const float pixelsPerUnit = std::min(painter.PixelsPerUnit(), kLargestGlyphPixels / size);
  const float pixelSize = std::max(std::round(size * pixelsPerUnit), 1.0f);
  const GlyphStyle style{
      bold, ToInt(pixelSize),
      ToInt(std::ceil(Clamp01(pass.outline) * pixelSize * kOutlineStepsPerPixel))};
  // Whole pixels, so that every glyph's copy lies the same distance from it.
  const Vec2 offset = glm::round(pass.offset * pixelSize) / pixelsPerUnit;

  const auto& lines = measurement.layout.Lines();
  for (int line = 0; line < std::ssize(lines); ++line) {
    Vec2 pen = LineStart(line) + offset;
    // Skips lines out of sight. The area reaches one font size past either end, and from one below
    // the baseline to two above, to leave room for outlines and overhanging glyphs.
    if (!painter.Shows({pen.x - size, pen.y - size, (lines[line].width + 2) * size, 3 * size}))
      continue;
    for (int i = lines[line].begin; i < lines[line].end; ++i) {
      const TextLayout::Character& character = measurement.layout.Characters()[i];
      if (const AtlasRegion glyph = GlyphRegion(character.code, style); glyph.texture) {
        // A pass with a colour overrides those of single characters, so shadow and outline stay
        // plain under coloured text.
        const std::optional<Color> own = pass.color ? pass.color : character.color;
        const Vec4 area =
            Vec4(pen, 0, 0) + Vec4(glyph.pixels.Min(), glyph.pixels.Size()) / pixelsPerUnit;
        painter.DrawQuad(*glyph.texture, {area.x, area.y, area.z, area.w}, glyph.uv,
                         own ? own->WithAlpha(own->a * Alpha()) : GetColor());
      }
      // Also done for a character with no picture, so that it still takes up its advance.
      pen.x += character.advance * size;
    }
  }
}

void Text::PaintCaret(CanvasPainter& painter) const {
  const float size = measurement.size;
  const auto& characters = measurement.layout.Characters();
  Vec2 pen = LineStart(0);
  // An index past the end leaves the caret after the last character.
  for (int i = 0; i < *caret && i < std::ssize(characters); ++i)
    pen.x += characters[i].advance * size;
  const AtlasRegion white = Atlas::White();
  painter.DrawQuad(*white.texture,
                   {pen.x, pen.y - (1 - kBaseline) * size, kCaretWidth * size, size}, white.uv,
                   GetColor());
}

void Text::OnEnabled() {
  if (fit != FitSize::None) List(Object());
}

void Text::FinishLayout() {
  // Runs in the pass from children to parents, so a parent that finishes later sees the new size.
  if (fit != FitSize::None) ApplyFitSize(GetRect(), fit, PreferredSize());
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("text", text);
  fields.Value("fontSize", fontSize);
  fields.Value("bold", bold);
  DescribeAlignment(fields, align);
  fields.Value("wrap", wrap);
  fields.Value("bestFit", bestFit);
  fields.Value("minFontSize", minFontSize);
  fields.Value("lineSpacing", lineSpacing);
  fields.Value("markup", markup);
  DescribeFitSize(fields, fit);
  // The size is a divisor in TryFontSize and PaintPass, so it must not be 0.
  if (fontSize < 1) fields.Fail("a font size must be at least 1");
}

void Outline::Describe(Fields& fields) {
  fields.Value("color", color);
  fields.Value("thickness", thickness);
}

void Shadow::Describe(Fields& fields) {
  fields.Value("color", color);
  fields.Value("offset", offset);
}

}  // namespace kv
