// Looks along its object's +z and draws the renderers on its layers.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/render/view.h"

namespace kv {

class RenderTexture;

class Camera final : public Component {
 public:
  enum class Clear {
    Color,  // Fills the picture with the background colour first.
    Depth,  // Draws over what earlier cameras drew.
  };

  // The enabled camera tagged "MainCamera", or null.
  static Camera* Main();

  // The enabled cameras, in drawing order.
  static std::vector<Camera*> All();

  bool orthographic = false;
  float orthographicSize = 5;  // Half the height that it shows.
  float fieldOfView = 60;      // Vertical.
  float nearClip = 0.3f;
  float farClip = 1000;
  int depth = 0;  // A higher one draws later.
  LayerMask cullingMask = LayerMask::Everything();
  Clear clear = Clear::Color;
  Color backgroundColor = kBlack;
  Lighting lighting;
  std::shared_ptr<RenderTexture> targetTexture;  // Null for the screen.

  // Left out of the order of depth: a canvas draws it between its own graphics.
  bool drawnByPainter = false;

  void Describe(Fields& fields) override;

  Vec2 PixelSize() const;
  float Aspect() const;
  Mat4 ProjectionMatrix() const;
  Mat4 WorldToCameraMatrix() const { return GetView().WorldToCamera(); }
  View GetView() const;

  // The viewport runs from 0 to 1 and the screen is in pixels, both from the bottom left. In both,
  // z is the distance in front of the camera, negative behind it.
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;

  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  // Half of what it shows at that distance, in world units.
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace kv
