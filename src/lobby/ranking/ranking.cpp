/*
 * Shows the list of the chosen tab from Info::Game and keeps the rows in step with it. OnClickTab
 * blocks the screen and requests the list; Refresh, run at once or from the reply, lifts the block
 * and fills the rows. UpdateRank also notes the entries and time it used, which OnFrame compares
 * with the current list to catch later changes.
 */
#include "lobby/ranking/ranking.h"

#include "engine/core/fields.h"
#include "engine/core/template.h"
#include "engine/ui/controls/scroll_rect.h"
#include "foundation/model/game.h"

namespace kv {

KV_COMPONENT(Ranking);

void Ranking::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Resource("row", row);
  fields.Reference("content", content);
  fields.Reference("my", my);
  fields.Reference("tab", tab);
  fields.Handler("OnClickTab", &Ranking::OnClickTab);
}

void Ranking::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  ShowTopBar();
  // OnClickTab ignores the current tab, so it can only be used to come back from another one. When
  // tab 0 is already current, the rows are filled directly.
  if (currentTab > 0) return OnClickTab(0);
  UpdateRank();
  ScrollToTop();
}

// The lobby polls the overall list meanwhile, and its reply can take the place of a tab's. So the
// rows follow the list itself, rather than rely on the callback.
void Ranking::OnFrame() {
  // During a tab change, the rows wait for Refresh.
  if (IsBlock()) return;
  const Info::Game::RankList& list = Info::Game::Singleton().rankDic[currentTab];
  // The time catches an update that leaves the entries equal, as when both lists are empty but the
  // player's own entry may have changed.
  if (list.top != shownEntries || list.updateTime != shownUpdateTime) UpdateRank();
}

void Ranking::OnClickTab(int index) {
  if (index == currentTab || !AcceptTap()) return;
  // HighlightTab works on `currentTab`, so the old tab must be dimmed before the index changes.
  HighlightTab(false);
  currentTab = index;
  HighlightTab(true);
  // The block comes before the request because both outcomes lift it through Refresh; set
  // afterwards, it could outlast a reply that came at once.
  SetBlock(true);
  const bool isCached =
      Info::Game::Singleton().CheckRanking(index, {this, [this](int, const Json&) { Refresh(); }});
  if (isCached) Refresh();
}

void Ranking::Refresh() {
  SetBlock(false);
  UpdateRank();
  ScrollToTop();
}

void Ranking::UpdateRank() {
  const Info::Game::RankList& list = Info::Game::Singleton().rankDic[currentTab];
  shownEntries = list.top;
  shownUpdateTime = list.updateTime;

  const auto count = static_cast<int>(list.top.size());
  for (int i = 0; i < count; ++i) {
    const GameObject* line =
        i < content->ChildCount() ? content->Child(i) : Instantiate(*row, content);
    if (!line) return;
    // Places come from the position in the list, so entry 0 is place 1. The player's own entry is
    // a separate record and gets the place copied over; outside the top it keeps the place it had.
    list.top[i]->rank = i + 1;
    if (UI::Rank::IsMine(*list.top[i])) list.my->rank = i + 1;
    line->GetComponent<UI::Rank>()->Initialize(currentTab, list.top[i]);
  }
  // Spare rows are hidden and kept for a longer list, where Initialize shows them again.
  for (int i = count; i < content->ChildCount(); ++i) content->Child(i)->SetActive(false);
  // Comes after the loop, which may just have set the place shown here.
  my->Initialize(currentTab, list.my);
}

void Ranking::HighlightTab(bool isOn) const {
  if (const GameObject* button = tab->Child(currentTab)) button->Child(0)->SetActive(isOn);
}

void Ranking::ScrollToTop() const {
  content->GetComponentInParent<ScrollRect>()->SetVerticalNormalizedPosition(1);
}

}  // namespace kv
