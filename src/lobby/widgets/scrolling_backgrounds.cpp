/*
 * Moves backgrounds in two ways. UIScrollBG fixes its two end positions on the first frame and
 * then places itself between them by the scroll position, while InfinityScrollImage jumps by a
 * picture's height when one of its vertical offsets crosses zero.
 */
#include "lobby/widgets/scrolling_backgrounds.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/scroll_rect.h"

namespace kv {
namespace {

constexpr float kBackgroundWidth = 5200;

}  // namespace

KV_COMPONENT(UIScrollBG);
KV_COMPONENT(InfinityScrollImage);

void UIScrollBG::Describe(Fields& fields) {
  fields.Value("ratio", ratio);
  fields.Value("rePos", rePos);
  fields.Reference("scrollRect", scrollRect);
}

void UIScrollBG::OnFirstFrame() {
  if (!scrollRect) scrollRect = Object().FindComponent<ScrollRect>("../..");
  if (!scrollRect) return;
  const float moveDelta = scrollRect->GetRect().Width() - kBackgroundWidth;
  origPos = GetRect().AnchoredPosition();
  // With a view 1200 wide the whole way is -4000. At a ratio of 0.25, rePos starts the picture
  // 3000 further left, and a full scroll moves it the last 1000.
  if (rePos) origPos.x += moveDelta * (1 - ratio);
  targetPos = origPos + Vec2(moveDelta, 0);
}

void UIScrollBG::OnFrame() {
  if (!scrollRect) return;
  GetRect().SetAnchoredPosition(
      Lerp(origPos, targetPos, scrollRect->HorizontalNormalizedPosition() * ratio));
}

void InfinityScrollImage::Describe(Fields& fields) { fields.Reference("imageArray", imageArray); }

void InfinityScrollImage::OnLateFrame() {
  RectTransform& rect = GetRect();
  const Vec2 step(0, imageArray[isUpSide]->Height());
  if (rect.OffsetMin().y > 0) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() - step);
    isUpSide = true;
  } else if (rect.OffsetMax().y < 0) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + step);
    isUpSide = false;
  }
}

}  // namespace kv
