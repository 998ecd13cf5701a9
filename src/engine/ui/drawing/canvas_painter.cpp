#include "engine/ui/drawing/canvas_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/compositor.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace kv {
namespace {

// How far a graphic may draw outside its rectangle, in canvas units: shadows, glows, outlines.
constexpr float kLongestOverhang = 64;

// Models are drawn this far before and behind their canvas, in its units.
constexpr float kModelDepth = 1500;

// Just past a half, so that corners on exact half pixels all round the same way.
constexpr float kRoundingBias = 0.51f;

Rect WholeScreen() { return {0, 0, Screen::Size().x, Screen::Size().y}; }

Rect Between(Vec2 min, Vec2 max) {
  return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

Rect Intersection(Rect a, Rect b) {
  return Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

bool IsEmpty(Rect rect) { return !(rect.width > 0 && rect.height > 0); }

Rect ScreenBounds(const Mat4& toScreen, Rect local, float overhang) {
  const Vec2 centre(toScreen * Vec4(local.Center(), 0, 1));
  const Vec2 half = glm::abs(local.Size()) * 0.5f + overhang;
  const Vec2 reach = glm::abs(Vec2(toScreen[0])) * half.x + glm::abs(Vec2(toScreen[1])) * half.y;
  return Between(centre - reach, centre + reach);
}

// The nearest power of the square root of two, within sensible bounds.
float CoarseScale(float scale) {
  return std::exp2(std::round(std::log2(std::clamp(scale, 0.5f, 4.0f)) * 2) / 2);
}

}  // namespace

CanvasPainter::CanvasPainter(const Canvas& canvas, const Material& standardMaterial)
    : canvas(canvas), root(*Canvas::RootOf(canvas.Object())), standardMaterial(standardMaterial) {
  state.worldToScreen = root.WorldToScreenMatrix();
  state.clip = WholeScreen();
}

void CanvasPainter::Paint(const Canvas& canvas, const Material& standardMaterial) {
  CanvasPainter painter(canvas, standardMaterial);
  painter.Visit(canvas.Object());
  painter.DrawModels();
  painter.ApplyClip();
}

void CanvasPainter::Visit(const GameObject& object) {
  const PaintState inherited = state;
  bool clips = false;
  for (size_t i = 0; i < object.Components().size(); ++i) {
    const auto* element = dynamic_cast<const UiElement*>(object.Components()[i].get());
    if (!element) continue;
    if (element != &canvas && typeid(*element) == typeid(Canvas)) {
      state = inherited;
      return;
    }
    if (!element->IsEnabled()) continue;
    element->AdjustPaint(state);
    clips |= element->ClipsChildren();
  }

  PaintComponents(object);
  if (clips) ClipTo(object);
  if (state.tint.a > 0 && !IsEmpty(state.clip)) {
    for (const GameObject* child : object.Children()) {
      if (child->IsActiveSelf()) Visit(*child);
    }
  }
  if (clips) DrawModels();
  state = inherited;
}

// By index, since painting may give the object the rectangle that it lacked.
void CanvasPainter::PaintComponents(const GameObject& object) {
  static const int uiLayer = Layers::Index("UI");
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    if (!component->IsEnabled()) continue;
    if (const auto* element = dynamic_cast<const UiElement*>(component)) {
      element->Paint(*this);
    } else if (object.Layer() == uiLayer) {
      if (auto* renderer = dynamic_cast<Renderer*>(component)) models.push_back(renderer);
    }
  }
}

void CanvasPainter::ClipTo(const GameObject& object) {
  DrawModels();
  const RectTransform& rect = object.GetComponent<UiElement>()->GetRect();
  const Rect bounds =
      ScreenBounds(state.worldToScreen * object.GetTransform().WorldMatrix(), rect.LocalRect(), 0);
  state.clip =
      Intersection(state.clip, Between(glm::round(bounds.Min()), glm::round(bounds.Max())));
}

bool CanvasPainter::Begin(const Graphic& graphic) {
  if (graphic.Alpha() * state.tint.a <= 0) return false;
  const Rect area = graphic.GetRect().LocalRect();
  toScreen = state.worldToScreen * graphic.GetTransform().WorldMatrix();
  if (IsEmpty(Intersection(state.clip, ScreenBounds(toScreen, area, kLongestOverhang))))
    return false;

  const Vec2 right(toScreen[0]);
  const Vec2 up(toScreen[1]);
  const float scale = std::max(Length(right), Length(up)) / root.PixelsPerUnit();
  pixelsPerUnit = root.PixelsPerUnit() * CoarseScale(scale);
  snapsToPixels =
      Distance(right, Vec2(pixelsPerUnit, 0)) + Distance(up, Vec2(0, pixelsPerUnit)) < 1e-3f;
  material = graphic.GetMaterial() ? graphic.GetMaterial().get() : &standardMaterial;
  return true;
}

bool CanvasPainter::Shows(Rect area) const {
  return !IsEmpty(area) && !IsEmpty(Intersection(state.clip, ScreenBounds(toScreen, area, 0)));
}

void CanvasPainter::DrawQuad(const Texture& texture, Rect area, Rect uv, Color color) {
  if (!Shows(area)) return;
  const Color32 tinted = Color32::From(color * state.tint);
  const auto corner = [&](Vec2 fraction) {
    BatchVertex vertex =
        Vertex(area.Min() + area.Size() * fraction, uv.Min() + uv.Size() * fraction, tinted);
    if (snapsToPixels)
      vertex.position = glm::floor(vertex.position + Vec3(kRoundingBias, kRoundingBias, 0));
    return vertex;
  };
  const BatchVertex vertices[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
  DrawModels();
  ApplyClip();
  Graphics::DrawQuads(*material, &texture, vertices);
}

void CanvasPainter::DrawFan(const Texture& texture, std::span<const Corner> corners, Color color) {
  const Color32 tinted = Color32::From(color * state.tint);
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i < corners.size(); ++i) {
    vertices.push_back(Vertex(corners[i].position, corners[i].uv, tinted));
    if (i >= 2) indices.insert(indices.end(), {0, i - 1, i});
  }
  DrawModels();
  ApplyClip();
  Graphics::DrawTriangles(*material, &texture, vertices, indices);
}

void CanvasPainter::DrawCamera(Camera& camera) {
  DrawModels();
  ApplyClip();
  Compositor::DrawCamera(camera);
  Graphics::SetView(View::OfScreen());
}

void CanvasPainter::DrawModels() {
  if (models.empty()) return;
  const Vec3 halfExtent(Screen::Size() * 0.5f, kModelDepth * root.PixelsPerUnit());
  const Mat4 screenToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), 1.0f / halfExtent);

  View view = root.WorldCamera() ? root.WorldCamera()->GetView() : View{};
  view.projection = screenToClip * state.worldToScreen * glm::inverse(view.WorldToCamera());
  ApplyClip();
  Graphics::SetView(view);
  Compositor::DrawRenderers(models);
  Graphics::SetView(View::OfScreen());
  models.clear();
}

void CanvasPainter::ApplyClip() const {
  const auto scissor = state.clip == WholeScreen() ? std::nullopt : std::optional(state.clip);
  if (Graphics::Scissor() != scissor) Graphics::SetScissor(scissor);
}

// Flat shapes have no use for depth, so z tells the shader whether to grey them. That way a greyed
// button does not break the batch.
BatchVertex CanvasPainter::Vertex(Vec2 position, Vec2 uv, Color32 color) const {
  return {Vec3(Vec2(toScreen * Vec4(position, 0, 1)), state.grey ? 1 : 0), uv, color};
}

}  // namespace kv
