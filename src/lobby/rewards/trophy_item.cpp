/*
 * Fills one step of the trophy road and answers its tap. Initialize draws the tier, the reward and
 * the bar from the table row, then ShowState works out the state that drives the marks and is kept
 * for OnClick. The steps share one static flag, which step 0 sets and the first untaken box uses
 * up, so a fill must run from step 0 upwards.
 */
#include "lobby/rewards/trophy_item.h"

#include "battle/presentation/sound_container.h"
#include "battle/presentation/widgets/tweens.h"
#include "engine/core/fields.h"
#include "engine/ui/ui.h"
#include "foundation/data/global.h"
#include "foundation/data/tiers.h"
#include "foundation/model/my.h"
#include "foundation/text/localization.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/rewards/goods_display.h"
#include "lobby/rewards/hero_stand.h"
#include "lobby/rewards/reward_track.h"

namespace kv {
namespace {

using State = TrophyItem::State;

constexpr Color kTierCountColor{0, 1, 0.8980392f, 1};

// With trophyRoad at 5 and enough trophies, step 5 is Taken, 6 is Claimable and 7 is NotNext.
// Trophies are tested first, so a step whose threshold is above the player's total is
// TooFewTrophies even if it lies within trophyRoad.
State StateOf(int step, int trophiesNeeded) {
  const Info::My& my = Info::My::Singleton();
  if (my.trophy < trophiesNeeded) return State::TooFewTrophies;
  if (step <= my.trophyRoad) return State::Taken;
  return step == my.trophyRoad + 1 ? State::Claimable : State::NotNext;
}

}  // namespace

KV_COMPONENT(TrophyItem);

bool TrophyItem::isFirstBox = false;

void TrophyItem::Describe(Fields& fields) {
  fields.Reference("trophyBar", trophyBar);
  fields.Reference("tierList", tierList);
  fields.Reference("tier", tier);
  fields.Reference("count", count);
  fields.Reference("card", card);
  fields.Reference("rewardList", rewardList);
  fields.Reference("boxList", boxList);
  fields.Reference("label", label);
  fields.Reference("ani", ani);
  fields.Reference("check", check);
  fields.Reference("highlight", highlight);
  fields.Reference("pop", pop);
  fields.Handler("OnClick", &TrophyItem::OnClick);
}

void TrophyItem::Initialize(int step, Callback callBack) {
  index = step;
  clickCallBack = std::move(callBack);
  // Starts a new fill, so that the call-out can be placed afresh.
  if (index == 0) isFirstBox = true;
  const std::vector<Data::TrophyRow>& rows = Data::Global::Singleton().trophyList;
  const Data::TrophyRow& row = rows[index];

  ShowTier(row.tier);
  count->SetText(ToText(row.count));
  card->SetActive(index > 0);
  if (index > 0) ShowReward(row);
  ShowStepProgress(*trophyBar, Info::My::Singleton().trophy, row.count,
                   index + 1 < std::ssize(rows) ? rows[index + 1].count : 0);
  ShowState(row);
}

// The table counts tiers from 1, and has 0 where none begins.
void TrophyItem::ShowTier(int rowTier) {
  const bool beginsTier = rowTier > 0;
  // Tier 1 in the table is looked up as 0. Where no tier begins, -1 matches no entry of the list.
  ShowOnly(tierList, beginsTier ? Data::LeagueOf(rowTier - 1) : -1);
  tier->SetText(beginsTier ? Data::NumeralOf(rowTier - 1) : "");
  if (!beginsTier) return;
  // This look is not undone for other rows. That holds because TrophyRoad gives a step the same
  // row index at each fill.
  count->SetColor(kTierCountColor);
  count->GetComponent<Outline>()->SetEnabled(true);
  count->GetComponent<Shadow>()->SetEnabled(true);
}

void TrophyItem::ShowReward(const Data::TrophyRow& row) {
  ShowOnly(rewardList, row.type);
  switch (row.type) {
    case Data::TrophyRow::kCoin: label->SetText(AmountText(row.coin)); break;
    case Data::TrophyRow::kBox:
      ShowOnly(boxList, row.box);
      label->SetText(Localization::GetNumbered("Box", row.box));
      break;
    case Data::TrophyRow::kHero:
      rewardList[row.type]->GetComponent<HeroStand>()->Show(row.hero);
      label->SetText(Localization::GetNumbered("Unit", row.hero));
      break;
    default: break;
  }
}

void TrophyItem::ShowState(const Data::TrophyRow& row) {
  isReward = StateOf(index, row.count);
  // Step 0 can come out as Taken, but it has no reward to check off.
  check->SetActive(isReward == State::Taken && index > 0);
  highlight->SetActive(isReward == State::Claimable);
  ani->SetPlay(isReward == State::Claimable);

  const bool isWaitingBox = row.type == Data::TrophyRow::kBox && isReward != State::Taken;
  // The order of the operands matters: the flag is cleared only when this step is a waiting box,
  // so steps before it do not use up the call-out.
  pop->SetActive(isWaitingBox && std::exchange(isFirstBox, false));
}

void TrophyItem::OnClick() {
  if (isReward == State::Taken) return;
  // A claimable step leaves the tap to the callback; the sound and message below are for refusals.
  if (isReward == State::Claimable) return clickCallBack(*this);
  PlayButtonSound();
  COMessageBox::Tell(isReward == State::NotNext ? "msgPrevious" : "msgTrophy");
}

}  // namespace kv
