/*
 * Turns world points into viewport or screen points and back, and keeps the list of enabled
 * cameras that the engine draws from. HalfExtentAt holds the size formula that the orthographic
 * projection shares with the point conversions, so a change there moves both. Screen points pass
 * through viewport points on their way in and out of the world.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fields.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace kv {
namespace {

// In the order of enabling. OnEnabled and OnDisabled keep it, and the pointers own nothing.
std::vector<Camera*> enabledCameras;

}  // namespace

KV_COMPONENT(Camera);

Camera* Camera::Main() {
  for (Camera* camera : enabledCameras) {
    if (camera->Object().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  // Sorting a copy leaves the list in enabling order, which settles equal depths and which tagged
  // camera Main finds first.
  std::vector<Camera*> cameras = enabledCameras;
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

void Camera::Describe(Fields& fields) {
  fields.Value("orthographic", orthographic);
  fields.Value("orthographicSize", orthographicSize);
  fields.Value("fieldOfView", fieldOfView);
  fields.Value("nearClip", nearClip);
  fields.Value("farClip", farClip);
  fields.Value("depth", depth);
  fields.Value("cullingMask", cullingMask);
  fields.Enum("clear", clear, {"Color", "Depth"});
  fields.Value("backgroundColor", backgroundColor);
  fields.Value("lighting", lighting);
  fields.Value("drawnByPainter", drawnByPainter);
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtentAt(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

View Camera::GetView() const {
  return {GetTransform().Position(), GetTransform().Rotation(), ProjectionMatrix(), lighting};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Transform& eye = GetTransform();
  const Vec3 local = glm::conjugate(eye.Rotation()) * (point - eye.Position());
  // At the eye's own depth a perspective view has no extent to divide by. Behind it the extent is
  // negative, so x and y come out mirrored: check z before using them.
  if (!orthographic && local.z == 0) return kZero;
  // With a half width of 10, a local x of 5 gives 5 / 10 * 0.5 + 0.5 = 0.75.
  return {Vec2(local) / HalfExtentAt(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
  return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClip});
  return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

void Camera::OnEnabled() { enabledCameras.push_back(this); }

void Camera::OnDisabled() { std::erase(enabledCameras, this); }

Vec2 Camera::HalfExtentAt(float distance) const {
  // A field of view of 90 at distance 10 gives a half height of 10 * tan(45 degrees) = 10.
  const float half =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
  return {half * Aspect(), half};
}

}  // namespace kv
