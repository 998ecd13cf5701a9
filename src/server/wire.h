// The records of replies, as docs/protocol.md lists them. The client replaces a record with what it
// is sent and merges nothing, so each is always written whole.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json_fwd.h"
#include "server/account.h"
#include "server/store.h"

namespace kv::Server::Wire {

Json UserRecord(const Account& account);
Json HeroRecord(const Hero& hero);
Json PostRecord(const Post& post);
// Only the reader's own entry carries a usn, since a usn alone obtains a login key.
Json RankRecord(const Standing& standing, const Account& reader);
// Adds "quest1" to "quest3".
void AddQuests(Json& record, const Account& account);

// "2027-01-31T09:30:00.000Z"
std::string TimeText(int64_t time);

}  // namespace kv::Server::Wire
