/*
 * Fills the road from the trophy table and the player's progress, and turns a tap on a claimable
 * step into a claim request.
 */
#include "lobby/rewards/trophy_road.h"

#include "app/web_server.h"
#include "engine/core/log.h"
#include "foundation/data/global.h"
#include "foundation/model/my.h"
#include "lobby/rewards/trophy_item.h"

namespace kv {

KV_COMPONENT(TrophyRoad);

void TrophyRoad::UpdateWithFilter() {
  // Runs upwards because StepAt appends missing steps and step 0 resets the call-out.
  for (int i = 0; i < std::ssize(Data::Global::Singleton().trophyList); ++i) {
    StepAt<TrophyItem>(i).Initialize(i, [this](const TrophyItem& item) { OnClickTrophy(item); });
  }
  ScrollToStep(Info::My::Singleton().trophyRoad);
  Log::Info("Update Trophy!!!");
}

void TrophyRoad::OnClickTrophy(const TrophyItem& item) {
  if (AcceptTap()) WebServer::Singleton().TrophyRoad(item.Index(), BeginClaim());
}

}  // namespace kv
