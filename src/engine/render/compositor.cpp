/*
 * Sorts what a view can see and draws it either straight onto the target or aside into a Stage, a
 * spare picture with depth that is then laid on the target. DrawFrame runs the cameras, then the
 * painters, then UI renderers that no painter claims; DrawCamera and DrawRenderers fill a Pass and
 * hand it to Draw. Draw picks the route and puts back the view and target it found, so painters
 * can call in halfway through their own drawing. Painters and stages are static lists that a
 * global reset empties.
 */
#include "engine/render/compositor.h"

#include "engine/core/global_reset.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kv {
namespace {

constexpr Rect kWholePicture{0, 0, 1, 1};
constexpr size_t kMostStages = 3;

// Where meshes are drawn aside. Image effects pass the picture on through the relays.
struct Stage {
  explicit Stage(glm::ivec2 size)
      : picture(size.x, size.y, {.depth = true, .smoothEdges = Graphics::AffordsSmoothEdges()}),
        relays{RenderTexture(size.x, size.y), RenderTexture(size.x, size.y)} {}

  RenderTexture picture;
  RenderTexture relays[2];
  Material copy{Shader::Require("Screen/Copy")};
  Material over{Shader::Require("Screen/Over")};
};

// Borrowed pointers: a painter has to be removed before it is destroyed. DrawFrame walks this list
// while it calls the painters, so they must not add or remove one from inside those calls.
std::vector<Painter*> painters;
std::vector<std::unique_ptr<Stage>> stages;
const GlobalReset kReset([] {
  painters.clear();
  stages.clear();
});

Stage& StageFor(const RenderTexture* target) {
  // The 0.01 absorbs rounding before the ceiling: a product of 700.0001 stays 700 where it would
  // have become 701, and 700.5 still becomes 701.
  const Vec2 size =
      target ? target->Size() : glm::ceil(Screen::Size() * Screen::ResolutionScale() - 0.01f);
  for (const auto& stage : stages) {
    if (stage->picture.Size() == size) return *stage;
  }
  // Drops the stage made first, however recently it was used. A reference returned earlier may be
  // to that one, so don't hold it across a call for another size.
  if (stages.size() == kMostStages) stages.erase(stages.begin());
  return *stages.emplace_back(std::make_unique<Stage>(size));
}

struct Item {
  Renderer* renderer;
  Shader::State state;
  Bounds bounds;
  float distance;

  // Solid things go from near to far, so that what they hide is never shaded.
  auto DrawingOrder() const {
    // Solid before blended, as false sorts before true; then by order; then by distance, negated
    // for blended things so that far ones are painted before the near ones that cover them.
    return std::tuple(state.blend, state.order + renderer->sortingOrder,
                      state.blend ? -distance : distance);
  }
};

template <class Filter>
std::vector<Item> Visible(std::span<Renderer* const> renderers, const View& view, Filter wanted) {
  const Frustum frustum(view.WorldToClip());
  const Vec3 forward = view.Forward();
  std::vector<Item> items;
  for (Renderer* renderer : renderers) {
    if (renderer->IsConcealed() || !wanted(*renderer)) continue;
    const Shader* shader = renderer->SharedMaterial()->GetShader().get();
    const Bounds bounds = renderer->WorldBounds();
    if (!shader || !frustum.Sees(bounds)) continue;
    // Measured to the far side, so that the ground comes after all that stands on it.
    const float reach = shader->GetState().blend ? 0 : Dot(glm::abs(forward), bounds.extents);
    // Ground centred 50 ahead and reaching 50 either way counts as 100, and a crate at 20 reaching
    // 1 counts as 21, so the crate comes first. Blended things count from their centre.
    const float distance = Dot(bounds.center - view.position, forward) + reach;
    items.push_back({renderer, shader->GetState(), bounds, distance});
  }
  std::ranges::stable_sort(items, {}, &Item::DrawingOrder);
  return items;
}

bool NeedsDepth(const Item& item) {
  return item.state.depth == Shader::Depth::Write || item.state.depth == Shader::Depth::Nearest;
}

// The part of the picture, in 0..1, that the items can touch.
Rect Footprint(const std::vector<Item>& items, const View& view) {
  const Mat4 toClip = view.WorldToClip();
  // Low starts above high, so that the first corner sets both. The list must not be empty:
  // DrawAside comes here only without effects, when Draw has found an item that needs depth.
  Vec2 low(1);
  Vec2 high(0);
  for (const Item& item : items) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
      const Vec4 clip = toClip * Vec4(item.bounds.center + item.bounds.extents * side, 1);
      // A corner level with or behind the eye has no usable place in the picture once divided by
      // w, so the whole picture is taken.
      if (clip.w <= 0) return kWholePicture;
      const Vec2 point = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A model in a canvas is very thin, so it gets the whole range of the depth buffer to itself.
void FitDepthRange(View& view, const std::vector<Item>& items) {
  constexpr float kMargin = 0.01f;
  if (!view.IsOrthographic() || items.empty()) return;
  float nearest = kInfinity;
  float farthest = -kInfinity;
  for (const Item& item : items) {
    const Bounds bounds = Transformed(item.bounds, view.WorldToCamera());
    // The margin keeps a perfectly flat item from giving a range of zero to divide by below.
    nearest = std::min(nearest, bounds.Min().z - kMargin);
    farthest = std::max(farthest, bounds.Max().z + kMargin);
  }
  // Sends nearest to -1 and farthest to 1: for 4 and 6 the scale is 1 and the offset -5, so 4
  // becomes -1 and 6 becomes 1.
  view.projection[2][2] = 2 / (farthest - nearest);
  view.projection[3][2] = -(farthest + nearest) / (farthest - nearest);
}

int UiLayer() {
  static const int layer = Layers::Index("UI");
  return layer;
}

// The renderers on the UI layer that belong to no canvas.
std::vector<Renderer*> LooseUiRenderers() {
  std::vector<Renderer*> loose;
  for (Renderer* renderer : Renderer::All()) {
    const auto draws = [renderer](const Painter* painter) { return painter->Draws(*renderer); };
    if (renderer->Object().Layer() == UiLayer() && std::ranges::none_of(painters, draws)) {
      loose.push_back(renderer);
    }
  }
  return loose;
}

std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
  std::vector<ImageEffect*> effects;
  for (const auto& component : camera.Object().Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (effect && effect->IsEnabled()) effects.push_back(effect);
  }
  return effects;
}

// An effect may switch itself off in place of drawing, and the picture then passes it by.
void ApplyEffects(const std::vector<ImageEffect*>& effects, Stage& stage, RenderTexture* target) {
  const Texture* picture = &stage.picture;
  for (ImageEffect* effect : effects) {
    const bool last = effect == effects.back();
    // An effect must not read the texture it writes, so the relays alternate: three effects go
    // from picture to relay 0, relay 1 and target. The last destination may be null, for the
    // window.
    RenderTexture* destination = last ? target : &stage.relays[picture == &stage.relays[0]];
    effect->OnRenderImage(*picture, destination);
    if (!effect->IsEnabled()) Graphics::Blit(picture, destination);
    picture = destination;
  }
}

}  // namespace

struct Compositor::Pass {
  View view;
  std::vector<Item> items;
  std::optional<Color> background;
  std::vector<ImageEffect*> effects;
  RenderTexture* target = nullptr;
  bool showsDebugShapes = false;

  void DrawItems(std::span<const Item> some, bool withDebugShapes) const {
    Graphics::SetView(view);
    for (const Item& item : some) item.renderer->Draw(view);
    if (withDebugShapes) DebugDraw::Draw();
    Graphics::Flush();
  }
};

void Compositor::AddPainter(Painter& painter) { painters.push_back(&painter); }

void Compositor::RemovePainter(Painter& painter) { std::erase(painters, &painter); }

void Compositor::DrawRenderers(std::span<Renderer* const> renderers) {
  Pass pass;
  pass.view = Graphics::CurrentView();
  pass.items = Visible(renderers, pass.view, std::mem_fn(&Renderer::IsActiveAndEnabled));
  pass.target = Graphics::Target();
  FitDepthRange(pass.view, pass.items);
  Draw(pass);
}

void Compositor::DrawCamera(Camera& camera) {
  Pass pass;
  pass.view = camera.GetView();
  pass.items = Visible(Renderer::All(), pass.view, [&camera](const Renderer& renderer) {
    const int layer = renderer.Object().Layer();
    // The UI layer is held back for the painters and for the loose renderers at the end of
    // DrawFrame.
    return camera.cullingMask.Contains(layer) && layer != UiLayer();
  });
  if (camera.clear == Camera::Clear::Color) {
    pass.background = camera.backgroundColor;
  }
  pass.effects = EffectsOf(camera);
  pass.target = camera.targetTexture.get();
  pass.showsDebugShapes = &camera == Camera::Main();
  Draw(pass);
}

void Compositor::Advance() {
  for (Renderer* renderer : Renderer::All()) renderer->Advance();
}

void Compositor::DrawFrame() {
  Graphics::ResetCounts();
  Graphics::SetScissor(std::nullopt);
  Graphics::SetTarget(nullptr);
  Graphics::Clear(kBlack);

  const Camera* uiCamera = nullptr;
  for (Camera* camera : Camera::All()) {
    if (camera->drawnByPainter) continue;
    DrawCamera(*camera);
    if (camera->targetTexture) continue;
    // The last such camera in drawing order wins, and its view serves the loose UI renderers
    // below.
    if (camera->cullingMask.Contains(UiLayer())) uiCamera = camera;
    for (Painter* painter : painters) {
      // Set afresh for each painter, as the one before may have left another view.
      Graphics::SetView(camera->GetView());
      painter->AfterCamera(*camera);
      Graphics::SetScissor(std::nullopt);
    }
  }
  for (Painter* painter : painters) {
    Graphics::SetView(View::OfScreen());
    painter->AfterCameras();
    Graphics::SetScissor(std::nullopt);
  }
  if (uiCamera) {
    Graphics::SetView(uiCamera->GetView());
    DrawRenderers(LooseUiRenderers());
  }
  Graphics::Flush();
}

Picture Compositor::Screenshot() {
  if (!Graphics::IsAvailable()) return {};
  DrawFrame();
  return Graphics::ReadWindow();
}

void Compositor::Draw(const Pass& pass) {
  const View previousView = Graphics::CurrentView();
  RenderTexture* previousTarget = Graphics::Target();
  // Items that write depth need the stage's own depth buffer, and effects need a texture to read
  // from. Without either, the detour is skipped.
  if (!pass.effects.empty() || std::ranges::any_of(pass.items, NeedsDepth)) {
    DrawAside(pass);
  } else {
    Graphics::SetTarget(pass.target);
    if (pass.background) Graphics::Clear(*pass.background);
    pass.DrawItems(pass.items, pass.showsDebugShapes);
  }
  Graphics::SetTarget(previousTarget);
  Graphics::SetView(previousView);
}

// Without effects, Draw has found an item that needs depth, and the search for veils stops there
// at the latest, so it can't run off the front of the list. With effects no veil is put off, as
// the effects must see the finished picture.
void Compositor::DrawAside(const Pass& pass) {
  // Scaling up reads a little beyond the part that it shows.
  constexpr float kBorderPixels = 2;

  // A veil that comes last and ignores depth, such as fog, is far cheaper after the samples.
  auto veils = pass.items.end();
  while (pass.effects.empty() && veils[-1].state.depth == Shader::Depth::Off) --veils;

  Stage& stage = StageFor(pass.target);
  Graphics::SetTarget(&stage.picture);
  Graphics::Clear(pass.background.value_or(kClear));
  pass.DrawItems({pass.items.begin(), veils}, pass.showsDebugShapes);

  // A background fills the picture, effects read it whole, and debug shapes can lie outside the
  // items' bounds; otherwise the part that the items touch is enough.
  const bool whole = pass.background || !pass.effects.empty() || pass.showsDebugShapes;
  const Rect part = whole ? kWholePicture : Footprint(pass.items, pass.view);
  // Widened on both sides: a part starting at 200 and 400 wide is resolved from 198 and 404 wide.
  const Vec2 low = part.Min() * stage.picture.Size() - kBorderPixels;
  const Vec2 size = part.Size() * stage.picture.Size() + 2 * kBorderPixels;
  stage.picture.Resolve({low.x, low.y, size.x, size.y});

  Graphics::SetTarget(pass.target);
  if (pass.effects.empty()) {
    Graphics::Cover(&stage.picture, part, pass.background ? stage.copy : stage.over);
    pass.DrawItems({veils, pass.items.end()}, false);
  } else {
    ApplyEffects(pass.effects, stage, pass.target);
  }
}

}  // namespace kv
