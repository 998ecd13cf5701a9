/*
 * Fills one ranking row from an entry and the code of the list's hero. Initialize stores the entry
 * before calling ShowReward, which reads the place from it. A hero code of 0 selects the overall
 * list, which pays rubies and shows no grade.
 */
#include "lobby/ranking/rank.h"

#include "app/game_manager.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/data/global.h"
#include "foundation/model/my.h"
#include "foundation/model/rank.h"
#include "lobby/rewards/goods_display.h"

namespace kv::UI {

KV_COMPONENT(Rank);

void Rank::Describe(Fields& fields) {
  fields.Reference("order", order);
  fields.Reference("userName", userName);
  fields.Reference("trophy", trophy);
  fields.Reference("ruby", ruby);
  fields.Reference("heroIcon", heroIcon);
  fields.Reference("counts", counts);
  fields.Reference("bg", bg);
}

bool Rank::IsMine(const Info::Rank& entry) {
  // The empty check keeps other players' entries from matching while the player's own `usn` is
  // empty.
  return !entry.usn.empty() && entry.usn == Info::My::Singleton().usn;
}

void Rank::Initialize(int hero, std::shared_ptr<Info::Rank> entry) {
  rank = std::move(entry);
  if (bg) bg->SetActive(IsMine(*rank));
  // Place 1 shows medal 0. A place of 0 gives index -1 and hides them all, as does a place beyond
  // the last medal; the number is left blank only for places below 1.
  ShowOnly(order->Object().Children(), rank->rank - 1);
  order->SetText(rank->rank > 0 ? ToText(rank->rank) : "");
  userName->SetText(rank->name);
  trophy->SetText(ToText(rank->trophy, "N0"));
  ShowReward(hero);
  counts[kGrade]->Object().Parent()->SetActive(hero != 0);
  counts[kGrade]->SetText(Format("×{0}", rank->grade));
  SetActive(true);
}

void Rank::ShowReward(int hero) {
  const auto& rewards = Data::Global::Singleton().rankRewardList;
  // The place itself is the index, so entry 0 is never used: a list of 11 entries rewards places 1
  // to 10.
  const bool isRewarded = rank->rank > 0 && rank->rank < std::ssize(rewards);
  ruby->Parent()->SetActive(isRewarded);
  if (!isRewarded) return;

  const Data::Global::RankReward& reward = rewards[rank->rank];
  ruby->SetActive(hero == 0);
  heroIcon->SetActive(hero != 0);
  if (hero != 0) heroIcon->SetTexture(GameManager::GetHeroStone(hero));
  counts[kReward]->SetText(AmountText(hero == 0 ? reward.ruby : reward.stone));
}

}  // namespace kv::UI
