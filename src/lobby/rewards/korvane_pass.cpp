/*
 * Runs the season's pass screen. Opening it goes through the base track, which lays out the row
 * and calls back into UpdateWithFilter to fill the steps, the ticket and the time left. A tap on a
 * step returns here with its track and index, and becomes a claim that keeps the screen blocked
 * until the reply.
 */
#include "lobby/rewards/korvane_pass.h"

#include "app/web_server.h"
#include "battle/presentation/widgets/localize.h"
#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "foundation/data/global.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "lobby/rewards/korvane_pass_item.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

// In the largest unit of which a whole one is left.
std::string TimeLeftText(TimeSpan left) {
  // The total picks the unit and only that unit is shown, so 1 day and 5 hours gives "~ 1Day".
  if (left.TotalDays() >= 1) return Format("~ {0}Day", left.Days());
  if (left.TotalHours() >= 1) return Format("~ {0}Hour", left.Hours());
  if (left.TotalMinutes() >= 1) return Format("~ {0}Min", left.Minutes());
  return Format("~ {0}Sec", static_cast<int64_t>(left.TotalSeconds()));
}

}  // namespace

KV_COMPONENT(KorvanePass);

void KorvanePass::Describe(Fields& fields) {
  RewardTrack::Describe(fields);
  fields.Reference("passTicket", passTicket);
  fields.Reference("endTime", endTime);
  fields.Reference("season", season);
  fields.Handler("OnClickBuy", &KorvanePass::OnClickBuy);
}

void KorvanePass::Open(const UIParameters& uiParameter) {
  RewardTrack::Open(uiParameter);
  season->SetParam({Info::Game::Singleton().season});
  season->Change();
}

void KorvanePass::UpdateWithFilter() {
  for (int i = 0; i < std::ssize(Data::Global::Singleton().battlePassList); ++i) {
    StepAt<KorvanePassItem>(i).Initialize(
        i, [this](bool isFree, const KorvanePassItem& item) { OnClickPass(isFree, item); });
  }
  const Info::My& my = Info::My::Singleton();
  // A pass holder is taken to the track that lags behind: with battlePass 3 and freePass 7, the
  // row scrolls to step 3.
  ScrollToStep(my.IsBattlePass() ? std::min(my.battlePass, my.freePass) : my.freePass);
  passTicket->SetActive(!my.IsBattlePass());
  endTime->SetText(TimeLeftText(Info::Game::Singleton().battlePassTime - DateTime::Now()));
}

void KorvanePass::OnClickPass(bool isFree, const KorvanePassItem& item) {
  // While a claim waits for its reply, further taps are dropped here.
  if (IsBlock()) return;
  if (isFree) {
    WebServer::Singleton().FreePass(item.Index(), BeginClaim());
  } else {
    WebServer::Singleton().BattlePass(item.Index(), BeginClaim());
  }
}

void KorvanePass::OnClickBuy() {
  if (AcceptTap()) UIManager::Open(ScreenType::Shop);
}

}  // namespace kv
