#include "server/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "server/dice.h"
#include "server/rules.h"

namespace kv::Server {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kTableCount = 3;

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

// Makes the folder's entries, such as a file just moved there, outlast a power cut.
bool SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  if (descriptor >= 0) close(descriptor);
  return synced;
}

std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

bool IsDiskFault(Database::Fault fault) {
  return fault == Database::Fault::DiskFull || fault == Database::Fault::Unwritable;
}

// What kept a store from being worked on where it lies, when that is its disk or its folder rather
// than the file: told as what it is, since the advice for a damaged store would cost every account.
std::string DiskFault(const std::filesystem::path& file, const Database& database) {
  if (database.FailureFault() == Database::Fault::DiskFull) {
    return fmt::format("The disk holding the server's store {} is full", file.string());
  }
  return fmt::format("The server's store {} cannot be written: {}", file.string(),
                     database.FailureCause());
}

// Why a store that is there could not be opened, other than damage.
std::string OpenFailure(const std::filesystem::path& file, const Database& database) {
  switch (database.FailureFault()) {
    case Database::Fault::DiskFull:
      return DiskFault(file, database) +
             ". It is left as it was; free some space on that disk and start again";
    case Database::Fault::Unwritable:
      return DiskFault(file, database) +
             ". It is left as it was; start again once it can be written";
    default:
      return fmt::format("Cannot open the server's store {}: {}", file.string(),
                         database.Failure());
  }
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

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, int64_t now, Dice& dice,
                                   std::string& error) {
  std::error_code unknown;
  const bool exists = std::filesystem::exists(file, unknown);
  if (unknown) {
    error = fmt::format("Cannot open the server's store {}: {}", file.string(), unknown.message());
    return nullptr;
  }
  // A link that leads nowhere, as to a disk that is not mounted, would be replaced by a new store,
  // and every account would seem lost with no word.
  if (!exists && std::filesystem::is_symlink(file, unknown)) {
    std::filesystem::path target = std::filesystem::read_symlink(file, unknown);
    if (target.is_relative()) target = file.parent_path() / target;
    error = fmt::format(
        "The server's store {} is a link to {}, which is not there. It is left as it was; start "
        "again once what it leads to is there",
        file.string(), target.string());
    return nullptr;
  }
  if (!exists && !Make(file, now, dice, error)) return nullptr;

  std::unique_ptr<Store> store(new Store(file, Database::IfMissing::Fail));
  store->isNew = !exists;
  Database& database = store->database;
  if (const std::string damage = store->Damage(); !damage.empty()) {
    error = fmt::format(
        "The server's store {} cannot be used: {}. It is left as it was; to start afresh, with new "
        "accounts, move it elsewhere",
        file.string(), damage);
    return nullptr;
  }
  // A reply is sent only once its change is on the disk.
  database.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  if (database.Failed()) {
    error = OpenFailure(file, database);
    return nullptr;
  }
  database.Begin();
  store->creationTime = database.Number("SELECT value FROM numbers WHERE name = 'created'");
  // Counting the starts is a change, so that a disk that cannot take one is told of now, and not
  // first by the player's next purchase.
  store->NextNumber("starts");
  database.Commit();
  if (database.Failed()) {
    error = OpenFailure(file, database);
    return nullptr;
  }
  return store;
}

// The store is made beside its place and moved there only once it is whole, so that a start cut
// short leaves no store: one without its tables is damaged, and is never filled in.
bool Store::Make(const std::filesystem::path& file, int64_t now, Dice& dice, std::string& error) {
  const std::filesystem::path made = std::filesystem::path(file) += ".new";
  // What a start cut short left. Its journal goes too, or SQLite would roll it into the new file.
  std::error_code ignored;
  std::filesystem::remove(made, ignored);
  std::filesystem::remove(std::filesystem::path(made) += "-journal", ignored);

  // A log left by a store that went while its server ran: SQLite would roll it into the new store,
  // which would hold the pages of both. Without its store it holds nothing whole.
  for (const char* leftover : {"-wal", "-shm"}) {
    const std::filesystem::path log = std::filesystem::path(file) += leftover;
    if (std::filesystem::remove(log, ignored)) {
      Log::Warning("{} belonged to a store that is no longer there, and is removed", log.string());
    }
  }

  std::string failure;
  {
    Store fresh(made, Database::IfMissing::Make);
    fresh.database.Begin();
    fresh.Create(now, dice);
    fresh.database.Commit();
    failure = fresh.database.Failure();
    if (fresh.database.FailureFault() == Database::Fault::DiskFull) {
      failure = "the disk holding it is full";
    } else if (fresh.database.FailureFault() == Database::Fault::Unwritable) {
      failure = fresh.database.FailureCause();
    }
  }
  std::error_code moved;
  if (failure.empty()) std::filesystem::rename(made, file, moved);
  if (failure.empty() && moved) failure = moved.message();
  // The move must outlast a power cut, or the accounts kept after it would be lost with it.
  if (failure.empty() && !SyncFolder(file.has_parent_path() ? file.parent_path() : ".")) {
    failure = std::strerror(errno);
  }
  if (failure.empty()) return true;
  std::filesystem::remove(made, ignored);
  std::filesystem::remove(std::filesystem::path(made) += "-journal", ignored);
  error = fmt::format("Cannot make the server's store {}: {}", file.string(), failure);
  return false;
}

// What makes the store unusable, or the empty text. It only reads, so that a damaged file stays as
// it is for whoever would recover it. A failure to read it that proves nothing against the file,
// such as its disk's, is no damage: the caller finds it in the database.
std::string Store::Damage() {
  const int64_t pages = database.Number("PRAGMA page_count");
  const int64_t version = database.Number("PRAGMA user_version");
  const int64_t entries = database.Number("SELECT count(*) FROM sqlite_schema");
  const int64_t tables = database.Number(
      "SELECT count(*) FROM sqlite_schema "
      "WHERE type = 'table' AND name IN ('numbers', 'players', 'standings')");
  std::string check;
  if (Database::Rows rows = database.Query("PRAGMA quick_check(1)"); rows.Next()) {
    check = rows.Text(0);
  }
  if (database.Failed()) {
    return database.FailureFault() == Database::Fault::Damage ? database.Failure() : std::string();
  }
  if (pages == 0) return "it is empty";
  if (entries == 0) return "it holds no tables";
  if (version != kSchemaVersion || tables != kTableCount) {
    return "it was made by another program, or by a later version of this one";
  }
  if (check != "ok") return "it is damaged (" + OneLine(check) + ")";
  return {};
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
  // A change kept in a file that has lost its name would be answered, and then lost with the run.
  wasMoved = keepChanges && !database.Failed() && !database.IsInPlace();
  if (keepChanges && !wasMoved) database.Commit();
  database.Rollback();
  if (wasMoved) {
    Log::Error(
        "The server's store {} was moved or deleted while the server ran: a request was refused, "
        "and nothing of it kept",
        file.string());
    // Its log, left beside the path, would otherwise be rolled into a store put in its place.
    if (!database.EmptyLog()) {
      Log::Warning("The log of the server's store {} could not be emptied: {}", file.string(),
                   database.Failure());
    }
    return false;
  }
  if (CouldNotWrite()) {
    Log::Error("{}: a request was refused, and nothing of it kept", DiskFault(file, database));
  } else if (database.Failed()) {
    Log::Error("The server's store failed: {}", database.Failure());
  }
  return !database.Failed();
}

bool Store::CouldNotWrite() const { return IsDiskFault(database.FailureFault()); }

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
  Database::Rows rows = database.Query("SELECT id, name, record FROM players WHERE usn = ?", usn);
  if (!rows.Next()) return std::nullopt;
  std::string why;
  std::optional<Account> account = Account::Deserialize(rows.Text(2), why);
  // A record of another account, or an empty object, would read as a blank account and be saved.
  if (account && account->usn != usn) why = "it does not hold this account's usn";
  if (!why.empty()) throw Unreadable(rows.Int64(0), rows.Text(1), why);
  account->player = rows.Int64(0);
  return account;
}

Store::UnreadableRecord Store::Unreadable(int64_t player, std::string_view name,
                                          std::string_view why) const {
  return UnreadableRecord(fmt::format(
      "The server's store {} holds a record that cannot be read, of player {} ({}): {}. Nothing "
      "was written over it, and that account cannot be played until it is mended",
      file.string(), player, OneLine(std::string(name)), why));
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
