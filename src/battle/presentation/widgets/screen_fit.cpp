/*
 * Adapts layouts to the screen's aspect ratio and its safe area. DynamicUIResolution picks the
 * axis that the canvas scaler matches, and AutoWide shrinks its object once. SafeArea has no
 * trigger of its own: a SafeAreaController above it, or a direct call, must update it.
 */
#include "battle/presentation/widgets/screen_fit.h"

#include "engine/core/fields.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace kv {
namespace {

// Either side of 16:9.
constexpr float kMatchHeightAbove = 1.77f;
// 16:9 is about 1.778, between the two limits, so such a screen matches height but is not shrunk.
constexpr float kShrinkFrom = 1.78f;
constexpr float kWideScale = 0.7f;

}  // namespace

KV_COMPONENT(DynamicUIResolution);
KV_COMPONENT(SafeArea);
KV_COMPONENT(SafeAreaController);
KV_COMPONENT(AutoWide);
KV_COMPONENT(EmptyGraphic);

void DynamicUIResolution::Describe(Fields& fields) { fields.Value("force", force); }

// A phone may still be turning its screen during the first frame.
Routine DynamicUIResolution::MatchTwice() {
  Match();
  co_await EndOfFrame();
  Match();
}

void DynamicUIResolution::Match() {
  CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (scaler && !force) scaler->SetMatch(Screen::Aspect() > kMatchHeightAbove ? 1 : 0);
}

void SafeArea::UpdateSafeArea() {
  const Rect safe = Screen::SafeArea();
  const float width = Screen::Size().x;
  // Anchors are fractions of the width: a safe span of 120 to 2280 on 2400 pixels gives 0.05 to
  // 0.95. The full height is kept.
  GetRect().SetAnchors({safe.Min().x / width, 0}, {safe.Max().x / width, 1});
}

void SafeAreaController::Describe(Fields& fields) {
  fields.Value("updateTimming", updateTimming);
  fields.Handler("UpdateSafeArea", &SafeAreaController::UpdateSafeArea);
}

void SafeAreaController::UpdateSafeArea() {
  // Inactive areas are included, so a hidden panel already fits when it is shown.
  for (SafeArea* area : Object().GetComponentsInChildren<SafeArea>(Include::Inactive)) {
    area->UpdateSafeArea();
  }
}

void SafeAreaController::UpdateAt(AreaUpdateTiming moment) {
  if (HaveMask(moment)) UpdateSafeArea();
}

void AutoWide::OnFirstFrame() {
  if (Screen::Aspect() >= kShrinkFrom) GetTransform().SetLocalScale({kWideScale, kWideScale, 1});
}

}  // namespace kv
