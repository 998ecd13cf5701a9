// Moves its content under a finger or the wheel, with inertia, and springs back from the ends.
// The viewport needs a RectMask to hide what lies outside it.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_element.h"

namespace kv {

class ScrollRect : public UiElement,
                   public PointerHandler,
                   public DragHandler,
                   public WheelHandler {
 public:
  RectTransform* Content() const { return content; }
  RectTransform& Viewport() const { return viewport ? *viewport : GetRect(); }

  // 0 shows the content's left or bottom end, 1 its right or top end. Setting one first lays the
  // content out, and stops any movement.
  float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

  void StopMovement() { velocity = Vec2(0); }

  bool CatchesTouches() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void Describe(Fields& fields) override;

 protected:
  void OnLateFrame() override;

 private:
  // How far the content's anchored position may go along one axis.
  struct Range {
    float min = 0;
    float max = 0;

    float Clamp(float position) const { return std::clamp(position, min, max); }
  };
  struct Drag {
    int finger = 0;
    Vec2 fingerStart{0};
    Vec2 contentStart{0};
    Vec2 contentLastFrame{0};
  };

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Range RangeOf(int axis) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float position);
  void MoveContent(int axis, float position);
  void Coast(int axis, float seconds);
  void PlaceThumb();

  Handle<RectTransform> content;  // A child of the viewport.
  Handle<RectTransform> viewport;
  Handle<RectTransform> thumb;  // Spans the share of its parent that is in view.
  bool horizontal = false;
  bool vertical = true;

  Vec2 velocity{0};
  std::optional<Drag> drag;
};

}  // namespace kv
