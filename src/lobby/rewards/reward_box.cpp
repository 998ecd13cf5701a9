/*
 * Shows the pending rewards in a row of ready-made slots. Open hides the touch object, fills the
 * slots and starts a routine that brings the touch object back after a short wait. Closing the box
 * is what collects the rewards, so the list in Info::Game must stay filled while the box is up.
 */
#include "lobby/rewards/reward_box.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/ui.h"
#include "foundation/model/game.h"
#include "lobby/rewards/goods_display.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

// Long enough that the second half of a double tap cannot dismiss the box unseen.
constexpr float kSecondsBeforeTouch = 1;
// A longer row is shrunk to the width of this many.
constexpr float kSlotsAtFullSize = 4;

// The height moves the icon up from its anchor, and the scale multiplies the size given to Place:
// a stone is drawn at 0.7 of heroSize, a hero at 0.8.
struct IconPose {
  float height;
  float scale;
};
constexpr IconPose kMoneyPose{16, 1.2f};
constexpr IconPose kStonePose{16, 0.7f};
constexpr IconPose kHeroPose{0, 0.8f};

void Place(RawImage& icon, IconPose pose, Vec2 size) {
  icon.GetRect().SetSize(size);
  icon.GetRect().SetAnchoredPosition({0, pose.height});
  icon.GetTransform().SetLocalScale(Vec3(pose.scale));
}

}  // namespace

namespace UI {

KV_COMPONENT(Reward);

void Reward::Describe(Fields& fields) {
  fields.Reference("slot", slot);
  fields.Reference("icon", icon);
  fields.Reference("label", label);
  fields.Reference("caption", caption);
  fields.Value("moneySize", moneySize);
  fields.Value("heroSize", heroSize);
}

void Reward::Initialize(const Info::Reward& info) {
  slot->SetTexture(info.Slot());
  icon->SetTexture(info.Icon());
  switch (info.type) {
    case Info::Reward::Type::Coin:
    case Info::Reward::Type::Ruby: Place(*icon, kMoneyPose, moneySize); break;
    case Info::Reward::Type::Stone: Place(*icon, kStonePose, heroSize); break;
    case Info::Reward::Type::Hero: Place(*icon, kHeroPose, heroSize); break;
    default: break;
  }
  label->SetText(CountText(info.count));
  caption->SetText(info.Name());
  // This also turns a slot back on when an earlier, shorter list had hidden it.
  SetActive(icon->GetTexture() != nullptr);
}

}  // namespace UI

KV_COMPONENT(RewardBox);

void RewardBox::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("content", content);
  fields.Reference("touch", touch);
  fields.Handler("OnClick", &RewardBox::OnClick);
}

void RewardBox::OpenIfPending() {
  if (!Info::Game::Singleton().rewardList.empty()) UIManager::Open(kType);
}

void RewardBox::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  ShowTopBar(COTopUI::TButton::None);
  // Needed at each opening, since InviteTouch leaves the object active.
  touch->SetActive(false);
  FillSlots();
  StartRoutine(InviteTouch());
}

void RewardBox::FillSlots() {
  const std::vector<Info::Reward>& rewards = Info::Game::Singleton().rewardList;
  for (int i = 0; i < content->ChildCount(); ++i) {
    if (i < std::ssize(rewards)) {
      content->Child(i)->GetComponent<UI::Reward>()->Initialize(rewards[i]);
    } else {
      content->Child(i)->SetActive(false);
    }
  }
  // Counted after the loop, because Initialize may hide a slot whose reward has no picture. Six
  // visible slots give a scale of 4 / 6, about 0.67; four or fewer give 1, and an empty row does
  // not divide by zero.
  const auto shown = std::ranges::count_if(content->Children(), &GameObject::IsActiveSelf);
  const float scale = kSlotsAtFullSize / std::max(static_cast<float>(shown), kSlotsAtFullSize);
  content->GetTransform().SetLocalScale(Vec3(scale));
}

Routine RewardBox::InviteTouch() {
  co_await WaitSeconds(kSecondsBeforeTouch);
  touch->SetActive(true);
}

void RewardBox::OnClick() {
  if (AcceptTap()) OnClickClose();
}

void RewardBox::Close() {
  UIBase::Close();
  // Done here and not in OnClick, so that the rewards are collected whichever way the box is
  // closed.
  Info::Game::Singleton().GetReward();
}

}  // namespace kv
