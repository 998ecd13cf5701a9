/*
 * Reads typed fields out of a request's body and builds the JSON records that go back. The readers
 * answer a missing field and one of the wrong type alike, with nullopt, so callers have one
 * failure to handle. The builders write the plain fields first and then the times, which AddTime
 * omits when zero.
 */
#include "server/wire.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "server/call.h"
#include "server/rules.h"

namespace kv::Server {

// The number is taken as a double, so 3.0 passes as 3 while 3.5 is refused. The range is checked
// before the cast, as casting a double that an int cannot hold is undefined.
std::optional<int> Request::Int(const char* name, int min, int max) const {
  const auto member = body.find(name);
  if (member == body.end() || !member->is_number()) return std::nullopt;
  const auto value = member->get<double>();
  if (value < min || value > max || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::string> Request::Text(const char* name) const {
  const auto member = body.find(name);
  if (member == body.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

std::optional<bool> Request::Bool(const char* name) const {
  const auto member = body.find(name);
  if (member == body.end() || !member->is_boolean()) return std::nullopt;
  return member->get<bool>();
}

namespace Wire {
namespace {

// A time that was never set is left out.
void AddTime(Json& record, const char* name, int64_t time) {
  // The double braces make an object: 90 is written as {"_seconds": 90}. Single braces would make
  // an array.
  if (time != 0) record[name] = {{"_seconds", time}};
}

}  // namespace

Json UserRecord(const Account& account) {
  Json user = {{"usn", account.usn},           {"name", account.name},
               {"icon", account.icon},         {"hero", account.hero},
               {"trophy", account.trophy},     {"trophyRoad", account.trophyRoad},
               {"ruby", account.ruby},         {"coin", account.coin},
               {"point", account.point},       {"battlePass", account.battlePass},
               {"freePass", account.freePass}, {"promotion", account.promotion}};
  AddTime(user, "boost", account.boost);
  AddTime(user, "freeTime", account.freeTime);
  AddTime(user, "adTime", account.adTime);
  AddQuests(user, account);
  return user;
}

Json HeroRecord(const Hero& hero) {
  Json record = {
      {"code", hero.code},     {"grade", hero.grade},  {"stone", hero.stone}, {"skin", 0},
      {"trophy", hero.trophy}, {"win", hero.win},      {"lose", hero.lose},   {"kill", hero.kill},
      {"death", hero.death},   {"assist", hero.assist}};
  if (hero.HasId()) record["id"] = hero.Id();
  // A hero not owned carries its trial's end once it has an id, and kNeverTried before that; an
  // owned one has no adTime.
  if (!hero.owned) AddTime(record, "adTime", hero.HasId() ? hero.trialEnd : Rules::kNeverTried);
  return record;
}

Json PostRecord(const Post& post) {
  // The client words every post of ours itself, from its code and title.
  Json record = {{"id", post.id},      {"code", post.code},          {"title", post.title},
                 {"context", ""},      {"state", post.read ? 1 : 0}, {"type", post.type},
                 {"count", post.count}};
  AddTime(record, "time", post.time);
  return record;
}

Json RankRecord(const Standing& standing, const Account& reader) {
  Json record = {{"name", standing.name}, {"trophy", standing.trophy}, {"grade", standing.grade}};
  if (standing.player == reader.player) record["usn"] = reader.usn;
  AddTime(record, "time", standing.time);
  return record;
}

// A quest's name comes from its place in account.quests: the first becomes "quest1", an array of
// id, count and goal in that order.
void AddQuests(Json& record, const Account& account) {
  int slot = 0;
  for (const Quest& quest : account.quests) {
    record["quest" + std::to_string(++slot)] = {quest.id, quest.count, quest.goal};
  }
}

std::string TimeText(int64_t time) { return DateTime::FromUnixSeconds(time).ToUtcText(); }

}  // namespace Wire
}  // namespace kv::Server
