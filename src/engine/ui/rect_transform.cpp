/*
 * Works out a UI rectangle from its parent's and converts points between the screen and the
 * object's own space. Anchors, pivot and size delta are kept here, while the position is the
 * transform's offset, counted from the point that Origin gives. The size is not stored: Size asks
 * the nearest ancestor that has a rectangle, which may ask its own in turn. Setters therefore only
 * record a value and invalidate the transform when it has changed.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/component_shorthand.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas.h"

namespace kv {
namespace {

struct Anchors {
  Vec2 min;
  Vec2 max;
};

// In the order of their names in Describe.
const Anchors kPresets[] = {{{0, 1}, {0, 1}},
                            {{0.5f, 1}, {0.5f, 1}},
                            {{1, 1}, {1, 1}},
                            {{0, 0.5f}, {0, 0.5f}},
                            {{0.5f, 0.5f}, {0.5f, 0.5f}},
                            {{1, 0.5f}, {1, 0.5f}},
                            {{0, 0}, {0, 0}},
                            {{0.5f, 0}, {0.5f, 0}},
                            {{1, 0}, {1, 0}},
                            {{0, 1}, {1, 1}},
                            {{0, 0}, {1, 0}},
                            {{0, 0}, {0, 1}},
                            {{1, 0}, {1, 1}},
                            {{0, 0.5f}, {1, 0.5f}},
                            {{0.5f, 0}, {0.5f, 1}},
                            {{0, 0}, {1, 1}}};
// The index of "Center" in kPresets, used when no anchor is named. It has to follow any change in
// the order of the table.
constexpr int kCenterPreset = 4;

const ComponentShorthand kShorthand("RectTransform", {"anchor", "anchorMin", "anchorMax", "pivot",
                                                      "at", "size", "margin"});

}  // namespace

KV_COMPONENT(RectTransform);

// A fresh component is a square of 100 units at the parent's centre, so both the anchors and the
// delta must be set before it fills the parent.
RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  RectTransform& added = *object.AddComponent<RectTransform>();
  added.SetAnchors(Vec2(0), Vec2(1));
  added.SetSizeDelta(Vec2(0));
  return added;
}

// The size delta and the offset stay as they are, so the rectangle itself changes. With a delta of
// 100 under a parent 800 wide, going from anchors 0.5 and 0.5 to 0 and 1 makes the width 900.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (position == AnchoredPosition()) return;
  GetTransform().SetOffset(Vec3(position, GetTransform().Offset().z));
}

Vec2 RectTransform::Size() const { return AnchorSpan() + sizeDelta; }

// The size goes first, because the position is worked out from the new sizeDelta. With min (10,
// 20), max (110, 60) and a central pivot, the delta is (100, 40) and the position (60, 40).
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const Canvas* canvas = Canvas::RootOf(Object());
  if (!canvas) return std::nullopt;
  return Vec2(GetTransform().InverseTransformPoint(canvas->ScreenToWorld(screenPoint)));
}

std::optional<Vec2> RectTransform::LocalToScreen(Vec2 localPoint) const {
  const Canvas* canvas = Canvas::RootOf(Object());
  if (!canvas) return std::nullopt;
  const Vec3 world = GetTransform().TransformPoint(Vec3(localPoint, 0));
  return Vec2(canvas->WorldToScreenMatrix() * Vec4(world, 1));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const std::optional<Vec2> local = ScreenToLocal(screenPoint);
  if (!local || !LocalRect().Contains(*local)) return false;
  // Every point falls on the pivot of a rectangle that is scaled to nothing.
  const Vec3 scale = GetTransform().WorldScale();
  return scale.x != 0 && scale.y != 0;
}

void RectTransform::Describe(Fields& fields) {
  if (!fields.IsLoading()) return;

  int preset = kCenterPreset;
  fields.Enum(
      "anchor", preset,
      {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
       "BottomRight", "TopEdge", "BottomEdge", "LeftEdge", "RightEdge", "Wide", "Tall", "Fill"});
  anchorMin = kPresets[preset].min;
  anchorMax = kPresets[preset].max;
  // Taken from the preset alone, before anchorMin and anchorMax are read, so explicit anchors do
  // not move it. BottomEdge gives (0.5, 0).
  pivot = (anchorMin + anchorMax) * 0.5f;
  fields.Value("anchorMin", anchorMin);
  fields.Value("anchorMax", anchorMax);
  fields.Value("pivot", pivot);

  Vec2 at = AnchoredPosition();
  Vec4 sides(0);
  fields.Value("at", at);
  fields.Value("size", sizeDelta);
  fields.Value("margin", sides);

  const Insets margin = Insets::From(sides);
  const Vec2 lowMargin(margin.left, margin.bottom);
  // Only a stretched axis uses the margin, and there it replaces the size. With anchors 0 and 1, a
  // central pivot and margins of 10 left and 30 right, the delta is -40 and `at` moves by 10 - 20
  // = -10, which leaves the left edge 10 inside the parent.
  for (int axis = 0; axis < 2; ++axis) {
    if (anchorMin[axis] == anchorMax[axis]) continue;
    sizeDelta[axis] = -margin.Total()[axis];
    at[axis] += lowMargin[axis] + sizeDelta[axis] * pivot[axis];
  }
  SetAnchoredPosition(at);
  // The fields above were written without Change, and SetAnchoredPosition does nothing when the
  // position is the same, so the transform has to be told here.
  GetTransform().Invalidate();
}

Vec3 RectTransform::Origin() const {
  const Rect parent = ParentRect();
  return Vec3(parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot), 0);
}

// An object with no rectangle passes its parent's on.
Rect RectTransform::ParentRect() const {
  for (const GameObject* parent = Object().Parent(); parent; parent = parent->Parent()) {
    if (const auto* rect = parent->GetComponent<RectTransform>()) return rect->LocalRect();
  }
  return {};
}

Vec2 RectTransform::AnchorSpan() const {
  // Equal anchors span nothing, which also spares the walk up through the parents.
  return anchorMin == anchorMax ? Vec2(0) : ParentRect().Size() * (anchorMax - anchorMin);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
  if (std::exchange(field, value) != value) GetTransform().Invalidate();
}

}  // namespace kv
