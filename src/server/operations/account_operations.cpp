// Signing in, fetching the player and changing the profile.
#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/tables/text_parsing.h"
#include "server/operations/operations.h"
#include "server/quests.h"
#include "server/rules.h"
#include "server/season.h"
#include "server/wire.h"

namespace kv::Server::Operations {
namespace {

// In bytes; bounds how much of a client's text one log line can hold.
constexpr size_t kMaxLoggedType = 64;

void DeliverWelcomeGifts(Account& account, const Call& call) {
  const int firstHero = Rules::kStartHeroes.front();
  // The stone gift holds two values in its one count, the hero's code and the number of stones,
  // which PostOpen splits again. The number is the one HeroUpgrade charges at grade 1, so the gift
  // covers the stones of that upgrade.
  const std::pair<RewardKind, int> gifts[] = {
      {RewardKind::Ruby, Rules::kWelcomeRubies},
      {RewardKind::Stone, Post::PackStones(firstHero, call.tables.grade.stone.at(1))},
      {RewardKind::Box, Rules::kWelcomeBox}};
  for (const auto& [type, count] : gifts) {
    account.Deliver({.code = "rankWelcome", .time = call.now, .type = type, .count = count});
  }
}

// Only builds the account in memory; Login puts it in the store. Setting `day` to today keeps
// DealDailyQuests from dealing again when UserInfo follows on the same day.
Account NewAccount(const Call& call) {
  Account account{
      .usn = SecureId(),
      .name = fmt::format("{}{}", Rules::kDefaultNamePrefix, call.store.NextNumber("account")),
      .hero = Rules::kStartHeroes.front(),
      .ruby = Rules::kStartRubies,
      .coin = Rules::kStartCoins,
      .season = Season::Current(call),
      .day = call.now / Rules::kDay};
  // Hero codes run from 1 to kHeroCount. Heroes that are not owned get their code too, for trials,
  // stones and trophies are kept on the same records.
  for (int code = 1; code <= kHeroCount; ++code) account.HeroOf(code).code = code;
  for (int code : Rules::kStartHeroes) account.HeroOf(code).owned = true;
  for (size_t slot = 0; slot < account.quests.size(); ++slot) Quests::DealNext(account, slot);
  DeliverWelcomeGifts(account, call);
  return account;
}

// The member that holds the player's id also names its name space.
Outcome Login(Call& call, const char* member) {
  const std::optional<std::string> id = call.request.Text(member);
  // An empty id is refused, or every client that sent one would share a single account.
  if (!id || id->empty()) return Malformed("no id to sign in with");

  // The store is given a hash and not the id itself. The member in front keeps name spaces apart:
  // the same text sent as "usn" and as "gamecenter" gives two identities, and so two accounts.
  const std::string identity = fmt::format("{}:{}", member, Sha256(*id));
  std::optional<std::string> usn = call.store.FindUsn(identity);
  // The first sign-in with an identity makes its account; later ones find the same usn. The reply
  // carries the account's usn, which is not the id the client sent.
  if (!usn) {
    const Account account = NewAccount(call);
    call.store.AddAccount(identity, account);
    usn = account.usn;
  }
  call.reply["usn"] = *usn;
  return kDone;
}

// Deals at most once for each day number. On the same day, or when the clock has gone back,
// nothing changes.
void DealDailyQuests(Account& account, int64_t day) {
  if (day <= account.day) return;
  account.day = day;
  for (size_t slot = 0; slot < account.quests.size(); ++slot) {
    // A complete quest stays through the change of day, so that its reward can still be claimed;
    // QuestReward deals the next one for that slot.
    if (!account.quests[slot].IsComplete()) Quests::DealNext(account, slot);
  }
}

struct CodeRange {
  char32_t first, last;
};

// Characters that show as nothing, or change how those around them show: Unicode's controls (Cc),
// format characters (Cf) and line and paragraph separators (Zl, Zp), as of Unicode 15.
constexpr CodeRange kUnseen[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

// Both ends of a range belong to it, so a single character is written with first equal to last.
// U+200C lies within 0x200B to 0x200F and is unseen; an ordinary space is in no range, which is
// why names of spaces alone need the test for blanks.
bool IsUnseen(char32_t code) {
  return std::ranges::any_of(kUnseen, [code](const CodeRange& range) {
    return code >= range.first && code <= range.last;
  });
}

// A name must show as itself in every list: none of its characters may be unseen, and it may not
// be blank.
bool IsAcceptableName(std::string_view name) {
  int codePoints = 0;
  // TakeCodePoint shortens `rest` by the character it returns, which is what ends the loop. Text
  // that does not decode gives no character and makes the name unacceptable.
  for (std::string_view rest = name; !rest.empty(); ++codePoints) {
    const std::optional<char32_t> code = TextParsing::TakeCodePoint(rest);
    if (!code || IsUnseen(*code)) return false;
  }
  // The length is counted in characters, not bytes: one that takes three bytes in UTF-8 counts
  // once. The default prefix is refused because UserName takes it as the sign that no name has
  // been chosen; a name that began with it could be changed again.
  return codePoints <= Rules::kMaxNameLength && !TextParsing::IsBlank(name) &&
         !name.starts_with(Rules::kDefaultNamePrefix);
}

}  // namespace

Outcome Version(Call& call) {
  call.reply["version"] = BuildOptionDefine::version;
  call.reply["url"] = "";
  call.reply["patch"] = 0;
  return kDone;
}

Outcome LogError(Call& call) {
  const std::optional<std::string> type = call.request.Text("type");
  if (!type) return Malformed("no type");

  // Cut and made printable, so that a report cannot forge lines of the log.
  std::string label = type->substr(0, kMaxLoggedType);
  std::ranges::replace_if(
      label, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
  // The same number goes into the log and the reply, so a client's report can be matched with its
  // log line.
  const int64_t number = call.store.NextNumber("error");
  Log::Warning("A client sent error report {}, of type {}", number, label);
  call.reply["idx"] = std::to_string(number);
  return kDone;
}

Outcome SetTableRow(Call&) { return Malformed("no request changes the tables"); }

Outcome UserLogin(Call& call) { return Login(call, "usn"); }

Outcome UserLoginGC(Call& call) { return Login(call, "gamecenter"); }

Outcome UserInfo(Call& call) {
  Account& account = call.account;
  // The season and the daily quests are brought up to date before the records are built, so that
  // the reply shows the account after both changes.
  Season::CatchUp(call);
  DealDailyQuests(account, call.now / Rules::kDay);
  // Each call replaces the account's key. The remainder is at most one less than the largest int,
  // so adding 1 cannot overflow, and a remainder of 0 becomes 1.
  account.key = static_cast<int>(SecureNumber() % std::numeric_limits<int>::max()) + 1;

  Json& reply = call.reply;
  reply["time"] = Wire::TimeText(call.now);
  reply["key"] = account.key;
  reply["user"] = Wire::UserRecord(account);
  for (const Hero& hero : account.heroes) reply["heroes"].push_back(Wire::HeroRecord(hero));
  reply["season"] = account.season;
  reply["seasonTime"] = Wire::TimeText(Season::End(call, account.season));
  reply["seasonHero"] = Season::HeroOf(account.season);
  return kDone;
}

Outcome UserName(Call& call) {
  const std::optional<std::string> name = call.request.Text("name");
  if (!name || !IsAcceptableName(*name)) return Malformed("not an acceptable name");
  // A name can be chosen once: the first choice removes the default prefix, and this test then
  // refuses another.
  if (!call.account.name.starts_with(Rules::kDefaultNamePrefix)) {
    return NotAvailable("the name has been chosen already");
  }
  call.account.name = *name;
  return kDone;
}

Outcome UserIcon(Call& call) {
  const std::optional<int> icon = call.request.Int("icon", 0, Rules::kLastPlainIcon + kHeroCount);
  if (!icon) return Malformed("no such icon");
  // Icons after the last plain one belong to the heroes in the order of their codes:
  // kLastPlainIcon + 1 gives hero 1, and kLastPlainIcon + 3 gives hero 3. A plain icon gives 0 or
  // less, which is no hero's code, so it needs no wins.
  const int hero = *icon - Rules::kLastPlainIcon;
  if (IsHeroCode(hero) && call.account.HeroOf(hero).win < Rules::kWinsForHeroIcon) {
    return NotAvailable("too few wins with that hero");
  }
  call.account.icon = *icon;
  return kDone;
}

}  // namespace kv::Server::Operations
