/*
 * Fills one step of the pass and answers taps on its two rewards. Initialize draws the rewards
 * from the step's table row, then works out a state for each track from the player's points and
 * last claim. That state is kept in isOpen, where it drives the check, highlight and animation,
 * and later decides what a tap does. A claim is not made here: it goes to the callback given to
 * Initialize.
 */
#include "lobby/rewards/korvane_pass_item.h"

#include "app/game_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/presentation/widgets/tweens.h"
#include "engine/core/fields.h"
#include "engine/ui/ui.h"
#include "foundation/data/global.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "foundation/text/localization.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/rewards/goods_display.h"
#include "lobby/rewards/hero_stand.h"
#include "lobby/rewards/reward_track.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

using State = KorvanePassItem::State;

// For a step whose points are already earned. With lastClaimed at 4, step 4 is Taken, step 5 is
// Claimable and step 6 is NotNext. A step with nothing to take never counts as Taken, so it gets
// no check mark.
State ReachedState(int step, int lastClaimed, bool canBeTaken) {
  if (lastClaimed >= step && canBeTaken) return State::Taken;
  return step == lastClaimed + 1 ? State::Claimable : State::NotNext;
}

}  // namespace

KV_COMPONENT(KorvanePassItem);

void KorvanePassItem::Describe(Fields& fields) {
  fields.Reference("passBar", passBar);
  fields.Reference("tier", tier);
  fields.Reference("point", point);
  fields.Reference("battleReward", battleReward);
  fields.Reference("freeReward", freeReward);
  fields.Reference("card", card);
  fields.Reference("label", label);
  fields.Reference("stone", stone);
  fields.Reference("count", count);
  fields.Reference("check", check);
  fields.Reference("highlight", highlight);
  fields.Reference("ani", ani);
  fields.Reference("padlock", padlock);
  fields.Handler("OnClickBattlePass", &KorvanePassItem::OnClickBattlePass);
  fields.Handler("OnClickFreePass", &KorvanePassItem::OnClickFreePass);
}

void KorvanePassItem::Initialize(int step, Callback callBack) {
  // Set before the rest, because SetReward reads it to decide whether the cards show.
  index = step;
  clickCallBack = std::move(callBack);
  const std::vector<Data::BattlePassRow>& rows = Data::Global::Singleton().battlePassList;
  const Data::BattlePassRow& row = rows[index];
  const Info::My& my = Info::My::Singleton();

  tier->SetText(ToText(index));
  point->SetText(ToText(row.point));
  SetReward(kPassSlot, battleReward, row.type, row.value);
  SetReward(kFreeSlot, freeReward, row.freeType, row.freeValue);
  padlock->SetActive(!my.IsBattlePass());
  ShowStepProgress(*passBar, my.point, row.point,
                   index + 1 < std::ssize(rows) ? rows[index + 1].point : 0);

  // Step 0 is only the start of the row: its cards are hidden, its taps are ignored, and its state
  // stays TooFewPoints however many points there are.
  if (index > 0 && my.point >= row.point) {
    // A negative battlePass counts as 0, which makes step 1 the next one on the pass track; -1
    // used as it stands would leave step 1 as NotNext. A pass row of type 0 holds no reward.
    SetState(kPassSlot, ReachedState(index, std::max(my.battlePass, 0), row.type > 0));
    SetState(kFreeSlot, ReachedState(index, my.freePass, true));
  } else {
    SetState(kPassSlot, State::TooFewPoints);
    SetState(kFreeSlot, State::TooFewPoints);
  }
}

void KorvanePassItem::SetReward(Slot slot, const RewardObjects& objects, int type, int value) {
  card[slot]->SetActive(index > 0);
  ShowOnly(objects, type);
  const int seasonHero = Info::Game::Singleton().basttlePassHero;
  switch (static_cast<Data::RewardKind>(type)) {
    case Data::RewardKind::Coin:
      label[slot]->SetText(Localization::GetString("Coin"));
      count[slot]->SetText(AmountText(value));
      break;
    case Data::RewardKind::Ruby:
      label[slot]->SetText(Localization::GetString("Ruby"));
      count[slot]->SetText(AmountText(value));
      break;
    case Data::RewardKind::Box:
      // For a box the value picks which child picture is shown; it is not an amount, so the count
      // is left alone.
      ShowOnly(objects[type]->Children(), value);
      label[slot]->SetText(Localization::GetNumbered("Box", value));
      break;
    case Data::RewardKind::Stone:
      stone[slot]->SetTexture(GameManager::GetHeroStone(seasonHero));
      label[slot]->SetText(Localization::GetString("Stone"));
      count[slot]->SetText(AmountText(value));
      break;
    case Data::RewardKind::Hero:
      // The hero comes from the season, not from the row, so the value is not used here. Stones
      // likewise take the season hero's picture, but do use the value as their amount.
      objects[type]->GetComponent<HeroStand>()->Show(seasonHero);
      label[slot]->SetText(Localization::GetNumbered("Unit", seasonHero));
      break;
    default: break;
  }
}

void KorvanePassItem::SetState(Slot slot, State state) {
  isOpen[slot] = state;
  check[slot]->SetActive(state == State::Taken);
  highlight[slot]->SetActive(state == State::Claimable);
  ani[slot]->SetPlay(state == State::Claimable);
}

void KorvanePassItem::OnClickBattlePass() {
  if (index == 0) return;
  PlayButtonSound();
  // Without the pass, the state is not looked at: a tap on any step after the first asks about the
  // pass, even where points are lacking.
  if (Info::My::Singleton().IsBattlePass()) {
    Answer(kPassSlot);
  } else {
    COMessageBox::Ask("msgBattlePass", [] { UIManager::Open(ScreenType::Shop); });
  }
}

void KorvanePassItem::OnClickFreePass() {
  if (index == 0) return;
  PlayButtonSound();
  Answer(kFreeSlot);
}

void KorvanePassItem::Answer(Slot slot) {
  switch (isOpen[slot]) {
    case State::TooFewPoints: COMessageBox::Tell("msgBattlePoint"); break;
    // The slot becomes the callback's isFree flag, which decides the track that is claimed.
    case State::Claimable: clickCallBack(slot == kFreeSlot, *this); break;
    case State::NotNext: COMessageBox::Tell("msgPrevious"); break;
    case State::Taken: break;
  }
}

}  // namespace kv
