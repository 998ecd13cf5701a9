/*
 * Keeps each root canvas sized and placed so that it covers the screen, and converts between its
 * units and pixels. Fitting first asks the scaler for the pixels per unit, sizes the rectangle by
 * it, and then poses the canvas either in pixel space or in front of its camera. Enabling,
 * loading, and changes of camera or match fit it again; a changed screen size needs a call to
 * FitAll. The conversions rely on the scale and pose of the last fit.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/drawing/canvas_painter.h"

namespace kv {
namespace {

// In the order of activation.
std::vector<Canvas*> activeCanvases;

// The height that the camera sees at that distance: a field of view of 60 degrees at 100 gives 2 *
// 100 * tan(30°), about 115.5.
float VisibleHeight(const Camera& camera, float distance) {
  if (camera.orthographic) return 2 * camera.orthographicSize;
  return 2 * distance * std::tan(camera.fieldOfView * kDegToRad / 2);
}

// Setting a pose, even the same one, would make every descendant work its own out again.
void SetPose(Transform& transform, Vec3 position, Quat rotation, float scale) {
  if (const GameObject* parent = transform.Object().Parent()) {
    const float parentScale = parent->GetTransform().WorldScale().y;
    // The scale is meant for the world, so the parent's is divided out: 1 under a parent of scale
    // 2 becomes 0.5. A parent scale of zero cannot be undone and is passed over.
    if (parentScale != 0) scale /= parentScale;
  }
  if (transform.LocalScale() != Vec3(scale)) transform.SetLocalScale(Vec3(scale));
  if (transform.Rotation() != rotation) transform.SetRotation(rotation);
  if (transform.Position() != position) transform.SetPosition(position);
}

}  // namespace

KV_COMPONENT(Canvas);
KV_COMPONENT(CanvasScaler);
KV_COMPONENT(CameraView);

std::vector<Canvas*> Canvas::Sorted() {
  std::vector<Canvas*> sorted = activeCanvases;
  // The sort must be stable, so that equal orders stay in order of activation.
  std::ranges::stable_sort(sorted, {}, &Canvas::sortingOrder);
  return sorted;
}

void Canvas::FitAll() {
  for (Canvas* canvas : activeCanvases) canvas->Fit();
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* at = &object; at; at = at->Parent()) {
    // Goes on to the top, so that the last canvas found, the outermost, wins.
    if (Canvas* canvas = at->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera = camera;
  Fit();
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  // The canvas's origin lies at the screen's centre. At 2 pixels per unit on a 1920x1080 screen,
  // the top right corner is (480, 270) in the canvas.
  const Vec2 local = (screenPoint - Screen::Size() * 0.5f) / pixelsPerUnit;
  return GetTransform().TransformPoint(Vec3(local, 0));
}

Mat4 Canvas::WorldToScreenMatrix() const {
  const Mat4 centred = glm::translate(Mat4(1), Vec3(Screen::Size() * 0.5f, 0));
  // Undoes the canvas's pose, then scales units to pixels, then moves the origin to the screen's
  // centre.
  return glm::scale(centred, Vec3(pixelsPerUnit)) * glm::inverse(GetTransform().WorldMatrix());
}

void Canvas::Fit() {
  RectTransform& rect = GetRect();
  // A nested canvas keeps the rectangle from its layout.
  if (RootOf(Object()) != this) return;

  const Vec2 screen = Screen::Size();
  const auto* scaler = GetComponent<CanvasScaler>();
  pixelsPerUnit = scaler ? scaler->PixelsPerUnit(screen) : 1;
  rect.SetAnchors(Vec2(0), Vec2(0));
  rect.SetSizeDelta(screen / pixelsPerUnit);

  if (!worldCamera)
    return SetPose(GetTransform(), Vec3(screen * 0.5f, 0), kNoRotation, pixelsPerUnit);
  const Transform& eye = worldCamera->GetTransform();
  // Scaled so that the rectangle's height just fills the camera's view at the plane's distance.
  SetPose(GetTransform(), eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
          VisibleHeight(*worldCamera, planeDistance) / rect.Height());
}

void Canvas::Describe(Fields& fields) {
  fields.Value("sortingOrder", sortingOrder);
  fields.Reference("worldCamera", worldCamera);
  fields.Value("planeDistance", planeDistance);
  // Sizes must be right before any hook runs, and in a canvas that starts inactive.
  if (fields.IsLoading()) Fit();
}

void Canvas::OnEnabled() {
  activeCanvases.push_back(this);
  Fit();
}

void Canvas::OnDisabled() { std::erase(activeCanvases, this); }

void CanvasScaler::SetMatch(float widthOrHeight) {
  match = Clamp01(widthOrHeight);
  FitCanvas();
}

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
  // The lower bound of 1 keeps a zero reference size from dividing. A 2560x1080 screen against
  // 1920x1080 gives ratios of 1.33 and 1: with no match the result is 1, with match 0 it is 1.33,
  // and with 0.5 their geometric mean, about 1.15.
  const Vec2 ratio = screenSize / glm::max(referenceResolution, Vec2(1));
  if (!match) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

void CanvasScaler::Describe(Fields& fields) {
  fields.Value("referenceResolution", referenceResolution);
  fields.Value("match", match);
  // The canvas may have been fitted before these values were read.
  if (fields.IsLoading()) FitCanvas();
}

void CanvasScaler::FitCanvas() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->Fit();
}

void CameraView::Paint(CanvasPainter& painter) const {
  if (camera && camera->IsActiveAndEnabled()) painter.DrawCamera(*camera);
}

void CameraView::Describe(Fields& fields) { fields.Reference("camera", camera); }

void CameraView::OnCreated() {
  if (camera) camera->drawnByPainter = true;
}

}  // namespace kv
