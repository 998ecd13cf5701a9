// Seasons, which follow one another from the moment the store was made.
#pragma once

#include "server/call.h"

namespace kv::Server::Season {

// The number, from 1, of the season that runs at the time of the call.
int Current(const Call& call);
// The first second that no longer belongs to `season`.
int64_t End(const Call& call, int season);
int HeroOf(int season);

// If the account's season is over: posts its ranking rewards and starts its pass afresh, once,
// however many seasons have gone by.
void CatchUp(Call& call);

}  // namespace kv::Server::Season
