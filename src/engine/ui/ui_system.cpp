/*
 * Passes each stage of a frame on to input, events, canvases and developer panels in a fixed
 * order. Start registers a painter that draws the canvases once the cameras are done, with one
 * material shared by canvases and panels.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/global_reset.h"
#include "engine/debug_gui/gui_frame.h"
#include "engine/input/input.h"
#include "engine/render/compositor.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/key_controls.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/canvas_painter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace kv {
namespace {

// Draws every canvas, and the developer panels over them.
class UiPainter final : public Painter {
 public:
  void AfterCameras() override {
    // Made at the first draw, and again after a global reset has dropped it.
    if (!material) material.emplace(Shader::Require("UI/Standard"));
    Atlas::Trim();
    for (const Canvas* canvas : Canvas::Sorted()) CanvasPainter::Paint(*canvas, *material);
    GuiFrame::Draw(*material);
  }

  // A renderer whose object has a root canvas is left to this painter.
  bool Draws(const Renderer& renderer) const override { return Canvas::RootOf(renderer.Object()); }

  std::optional<Material> material;
} painter;

const GlobalReset kReset([] { painter.material.reset(); });

}  // namespace

void UiSystem::Start() { Compositor::AddPainter(painter); }

void UiSystem::FitCanvases() { Canvas::FitAll(); }

void UiSystem::BeginFrame() {
  Input::BeginFrame();
  GuiFrame::Begin();
  // Runs before Dispatch, and once more in FinishFrame after the panels have run.
  EventSystem::ReleaseHidden();
  KeyControl::UpdateAll();
  EventSystem::Dispatch();
}

void UiSystem::FinishFrame() {
  GuiFrame::RunPanels();
  EventSystem::ReleaseHidden();
}

void UiSystem::LayOut() {
  // Fitting comes first, so that the layout is rebuilt against the canvases' current size.
  Canvas::FitAll();
  LayoutController::RebuildAll();
}

}  // namespace kv
