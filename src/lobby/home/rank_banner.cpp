/*
 * Fills three lines from the ranking stored under key 0 and flips them one after another. Each
 * frame first takes up a new list, then advances the timer that walks through the slots.
 */
#include "lobby/home/rank_banner.h"

#include <utility>

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/model/game.h"
#include "lobby/home/lobby.h"

namespace kv {

KV_COMPONENT(RankBanner);

void RankBanner::Describe(Fields& fields) {
  fields.Reference("userNames", userNames);
  fields.Reference("trophys", trophys);
  fields.Reference("heroPanel", heroPanel);
  fields.Reference("panel", panel);
  fields.Value("frame", frame);
  fields.Value("tick", tick);
  fields.Handler("OnClick", &RankBanner::OnClick);
}

void RankBanner::OnFrame() {
  // Reading the flag also clears it, so a new list is taken up once. While the panel is hidden,
  // Fill is tried on each frame until a list exists.
  const bool isNewList = std::exchange(Info::Game::Singleton().rankUpdate, false);
  if (isNewList || !panel->IsActiveSelf()) Fill();

  timer += Time::Delta();
  if (timer < tick) return;
  timer = 0;
  if (slot < kLineCount) ShowTrophies(slot, !heroPanel[slot]->IsActiveSelf());
  // With the default values, slots 0 to 10 make 11 steps of 0.3 seconds, about 3.3 in all. Slots 3
  // to 10 flip nothing and act as a pause.
  slot = static_cast<float>(slot) < frame ? slot + 1 : 0;
}

void RankBanner::Fill() {
  const auto& lists = Info::Game::Singleton().rankDic;
  const auto overall = lists.find(0);
  if (overall == lists.end()) return;

  const auto& top = overall->second.top;
  for (size_t line = 0; line < kLineCount; ++line) {
    if (line < top.size()) {
      userNames[line]->SetText(top[line]->name);
      trophys[line]->SetText(ToText(top[line]->trophy));
    }
    ShowTrophies(line, false);
  }
  panel->SetActive(true);
}

void RankBanner::ShowTrophies(size_t line, bool show) {
  heroPanel[line]->SetActive(show);
  userNames[line]->SetActive(!show);
}

void RankBanner::OnClick() {
  if (panel->IsActiveSelf()) Lobby::OpenOnTap(ScreenType::Ranking);
}

}  // namespace kv
