#include "engine/ui/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/text/utf8.h"

namespace kv {
namespace {

// Metrics come in whole pixels, so they are read at a size where a pixel hardly matters.
constexpr int kMeasuringSize = 500;
constexpr int kLatinFaceIndex = 0;
constexpr std::string_view kExtensions[] = {".otf", ".ttc", ".ttf"};

HanStyle hanStyle = HanStyle::Japanese;
const GlobalReset kReset([] { hanStyle = HanStyle::Japanese; });

// Copies the inked part of a rendered line, leaving `border` empty pixels around it.
GlyphBitmap Crop(const SDL_Surface& surface, int border) {
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  };
  glm::ivec2 min(surface.w, surface.h);
  glm::ivec2 max(-1);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x, y});
    }
  }
  if (max.x < 0) return {};

  const glm::ivec2 corner = min - border;
  const glm::ivec2 size = max - min + 1 + 2 * border;
  GlyphBitmap bitmap{size.x, size.y, corner.x, -corner.y, std::vector<uint8_t>(size.x * size.y)};
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      bitmap.coverage[(y - corner.y) * size.x + x - corner.x] = alphaAt(x, y);
    }
  }
  return bitmap;
}

// Stamps a soft disc on every inked pixel. Unlike the library's outline, this takes fractions of a
// pixel, which matter at small sizes.
void Grow(GlyphBitmap& bitmap, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const std::vector<uint8_t> source = bitmap.coverage;
  const int first = reach * bitmap.width + reach;
  const int last = static_cast<int>(source.size()) - first;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // A partly covered pixel holds an edge that lies short of its far side, and so reaches less.
      const int gain = static_cast<int>((radius - std::hypot(dx, dy)) * 255);
      if (gain <= -255) continue;
      const int shift = dy * bitmap.width + dx;
      for (int i = first; i < last; ++i) {
        const int grown = source[i] == 0 ? 0 : std::clamp(source[i] + gain, 0, 255);
        uint8_t& target = bitmap.coverage[i + shift];
        target = std::max(target, static_cast<uint8_t>(grown));
      }
    }
  }
}

}  // namespace

// One font file. It is open twice, since changing the size throws the library's caches away.
class Font::Face {
 public:
  Face(const std::string& resource, int index) : index(index) {
    if (!TTF_WasInit()) TTF_Init();
    file = Resources::Locate(resource, kExtensions).value_or(resource).string();
    measuring = Open();
    // With no letters to show, the game cannot be played.
    if (!measuring) Runtime::Fail(fmt::format("Cannot load the font {}: {}", file, Unopenable()));
  }

  bool Has(char32_t code) const {
    return measuring && TTF_GlyphIsProvided32(measuring.get(), code);
  }

  float Advance(char32_t code) const {
    int advance = 0;
    if (measuring) {
      TTF_GlyphMetrics32(measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    }
    return static_cast<float>(advance) / kMeasuringSize;
  }

  // The library offers modern kerning tables only through shaping, so the pair is measured with and
  // without them.
  float Kerning(char32_t left, char32_t right) const {
    const std::string pair = EncodeUtf8(std::u32string{left, right, U' '});
    const auto width = [&](bool kerned) {
      int pixels = 0;
      TTF_SetFontKerning(measuring.get(), kerned);
      TTF_SizeUTF8(measuring.get(), pair.c_str(), &pixels, nullptr);
      return static_cast<float>(pixels);
    };
    return (width(true) - width(false)) / kMeasuringSize;
  }

  GlyphBitmap Rasterize(char32_t code, int pixelSize, int border) {
    if (measuring && !drawing) drawing = Open();
    if (!drawing) return {};
    if (std::exchange(drawingSize, pixelSize) != pixelSize)
      TTF_SetFontSize(drawing.get(), pixelSize);

    SDL_Surface* surface = TTF_RenderGlyph32_Blended(drawing.get(), code, {255, 255, 255, 255});
    if (!surface) return {};
    GlyphBitmap bitmap = Crop(*surface, border);
    SDL_FreeSurface(surface);

    // The surface starts at the pen and the ascent, unless the glyph reaches beyond them.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(drawing.get(), code, &minX, nullptr, nullptr, &maxY, nullptr);
    bitmap.left += std::min(minX, 0);
    bitmap.top += std::max(TTF_FontAscent(drawing.get()), maxY);
    return bitmap;
  }

 private:
  using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  OpenFont Open() const {
    OpenFont font(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  // The library tells that it could not open the file, but not the system's reason, which may
  // well be no fault of the file's.
  std::string Unopenable() const {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream)
      return fmt::format("it cannot be read: {}", std::generic_category().message(errno));
    std::fclose(stream);
    return TTF_GetError();
  }

  std::string file;
  int index = 0;
  OpenFont measuring{nullptr, TTF_CloseFont};
  OpenFont drawing{nullptr, TTF_CloseFont};
  int drawingSize = kMeasuringSize;
};

Font::Font(bool bold)
    : bold(bold),
      latinFace(std::make_unique<Face>(bold ? "Fonts/Bold" : "Fonts/Regular", kLatinFaceIndex)) {}

Font::~Font() = default;

// The two fonts only cache what their files say, so a reset leaves them open.
Font& Font::Get(bool bold) {
  if (bold) {
    static Font boldFont(true);
    return boldFont;
  }
  static Font regularFont(false);
  return regularFont;
}

HanStyle Font::GetHanStyle() { return hanStyle; }
void Font::SetHanStyle(HanStyle style) { hanStyle = style; }

bool Font::Has(char32_t code) { return MetricsOf(code).present; }
float Font::Advance(char32_t code) { return MetricsOf(code).advance; }

float Font::Kerning(char32_t left, char32_t right) {
  if (left < U' ' || right < U' ' || !MetricsOf(left).latin || !MetricsOf(right).latin) return 0;
  const auto [entry, added] = kernings.try_emplace(uint64_t{left} << 32 | right);
  if (added) entry->second = latinFace->Kerning(left, right);
  return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, int pixelSize, float outline) {
  Face& face = MetricsOf(code).latin ? *latinFace : CjkFace();
  GlyphBitmap bitmap = face.Rasterize(code, pixelSize, static_cast<int>(std::ceil(outline)) + 1);
  if (outline > 0) Grow(bitmap, outline);
  return bitmap;
}

const Font::Metrics& Font::MetricsOf(char32_t code) {
  const auto [entry, added] = metrics.try_emplace(code);
  if (added) {
    const bool latin = latinFace->Has(code);
    const Face& face = latin ? *latinFace : CjkFace();
    entry->second = {face.Has(code), latin, face.Advance(code)};
  }
  return entry->second;
}

Font::Face& Font::CjkFace() {
  std::unique_ptr<Face>& face = cjkFaces[hanStyle];
  if (!face) {
    face = std::make_unique<Face>(bold ? "Fonts/BoldCjk" : "Fonts/RegularCjk",
                                  static_cast<int>(hanStyle));
  }
  return *face;
}

}  // namespace kv
