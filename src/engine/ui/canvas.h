// The root of a tree of UI objects. It covers the screen, and sorts against all other canvases.
#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace kv {

class Camera;

// With a world camera the canvas stands in front of it, so that world points can be turned into its
// own; without one, its world is the screen's pixels. A canvas inside another keeps the rectangle
// that its layout gives it, and only sorts by itself.
class Canvas final : public UiElement {
 public:
  // Every active canvas, lowest first. Of equal orders, the one activated last is on top.
  static std::vector<Canvas*> Sorted();
  static void FitAll();

  // The outermost canvas around the object; null if there is none.
  static Canvas* RootOf(const GameObject& object);

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

  Camera* WorldCamera() const { return worldCamera; }
  void SetWorldCamera(Camera* camera);

  // The rest applies to a root canvas.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Mat4 WorldToScreenMatrix() const;

  // Takes the size and place that the screen, the scaler and the camera call for.
  void Fit();

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  int sortingOrder = 0;
  Handle<Camera> worldCamera;
  float planeDistance = 100;
  float pixelsPerUnit = 1;
};

// Scales the canvas beside it, so that a layout made for one resolution fits any screen.
class CanvasScaler final : public Component {
 public:
  Vec2 ReferenceResolution() const { return referenceResolution; }

  // 0 keeps the reference width and 1 the reference height. Until one is set, the canvas is the
  // smallest that holds the whole reference resolution.
  std::optional<float> Match() const { return match; }
  void SetMatch(float widthOrHeight);

  float PixelsPerUnit(Vec2 screenSize) const;

  void Describe(Fields& fields) override;

 private:
  void FitCanvas();

  Vec2 referenceResolution{1920, 1080};
  std::optional<float> match;
};

// Draws what a camera sees at this place in the canvas's order: over the objects before it, and
// under those after it. The camera draws nothing by itself meanwhile.
class CameraView final : public UiElement {
 public:
  void Paint(CanvasPainter& painter) const override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Handle<Camera> camera;
};

}  // namespace kv
