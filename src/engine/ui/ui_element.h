// The base of every component that takes part in drawing a canvas or in catching its touches.
#pragma once

#include "engine/ui/rect_transform.h"

namespace kv {

class CanvasPainter;
struct PaintState;

class UiElement : public Component {
 public:
  RectTransform& GetRect() const {
    if (!rect) rect = &RectTransform::Of(Object());
    return *rect;
  }

  // Whether a touch inside the rectangle stops at this object.
  virtual bool CatchesTouches() const { return false; }

  // Whether descendants are drawn and touched only inside the rectangle.
  virtual bool ClipsChildren() const { return false; }

  // Changes how the object and its descendants are drawn.
  virtual void AdjustPaint(PaintState&) const {}

  virtual void Paint(CanvasPainter&) const {}

 private:
  mutable Handle<RectTransform> rect;
};

// Hides whatever of its descendants lies outside its rectangle, from the eye and from touches.
class RectMask final : public UiElement {
 public:
  bool ClipsChildren() const override { return true; }
};

// Fades or greys an object together with its descendants.
class CanvasGroup final : public UiElement {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
  void SetGrey(bool on) { grey = on; }

  void AdjustPaint(PaintState& state) const override;
  void Describe(Fields& fields) override;

 private:
  float alpha = 1;
  bool grey = false;
};

}  // namespace kv
