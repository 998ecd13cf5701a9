#include "engine/ui/controls/scroll_rect.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace kv {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 10;       // In canvas units a second.
constexpr float kSpringRate = 14;         // How fast an overshoot dies away, per second.
constexpr float kOvershootBraking = 30;   // The same for the speed that caused it.
constexpr float kSpeedTrackingRate = 20;  // How fast the measured speed follows the finger's.
constexpr float kStretchiness = 0.55f;
constexpr float kViewsPerNotch = 0.2f;

// Past an end the content follows the finger ever less, and never by a whole view.
float Stretched(float overshoot, float viewLength) {
  if (viewLength <= 0) return 0;
  return std::copysign(
      viewLength * (1 - 1 / (std::abs(overshoot) * kStretchiness / viewLength + 1)), overshoot);
}

}  // namespace

KV_COMPONENT(ScrollRect);

void ScrollRect::OnPointerDown(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnDragBegin(const PointerEvent& event) {
  const std::optional<Vec2> point = Viewport().ScreenToLocal(event.pressPosition);
  if (drag || !content || !point) return;
  drag = Drag{event.finger, *point, content->AnchoredPosition(), content->AnchoredPosition()};
  StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position);
  if (!drag || drag->finger != event.finger || !content || !point) return;
  const Vec2 wanted = drag->contentStart + *point - drag->fingerStart;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float allowed = RangeOf(axis).Clamp(wanted[axis]);
    MoveContent(axis, allowed + Stretched(wanted[axis] - allowed, Viewport().Size()[axis]));
  }
}

void ScrollRect::OnDragEnd(const PointerEvent& event) {
  if (drag && drag->finger == event.finger) drag.reset();
}

void ScrollRect::OnWheel(float notches) {
  if (!content || drag) return;
  const int axis = vertical ? 1 : 0;
  const float travel = (vertical ? -notches : notches) * kViewsPerNotch * Viewport().Size()[axis];
  StopMovement();
  MoveContent(axis, RangeOf(axis).Clamp(content->AnchoredPosition()[axis] + travel));
}

void ScrollRect::Describe(Fields& fields) {
  fields.Reference("content", content);
  fields.Reference("viewport", viewport);
  fields.Reference("thumb", thumb);
  fields.Value("horizontal", horizontal);
  fields.Value("vertical", vertical);
}

void ScrollRect::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (drag) {
    const Vec2 position = content->AnchoredPosition();
    const Vec2 moved = position - std::exchange(drag->contentLastFrame, position);
    velocity = Lerp(velocity, moved / seconds, seconds * kSpeedTrackingRate);
  } else {
    for (int axis = 0; axis < 2; ++axis) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  }
  PlaceThumb();
}

// Content that is shorter than the view rests where its pivot says: a top pivot at the top.
ScrollRect::Range ScrollRect::RangeOf(int axis) const {
  const Rect view = Viewport().LocalRect();
  const Transform& transform = content->GetTransform();
  const float length = content->Size()[axis] * transform.LocalScale()[axis];
  const float spanned = std::max(length, view.Size()[axis]);
  const float anchor = transform.LocalPosition()[axis] - content->AnchoredPosition()[axis];
  const float max = view.Min()[axis] + spanned * content->Pivot()[axis] - anchor;
  return {max - (spanned - view.Size()[axis]), max};
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content) return 0;
  const Range range = RangeOf(axis);
  if (range.max <= range.min) return axis == 0 ? 0 : 1;
  return (range.max - content->AnchoredPosition()[axis]) / (range.max - range.min);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
  if (!content) return;
  LayoutController::Rebuild(content->Object());
  const Range range = RangeOf(axis);
  velocity[axis] = 0;
  MoveContent(axis, Lerp(range.max, range.min, std::isnan(position) ? 0 : position));
}

void ScrollRect::MoveContent(int axis, float position) {
  Vec2 moved = content->AnchoredPosition();
  moved[axis] = position;
  content->SetAnchoredPosition(moved);
}

void ScrollRect::Coast(int axis, float seconds) {
  float& speed = velocity[axis];
  const float position = content->AnchoredPosition()[axis] + speed * seconds;
  const float allowed = RangeOf(axis).Clamp(position);
  const float overshoot = (position - allowed) * std::exp(-kSpringRate * seconds);
  speed *= position == allowed ? std::pow(kSpeedLeftAfterASecond, seconds)
                               : std::exp(-kOvershootBraking * seconds);
  if (std::abs(speed) < kRestingSpeed) speed = 0;
  MoveContent(axis, std::abs(overshoot) < 0.1f ? allowed : allowed + overshoot);
}

void ScrollRect::PlaceThumb() {
  if (!thumb) return;
  const int axis = vertical ? 1 : 0;
  const Range range = RangeOf(axis);
  thumb->SetActive(range.max - range.min >= 1);
  if (!thumb->Object().IsActiveSelf()) return;

  const float view = Viewport().Size()[axis];
  const float share = view / (view + range.max - range.min);
  Vec2 min(0);
  Vec2 max(1);
  min[axis] = Clamp01(NormalizedPosition(axis)) * (1 - share);
  max[axis] = min[axis] + share;
  thumb->SetAnchors(min, max);
}

}  // namespace kv
