// A picture that shaders can sample. Row 0 is at v = 0, the bottom.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/gpu_object.h"
#include "engine/render/picture.h"

namespace kv {

struct ResourceFile;

// Filtering is linear, and edges are clamped unless it repeats. A file's colours are premultiplied
// by their alpha and get mipmaps; pixels from code are taken as they are.
class Texture {
 public:
  static constexpr std::string_view kExtensions[] = {".png", ".svg"};

  // Reads only the size, after checking that no part of a PNG is damaged. The pixels wait until
  // they are needed, which headless is never.
  static std::shared_ptr<Texture> Decode(const ResourceFile& file, std::string& error);

  // All pixels start as zero.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  virtual ~Texture() = default;

  // The last part of its resource path; empty for one made by code.
  const std::string& Name() const { return name; }
  int Width() const { return picture.width; }
  int Height() const { return picture.height; }
  Vec2 Size() const { return Vec2(picture.width, picture.height); }

  // Takes Width() x Height() pixels, or those of a part whose bottom left is (x, y).
  void SetPixels(std::span<const Color32> pixels);
  void SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels);

  // A file that turns out to be faulty logs one error and reads as clear.
  const Picture& Pixels() const;
  // The memory that its pixels take now. A file's go once they have been sent to the drawing
  // context, and are decoded again from its bytes when they are needed.
  size_t PixelBytes() const { return picture.pixels.capacity() * sizeof(Color32); }

  void SetRepeats(bool repeat);

  // Does ahead of time the work of its first draw. Call it outside of drawing.
  void Prepare() const;

  // For Graphics: makes it the texture of the active unit.
  virtual void Bind() const;

 protected:
  void BindNew(bool mipmapped) const;

  mutable GpuObject texture{GpuObject::Kind::Texture};

 private:
  void MarkRows(int first, int end);

  std::string name;
  std::string fileName;
  mutable std::string undecoded;  // A file's own bytes, while they give its pixels.
  mutable Picture picture;
  mutable int firstStaleRow = 0;
  mutable int endStaleRow = 0;
  bool repeats = false;
};

struct RenderTextureOptions {
  bool depth = false;
  bool smoothEdges = false;  // Takes several samples per pixel.
  bool halfFloat = false;    // Falls back to 8 bits where the machine cannot draw to it.
};

// A texture that cameras and Graphics::Blit draw into.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, RenderTextureOptions options = {});

  void Bind() const override;

  // For Graphics: directs the drawing here.
  void BindAsTarget() const;

  // With smooth edges, what was drawn reaches the texture only through this. `part` is in pixels.
  void Resolve(Rect part) const;

  bool HasSmoothEdges() const { return options.smoothEdges; }

 private:
  void Allocate() const;
  bool AllocateColor(unsigned format) const;

  RenderTextureOptions options;
  mutable GpuObject plainTarget{GpuObject::Kind::Framebuffer};
  mutable GpuObject sampledTarget{GpuObject::Kind::Framebuffer};
  mutable GpuObject colorSamples{GpuObject::Kind::Renderbuffer};
  mutable GpuObject depthBuffer{GpuObject::Kind::Renderbuffer};
};

}  // namespace kv
