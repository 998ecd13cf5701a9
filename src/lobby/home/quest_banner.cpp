/*
 * Draws the quests held in Info::My and asks the server for the reward of a complete one. One
 * index ties a quest to its widgets and to the request. A claim holds isBlock from the request to
 * the reply, and a successful reply redraws both the quests and the lobby's battle pass.
 */
#include "lobby/home/quest_banner.h"

#include "app/web_server.h"
#include "engine/core/fields.h"
#include "engine/ui/ui.h"
#include "foundation/text/localization.h"
#include "lobby/home/lobby.h"

namespace kv {
namespace {

constexpr float kBarWidth = 490;

// A slot that the server has left empty has a goal of 0.
bool IsDealt(const Info::Quest& quest) { return quest.max > 0; }

}  // namespace

KV_COMPONENT(QuestBanner);

void QuestBanner::Describe(Fields& fields) {
  fields.Reference("slot", slot);
  fields.Reference("icon", icon);
  fields.Reference("subject", subject);
  fields.Reference("bar", bar);
  fields.Reference("progress", progress);
  fields.Reference("complete", complete);
  fields.Handler("OnClick", &QuestBanner::OnClick);
}

void QuestBanner::UpdateQuest() {
  for (size_t i = 0; i < slot.size(); ++i) {
    const Info::Quest& quest = Info::My::Singleton().quest[i];
    slot[i]->SetActive(IsDealt(quest));
    if (!IsDealt(quest)) continue;

    icon[i]->SetTexture(quest.Icon());
    subject[i]->SetText(quest.Subject());
    // Progress scales the full width, so 0.5 gives a bar of 245.
    bar[i]->SetWidth(quest.Progress() * kBarWidth);
    progress[i]->SetText(quest.IsComplete() ? Localization::GetString("QuestComplete")
                                            : Format("{0}/{1}", quest.count, quest.max));
    complete[i]->SetActive(quest.IsComplete());
  }
}

void QuestBanner::OnClick(int index) {
  // The cast turns a negative index into a huge one, so one comparison rejects both ends.
  // AcceptTap comes last because it plays the click sound.
  if (isBlock || static_cast<size_t>(index) >= slot.size() || !Lobby::AcceptTap()) return;
  const Info::Quest& quest = Info::My::Singleton().quest[index];
  if (!IsDealt(quest) || !quest.IsComplete()) return;

  isBlock = true;
  WebServer::Singleton().QuestReward(index,
                                     {this, [this](int code, const Json&) { OnClaimed(code); }});
}

void QuestBanner::OnClaimed(int code) {
  // Released before the result is checked, so that a failed claim can be tried again.
  isBlock = false;
  if (code != WebServer::Result::Ok) return;
  UpdateQuest();
  if (Lobby* lobby = Lobby::Singleton()) lobby->UpdateBattlePass();
}

}  // namespace kv
