// One function for each operation of the protocol. Each tests for a malformed request first, then
// for what is not available, then for what cannot be paid.
#pragma once

#include "server/call.h"

namespace kv::Server::Operations {

// account_operations.cpp
Outcome Version(Call& call);
Outcome LogError(Call& call);
Outcome SetTableRow(Call& call);
Outcome UserLogin(Call& call);
Outcome UserLoginGC(Call& call);
Outcome UserInfo(Call& call);
Outcome UserName(Call& call);
Outcome UserIcon(Call& call);

// battle_operations.cpp
Outcome HeroSelect(Call& call);
Outcome HeroUpgrade(Call& call);
Outcome AdHero(Call& call);
Outcome BoostCharge(Call& call);
Outcome GameStart(Call& call);
Outcome GameFinish(Call& call);
Outcome RankList(Call& call);

// reward_operations.cpp
Outcome AdShow(Call& call);
Outcome ShopBuy(Call& call);
Outcome TrophyRoad(Call& call);
Outcome FreePass(Call& call);
Outcome BattlePass(Call& call);
Outcome QuestReward(Call& call);
Outcome PostList(Call& call);
Outcome PostOpen(Call& call);
Outcome PostRemove(Call& call);

}  // namespace kv::Server::Operations
