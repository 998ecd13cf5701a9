// A picture for an Image. An SVG sprite is drawn afresh for the size it has on screen, and shares
// an atlas with other sprites and with text. docs/ui.md lists the attributes that its file may
// carry.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/ui/rect_transform.h"

namespace kv {

class Texture;
struct AtlasRegion;
struct ResourceFile;

class Sprite {
 public:
  static constexpr std::string_view kExtensions[] = {".svg", ".png"};
  static std::shared_ptr<Sprite> Decode(const ResourceFile& file, std::string& error);

  // The last part of its resource path.
  const std::string& Name() const { return name; }

  // In canvas units, without the bleed.
  Vec2 Size() const { return size; }

  // The border that keeps its size when the sprite is stretched.
  const Insets& Slice() const { return slice; }

  // What the picture holds outside its size, such as a shadow.
  const Insets& Bleed() const { return bleed; }

  // The whole picture, bleed included, with about that many pixels to the unit.
  AtlasRegion Region(float pixelsPerUnit) const;

  // Draws the picture at its largest size on another thread, and puts it into the atlas once it
  // is done. That is the size at which a soft picture that fills the screen is drawn. Call it
  // between frames until it gives true.
  bool Prepare();

 private:
  int WidthAt(float pixelsPerUnit) const;

  std::string name;
  Vec2 size{0};
  Insets slice;
  Insets bleed;

  std::shared_ptr<Texture> texture;  // Of a PNG.
  std::string svg;
  float maxPixels = 0;
  uint64_t atlasSource = 0;
  std::future<Picture> prepared;
};

}  // namespace kv
