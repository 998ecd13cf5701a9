#include "engine/ui/drawing/atlas.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/global_reset.h"
#include "engine/render/texture.h"

namespace kv {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 2048;
constexpr int kLargestShared = 640;  // A picture with a longer side gets a texture of its own.
constexpr int kShelfStep = 8;
constexpr size_t kMostPixels = size_t{4} * kPageWidth * kPageHeight;

struct KeyHash {
  size_t operator()(const Atlas::Key& key) const {
    return key.source * 0x9E3779B97F4A7C15 ^ key.variant;
  }
};

// A strip of the newest page that is being filled from left to right.
struct Shelf {
  int y = 0;
  int height = 0;
  int used = 0;
};

struct Contents {
  std::unordered_map<Atlas::Key, AtlasRegion, KeyHash> regions;
  std::vector<std::unique_ptr<Texture>> textures;
  size_t pixelCount = 0;
  Texture* page = nullptr;
  std::vector<Shelf> shelves;
} contents;

const GlobalReset kReset([] { contents = {}; });

Texture& NewTexture(int width, int height) {
  contents.pixelCount += static_cast<size_t>(width) * height;
  return *contents.textures.emplace_back(std::make_unique<Texture>(width, height));
}

glm::ivec2 Reserve(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : contents.shelves) {
    const bool suits = shelf.height >= height && shelf.height <= shelfHeight * 3 / 2;
    if (suits && shelf.used + width <= kPageWidth) {
      return {std::exchange(shelf.used, shelf.used + width), shelf.y};
    }
  }
  int y = contents.shelves.empty() ? 0 : contents.shelves.back().y + contents.shelves.back().height;
  if (!contents.page || y + shelfHeight > kPageHeight) {
    contents.page = &NewTexture(kPageWidth, kPageHeight);
    contents.shelves.clear();
    y = 0;
  }
  contents.shelves.push_back({y, shelfHeight, width});
  return {0, y};
}

// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Picture Padded(const Picture& picture) {
  Picture padded{picture.width + 2, picture.height + 2, {}};
  padded.pixels.reserve(static_cast<size_t>(padded.width) * padded.height);
  for (int y = -1; y <= picture.height; ++y) {
    for (int x = -1; x <= picture.width; ++x) {
      padded.pixels.push_back(
          picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1)));
    }
  }
  return padded;
}

AtlasRegion Store(const Atlas::Drawing& drawing) {
  const Picture& picture = drawing.picture;
  if (picture.pixels.empty()) return {};
  const Vec2 size(picture.width, picture.height);
  const Rect pixels{drawing.corner.x, drawing.corner.y, size.x, size.y};

  if (std::max(picture.width, picture.height) > kLargestShared) {
    Texture& own = NewTexture(picture.width, picture.height);
    own.SetPixels(picture.pixels);
    return {.texture = &own, .pixels = pixels};
  }
  const Picture padded = Padded(picture);
  const glm::ivec2 at = Reserve(padded.width, padded.height);
  contents.page->SetPixels(at.x, at.y, padded.width, padded.height, padded.pixels);
  const Vec4 uv = Vec4(at + 1, size) / Vec4(kPageWidth, kPageHeight, kPageWidth, kPageHeight);
  return {contents.page, {uv.x, uv.y, uv.z, uv.w}, pixels};
}

}  // namespace

uint64_t Atlas::SourceOf(std::string_view description) {
  return std::hash<std::string_view>()(description);
}

bool Atlas::Holds(Key key) { return contents.regions.contains(key); }

AtlasRegion Atlas::Obtain(Key key, const std::function<Drawing()>& draw) {
  const auto [entry, added] = contents.regions.try_emplace(key);
  if (added) entry->second = Store(draw());
  return entry->second;
}

AtlasRegion Atlas::White() {
  static const uint64_t source = SourceOf("white");
  return Obtain({source}, [] { return Drawing{{1, 1, {Color32::From(kWhite)}}}; });
}

void Atlas::Trim() {
  if (contents.pixelCount > kMostPixels) contents = {};
}

}  // namespace kv
