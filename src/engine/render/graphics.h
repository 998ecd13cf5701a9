// The drawing commands, for renderers and painters to use while the Compositor draws a frame.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/view.h"

namespace kv {

class Material;
class Mesh;
class RenderTexture;
class Texture;
struct Picture;

struct BatchVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color32 color;
};

struct DrawCounts {
  int draws = 0;
  int triangles = 0;
};

struct MeshPose {
  std::span<const Mat4> joints;
  int jointsPerVertex = 0;
};

class Graphics {
 public:
  // False when headless. Blit then does nothing, and nobody is asked to draw.
  static bool IsAvailable();

  // False where a few processor cores have to do all the drawing.
  static bool AffordsSmoothEdges();

  static const View& CurrentView();
  static void SetView(const View& view);

  // In the screen's pixels from the bottom left; it applies to the window only.
  static std::optional<Rect> Scissor();
  static void SetScissor(std::optional<Rect> rect);

  // Triangles in world space. Calls in a row with the same material and texture become one draw, so
  // both must stay as they are until the next Flush. A null texture leaves the material's own.
  static void DrawTriangles(const Material& material, const Texture* texture,
                            std::span<const BatchVertex> vertices,
                            std::span<const uint32_t> indices);

  // The same for four vertices per quad, each in order round its edge.
  static void DrawQuads(const Material& material, const Texture* texture,
                        std::span<const BatchVertex> vertices);

  // Two vertices per line, one pixel wide.
  static void DrawLines(const Material& material, std::span<const BatchVertex> vertices);

  static void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld,
                       const MeshPose& pose = {});

  // Sends what has been gathered. Every other command does so first.
  static void Flush();

  // Fills `destination` (null for the window) from `source` through a material, which gets it as
  // "_MainTex"; with no material it is a plain copy. A texture is never drawn into itself.
  static void Blit(const Texture* source, RenderTexture* destination,
                   const Material* material = nullptr);

  // Of the last frame drawn.
  static DrawCounts Counts();

 private:
  friend class Compositor;
  friend class FailureBox;
  friend class Window;

  static void Start();
  static void Stop();
  static void ResetCounts();
  static RenderTexture* Target();
  static void SetTarget(RenderTexture* target);
  static void Clear(Color color);
  static Picture ReadWindow();

  // Lays `part` of the texture, in 0..1, over the same part of the target.
  static void Cover(const Texture* source, Rect part, const Material& material);
};

}  // namespace kv
