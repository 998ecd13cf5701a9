// Puts a frame together: the cameras in order of depth, with whatever painters draw between and
// over them. Meshes are drawn aside, with smooth edges and at the resolution scale, and then laid
// on the window; painters draw straight onto it.
#pragma once

#include <span>

#include "engine/render/picture.h"
#include "engine/render/view.h"

namespace kv {

class Camera;
class Renderer;

// Draws flat things, such as canvases, through Graphics.
class Painter {
 public:
  // The view is the camera's.
  virtual void AfterCamera(Camera&) {}

  // The view is View::OfScreen.
  virtual void AfterCameras() {}

  // Asked about renderers on the layer "UI". Cameras leave out those that a painter draws itself,
  // and draw the others last of all.
  virtual bool Draws(const Renderer&) const { return false; }

 protected:
  ~Painter() = default;
};

class Compositor {
 public:
  // Painters are called in the order they were added, until the next global reset.
  static void AddPainter(Painter& painter);
  static void RemovePainter(Painter& painter);

  // For painters: draws these renderers now, in the current view and scissor, depth-tested against
  // each other only. Those that are off or out of view are skipped.
  static void DrawRenderers(std::span<Renderer* const> renderers);

  // For painters: draws a camera's picture now. See Camera::drawnByPainter.
  static void DrawCamera(Camera& camera);

  // For the engine, once a frame: moves particles and trails on, and draws.
  static void Advance();
  static void DrawFrame();

  // Draws the present state afresh and reads it back; empty when headless.
  static Picture Screenshot();

 private:
  struct Pass;

  static void Draw(const Pass& pass);
  static void DrawAside(const Pass& pass);
};

}  // namespace kv
