#include "server/store.h"

#include <array>

#include "engine/core/log.h"
#include "server/dice.h"
#include "server/rules.h"

namespace kv::Server {
namespace {

constexpr int kSchemaVersion = 1;

// A rival is a player without identity, usn or record, so nobody can sign in as one. An account's
// name, icon and standings are copies of what its record holds, kept for the rankings.
constexpr const char* kSchema = R"(
  CREATE TABLE numbers(name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
  CREATE TABLE players(
    id INTEGER PRIMARY KEY, name TEXT NOT NULL, icon INTEGER NOT NULL,
    identity TEXT UNIQUE, usn TEXT UNIQUE, record TEXT);
  CREATE TABLE standings(
    list INTEGER, player INTEGER REFERENCES players,
    trophy INTEGER NOT NULL, grade INTEGER NOT NULL, time INTEGER NOT NULL,
    PRIMARY KEY(list, player)) WITHOUT ROWID;
  PRAGMA user_version = 1;
)";

// Eleven and nine share no factor, so counting through both at once gives 99 different names.
constexpr std::array kNameStarts = {"Mossy",  "Swift", "Grumpy", "Lucky",  "Misty", "Bold",
                                    "Sleepy", "Rusty", "Wee",    "Stormy", "Sly"};
constexpr std::array kNameEnds = {"Badger", "Otter", "Grouse", "Puffin", "Stag",
                                  "Marten", "Heron", "Newt",   "Kelpie"};
static_assert(kNameStarts.size() * kNameEnds.size() >= Rules::kRivalCount);

// Every query for standings selects these columns in this order.
std::vector<Standing> ReadStandings(Database::Rows rows) {
  std::vector<Standing> standings;
  while (rows.Next()) {
    standings.push_back({.player = rows.Int64(0),
                         .name = rows.Text(1),
                         .icon = rows.Int(2),
                         .trophy = rows.Int(3),
                         .grade = rows.Int(4),
                         .time = rows.Int64(5)});
  }
  return standings;
}

}  // namespace

Standing StandingOf(const Account& account, int list) {
  Standing standing{.player = account.player,
                    .name = account.name,
                    .icon = account.icon,
                    .trophy = account.trophy,
                    .time = account.trophyTime};
  if (list != kOverallList) {
    const Hero& hero = account.HeroOf(list);
    standing.trophy = hero.trophy;
    standing.grade = hero.grade;
    standing.time = hero.trophyTime;
  }
  return standing;
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, int64_t now, Dice& dice) {
  std::unique_ptr<Store> store(new Store(file));
  Database& database = store->database;
  store->CheckVersion();
  // A reply is sent only once its change is on the disk.
  database.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  if (!database.Failed()) {
    database.Begin();
    if (database.Number("PRAGMA user_version") == 0) store->Create(now, dice);
    store->creationTime = database.Number("SELECT value FROM numbers WHERE name = 'created'");
    database.Commit();
  }
  if (database.Failed()) {
    Log::Error("Cannot open the server's store {}: {}", file.string(), database.Failure());
    return nullptr;
  }
  return store;
}

void Store::CheckVersion() {
  const int64_t version = database.Number("PRAGMA user_version");
  const bool isBlank = version == 0 && database.Number("SELECT count(*) FROM sqlite_schema") == 0;
  if (!isBlank && version != kSchemaVersion) {
    database.Fail("it was made by another program, or by a later version of this one");
  }
}

void Store::Create(int64_t now, Dice& dice) {
  database.RunScript(kSchema);
  database.Run("INSERT INTO numbers VALUES('created', ?)", now);
  for (int number = 1; number <= Rules::kRivalCount; ++number) AddRival(number, now, dice);
}

void Store::AddRival(int number, int64_t now, Dice& dice) {
  const std::string name =
      std::string(kNameStarts[number % kNameStarts.size()]) + kNameEnds[number % kNameEnds.size()];
  const int icon = dice.Below(Rules::kLastPlainIcon + kHeroCount + 1);
  Standing standing{.player = database.Number(
                        "INSERT INTO players(name, icon) VALUES(?, ?) RETURNING id", name, icon),
                    .trophy = number * Rules::kRivalTrophyStep,
                    .time = now};
  SaveStanding(kOverallList, standing);

  standing.grade = 1 + number / Rules::kRivalsPerGrade;
  for (int hero = 1; hero <= kHeroCount; ++hero) {
    standing.trophy = dice.Below(number * Rules::kRivalHeroTrophyStep + 1);
    SaveStanding(hero, standing);
  }
}

bool Store::End(bool keepChanges) {
  if (keepChanges) database.Commit();
  database.Rollback();
  if (database.Failed()) Log::Error("The server's store failed: {}", database.Failure());
  return !database.Failed();
}

int64_t Store::NextNumber(std::string_view counter) {
  return database.Number(
      "INSERT INTO numbers VALUES(?, 1) ON CONFLICT DO UPDATE SET value = value + 1 "
      "RETURNING value",
      counter);
}

std::optional<std::string> Store::FindUsn(std::string_view identity) {
  Database::Rows rows = database.Query("SELECT usn FROM players WHERE identity = ?", identity);
  if (!rows.Next()) return std::nullopt;
  return rows.Text(0);
}

void Store::AddAccount(std::string_view identity, Account account) {
  account.player = database.Number(
      "INSERT INTO players(name, icon, identity, usn) VALUES('', 0, ?, ?) RETURNING id", identity,
      account.usn);
  SaveAccount(account);
}

std::optional<Account> Store::LoadAccount(std::string_view usn) {
  Database::Rows rows = database.Query("SELECT id, record FROM players WHERE usn = ?", usn);
  if (!rows.Next()) return std::nullopt;
  std::optional<Account> account = Account::Deserialize(rows.Text(1));
  if (account) {
    account->player = rows.Int64(0);
  } else {
    // Not "unknown", which would sign the player out and lose a guest the account for good.
    database.Fail("an account's record is damaged");
  }
  return account;
}

// SQLite leaves a page alone when a row is rewritten with the same bytes, so saving an account that
// has not changed costs no write.
void Store::SaveAccount(const Account& account) {
  database.Run("UPDATE players SET name = ?, icon = ?, record = ? WHERE id = ?", account.name,
               account.icon, account.Serialize(), account.player);
  for (int list = kOverallList; list <= kHeroCount; ++list) {
    SaveStanding(list, StandingOf(account, list));
  }
}

std::vector<Standing> Store::Ranking(int list, int limit) {
  return ReadStandings(database.Query(
      "SELECT player, name, icon, trophy, grade, time FROM standings JOIN players ON id = player "
      "WHERE list = ? AND trophy > 0 ORDER BY trophy DESC, time, player LIMIT ?",
      list, limit));
}

std::vector<Standing> Store::RivalsNearest(int trophy, int limit) {
  return ReadStandings(database.Query(
      "SELECT player, name, icon, trophy, grade, time FROM standings JOIN players ON id = player "
      "WHERE list = ? AND usn IS NULL ORDER BY abs(trophy - ?), player LIMIT ?",
      kOverallList, trophy, limit));
}

Standing Store::LoadStanding(int list, int64_t player) {
  const std::vector<Standing> found = ReadStandings(database.Query(
      "SELECT player, name, icon, trophy, grade, time FROM standings JOIN players ON id = player "
      "WHERE list = ? AND player = ?",
      list, player));
  return found.empty() ? Standing{.player = player} : found.front();
}

void Store::SaveStanding(int list, const Standing& standing) {
  database.Run(
      "INSERT INTO standings VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT DO UPDATE SET trophy = ?3, grade = ?4, time = ?5",
      list, standing.player, standing.trophy, standing.grade, standing.time);
}

}  // namespace kv::Server
