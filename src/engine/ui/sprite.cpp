/*
 * Loads a picture either as a finished texture or as SVG text that is drawn later, at the width
 * the screen calls for. Decode takes the measurements from the root element alone. Region turns a
 * scale into a pixel width and asks the atlas for the drawing under a key of source and width.
 * Prepare uses the same kind of key for the largest width, but rasterizes on another thread, so a
 * later Region at that width asks for the same entry.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include <charconv>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/atlas.h"

namespace kv {
namespace {

constexpr float kDefaultMaxPixels = 1024;
constexpr float kLargestSide = 4096;

// Up to four numbers from an attribute of the root element; those that are missing read 0.
Vec4 Attribute(std::string_view root, std::string_view name) {
  Vec4 numbers(0);
  // The leading space keeps a name from matching the end of a longer one, as `width` would in
  // `stroke-width`. RootElement turns line breaks and tabs into spaces for this reason.
  const std::string opening = ' ' + std::string(name) + "=\"";
  const size_t at = root.find(opening);
  if (at == std::string_view::npos) return numbers;

  const char* cursor = root.data() + at + opening.size();
  const char* end = root.data() + root.size();
  for (int i = 0; i < 4; ++i) {
    // A number that cannot be read leaves its 0 in place. Anything but a single space after a
    // number ends the list, so "100px" gives 100 and the closing quote stops the loop.
    cursor = std::from_chars(cursor, end, numbers[i]).ptr;
    if (cursor == end || *cursor++ != ' ') break;
  }
  return numbers;
}

std::string RootElement(std::string_view svg) {
  const size_t begin = svg.find("<svg");
  // A file cut short has no closing tag and gives an empty root. Its attributes then all read 0,
  // and Decode refuses it for want of a size.
  if (begin == std::string_view::npos || svg.rfind("</svg>") == std::string_view::npos) return {};
  std::string root(svg.substr(begin, svg.find('>', begin) - begin));
  std::ranges::replace_if(
      root, [](char c) { return c == '\n' || c == '\t'; }, ' ');
  return root;
}

// Uses nothing but its arguments, since Prepare runs it on another thread. A height of 0 lets the
// library keep the proportions. Failure gives a picture without pixels, which callers test for.
Picture Rasterize(const std::string& svg, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
  SDL_RWclose(stream);
  if (!surface) return {};

  Picture picture{surface->w, surface->h, {}};
  picture.pixels.reserve(static_cast<size_t>(surface->w) * surface->h);
  for (int y = surface->h - 1; y >= 0; --y) {
    // Rows are stored from the bottom up. The pitch is in bytes and may include padding, hence the
    // division by the four bytes of a pixel.
    const auto* row = static_cast<const Color32*>(surface->pixels) + y * surface->pitch / 4;
    picture.pixels.insert(picture.pixels.end(), row, row + surface->w);
  }
  SDL_FreeSurface(surface);
  picture.Premultiply();
  return picture;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Decode(const ResourceFile& file, std::string& error) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->name = file.file.stem().string();
  if (file.file.extension() != ".svg") {
    sprite->texture = Texture::Decode(file, error);
    if (!sprite->texture) return nullptr;
    sprite->size = sprite->texture->Size();
    return sprite;
  }

  const std::string root = RootElement(file.bytes);
  Vec2 whole(Attribute(root, "width").x, Attribute(root, "height").x);
  if (const Vec4 box = Attribute(root, "viewBox"); whole == Vec2(0)) whole = {box.z, box.w};
  sprite->slice = Insets::From(Attribute(root, "data-slice"));
  sprite->bleed = Insets::From(Attribute(root, "data-bleed"));
  sprite->size = whole - sprite->bleed.Total();
  // Written as a negation so that a size that is not a number is refused too.
  if (!(sprite->size.x >= 1 && sprite->size.y >= 1)) {
    error = "not a whole SVG picture with a size";
    return nullptr;
  }
  const float maxPixels = Attribute(root, "data-max-pixels").x;
  sprite->maxPixels = maxPixels >= 1 ? std::min(maxPixels, kLargestSide) : kDefaultMaxPixels;
  sprite->svg = file.bytes;
  sprite->atlasSource = Atlas::SourceOf(file.bytes);
  return sprite;
}

// The longer side never exceeds maxPixels, save that the width is at least 1. A picture of 200 by
// 100 units with a limit of 1024 is 400 wide at 2 pixels per unit, and 1024 wide at an infinite
// scale.
int Sprite::WidthAt(float pixelsPerUnit) const {
  const Vec2 whole = size + bleed.Total();
  const float scale = std::min(pixelsPerUnit, maxPixels / std::max(whole.x, whole.y));
  return std::max(ToInt(std::round(whole.x * scale)), 1);
}

AtlasRegion Sprite::Region(float pixelsPerUnit) const {
  if (texture) return {.texture = texture.get(), .pixels = {0, 0, size.x, size.y}};

  const Vec2 whole = size + bleed.Total();
  const int width = WidthAt(pixelsPerUnit);
  AtlasRegion region = Atlas::Obtain({atlasSource, static_cast<uint64_t>(width)}, [&] {
    Atlas::Drawing drawing{Rasterize(svg, width)};
    if (drawing.picture.pixels.empty())
      Log::Error("Cannot draw the sprite {}.svg: {}", name, IMG_GetError());
    return drawing;
  });
  if (!region.texture) return region;

  // The bitmap is rounded up to whole pixels at its right and bottom.
  const Vec2 used = glm::min(whole * (width / whole.x) / region.pixels.Size(), Vec2(1));
  // The rows run upward, so the spare strip at the bottom has the lowest v: the region starts
  // above it and is shorter. A picture of 30 by 10 units drawn 100 wide needs 33.3 rows of 34, so
  // about 0.98 of the height is used.
  region.uv = {region.uv.x, region.uv.y + region.uv.height * (1 - used.y), region.uv.width * used.x,
               region.uv.height * used.y};
  return region;
}

bool Sprite::Prepare() {
  if (texture) return true;
  const int width = WidthAt(std::numeric_limits<float>::infinity());
  const Atlas::Key key{atlasSource, static_cast<uint64_t>(width)};
  if (!prepared.valid()) {
    if (Atlas::Holds(key)) return true;
    // The task gets its own copies of the text and the width. Destroying the sprite while it runs
    // waits for it, as futures from std::async do.
    prepared = std::async(std::launch::async, Rasterize, svg, width);
    return false;
  }
  // A wait of no time only asks whether the task is done, so the frame is not held up.
  if (prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;

  Picture picture = prepared.get();
  if (picture.pixels.empty()) {
    Log::Error("Cannot draw the sprite {}.svg", name);
    // Failure also counts as finished, or a caller that waits for true would wait for ever.
    return true;
  }
  // A screen that was opened meanwhile may have drawn it already. The upload, too, is done now
  // rather than in the frame that first shows it.
  const AtlasRegion region = Atlas::Obtain(key, [&] { return Atlas::Drawing{std::move(picture)}; });
  if (region.texture) region.texture->Prepare();
  return true;
}

}  // namespace kv
