// The shared textures into which sprites and glyphs are drawn at first use, so that a whole screen
// can go out in a few draws.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/picture.h"

namespace kv {

class Texture;

// Good until the frame has been drawn.
struct AtlasRegion {
  const Texture* texture = nullptr;  // Null for an empty picture.
  Rect uv{0, 0, 1, 1};
  Rect pixels;  // The picture's size, and where its maker said that its bottom left corner lies.
};

class Atlas {
 public:
  // What a picture shows, and in which of its sizes or styles.
  struct Key {
    uint64_t source = 0;
    uint64_t variant = 0;

    bool operator==(const Key&) const = default;
  };

  struct Drawing {
    Picture picture;  // Premultiplied.
    Vec2 corner{0};
  };

  // A number for `Key::source`. The same description gives the same number, so a sprite that is
  // loaded again finds its pictures still there.
  static uint64_t SourceOf(std::string_view description);

  static bool Holds(Key key);

  // `draw` is called only if the atlas lacks the picture.
  static AtlasRegion Obtain(Key key, const std::function<Drawing()>& draw);
  static AtlasRegion White();

  // Between frames: starts afresh if pictures that may no longer be shown have piled up.
  static void Trim();
};

}  // namespace kv
