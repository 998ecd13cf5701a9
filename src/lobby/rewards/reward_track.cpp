/*
 * Lays out a row of steps, scrolls it and carries a claim from block to reply. Open sets the side
 * padding and then calls Active, which has the derived screen fill its steps.
 */
#include "lobby/rewards/reward_track.h"

#include "app/web_server.h"
#include "engine/core/fields.h"
#include "engine/ui/ui.h"
#include "lobby/stack/ui_manager.h"

namespace kv {

void RewardTrack::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Resource("stepTemplate", stepTemplate);
  fields.Reference("scroll", scroll);
  fields.Reference("content", content);
}

void RewardTrack::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  // A view 1920 wide with a lead of 600 gets 960 - 600 = 360 on either side.
  const auto padding = static_cast<float>(static_cast<int>(scroll->GetRect().Width()) / 2 - lead);
  content->GetComponent<GridLayoutGroup>()->SetPadding({.left = padding, .right = padding});
  Active(uiParameter);
}

void RewardTrack::Active(const UIParameters&) {
  ShowTopBar();
  UpdateWithFilter();
}

void RewardTrack::ScrollToStep(int lastClaimed) {
  // Needs the steps in place. With 12 steps the divisor is 10, so a last claim of 5 scrolls
  // halfway, and 10 already reaches the end, where step 11 is next. The floor of 1 avoids dividing
  // by zero.
  const int lastButOne = std::max(content->ChildCount() - 2, 1);
  scroll->SetHorizontalNormalizedPosition(
      Clamp01(static_cast<float>(lastClaimed) / static_cast<float>(lastButOne)));
}

ReplyCallback RewardTrack::BeginClaim() {
  SetBlock(true);
  return {this, [this](int code, const Json&) { Result(code); }};
}

void RewardTrack::Result(int code) {
  // Lifted for failures too, or the screen would stay blocked.
  SetBlock(false);
  if (code == WebServer::Result::Ok) UIManager::Open(ScreenType::RewardBox);
}

void ShowStepProgress(Image& bar, int earned, int threshold, int next) {
  bar.Object().Parent()->SetActive(next != 0);
  if (earned < threshold) {
    bar.SetFillAmount(0);
  } else if (earned < next) {
    // With 150 earned between 100 and 200, the bar is half full. The tests above keep the divisor
    // positive.
    bar.SetFillAmount(static_cast<float>(earned - threshold) /
                      static_cast<float>(next - threshold));
  } else {
    bar.SetFillAmount(1);
  }
}

}  // namespace kv
