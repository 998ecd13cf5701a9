// A UI object's rectangle, tied by anchors to its parent's. Units are the canvas's, with y up.
#pragma once

#include "engine/core/component.h"

namespace kv {

// Distances inward from the four sides. In a layout: [left, top, right, bottom], or one number.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static Insets From(Vec4 sides) { return {sides.x, sides.y, sides.z, sides.w}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

class RectTransform final : public Component, private PositionAnchor {
 public:
  ~RectTransform() override { GetTransform().SetAnchor(nullptr); }

  // The object's rectangle; if it has none, one is added that fills the parent's.
  static RectTransform& Of(GameObject& object);

  // Fractions of the parent's rectangle. On an axis where they differ, the rectangle stretches.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 newPivot) { Change(pivot, newPivot); }

  // The pivot's distance from the anchors.
  Vec2 AnchoredPosition() const { return Vec2(GetTransform().Offset()); }
  void SetAnchoredPosition(Vec2 position);

  // How much larger the rectangle is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta) { Change(sizeDelta, delta); }

  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta.y}); }
  void SetHeight(float height) { SetSizeDelta({sizeDelta.x, height - AnchorSpan().y}); }

  // The lower left and upper right corners, each measured from its anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  // In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;

  // Screen points are pixels. Outside a canvas there is no answer.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
  std::optional<Vec2> LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  void Describe(Fields& fields) override;

 private:
  void OnAttached() override { GetTransform().SetAnchor(this); }
  Vec3 Origin() const override;

  Rect ParentRect() const;
  Vec2 AnchorSpan() const;
  void Change(Vec2& field, Vec2 value);

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{100};
};

}  // namespace kv
