// Walks a canvas in order, and turns what its elements paint into batched triangles on the screen.
#pragma once

#include <span>
#include <vector>

#include "engine/render/graphics.h"

namespace kv {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Renderer;

// What an object hands down to its descendants.
struct PaintState {
  Mat4 worldToScreen{1};
  Color tint;
  bool grey = false;
  Rect clip;  // In screen pixels.
};

class CanvasPainter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  static void Paint(const Canvas& canvas, const Material& standardMaterial);

  // Makes the graphic's own space the one in which shapes are given. False if it cannot be seen.
  bool Begin(const Graphic& graphic);

  // How finely to draw the graphic's pictures. It follows the object's scale only in coarse steps,
  // so that a pulsing object does not fill the atlas.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  // Whether any of the area lies on the screen and inside the masks.
  bool Shows(Rect area) const;

  void DrawQuad(const Texture& texture, Rect area, Rect uv, Color color);

  // Every triangle shares the first corner.
  void DrawFan(const Texture& texture, std::span<const Corner> corners, Color color);

  void DrawCamera(Camera& camera);

 private:
  CanvasPainter(const Canvas& canvas, const Material& standardMaterial);

  void Visit(const GameObject& object);
  void PaintComponents(const GameObject& object);
  void ClipTo(const GameObject& object);
  void DrawModels();
  void ApplyClip() const;
  BatchVertex Vertex(Vec2 position, Vec2 uv, Color32 color) const;

  const Canvas& canvas;
  const Canvas& root;
  const Material& standardMaterial;
  PaintState state;

  // Those met since the last graphic; they are drawn together, to share a depth test.
  std::vector<Renderer*> models;

  // Of the graphic that has begun.
  const Material* material = nullptr;
  Mat4 toScreen{1};
  float pixelsPerUnit = 1;
  bool snapsToPixels = false;
};

}  // namespace kv
