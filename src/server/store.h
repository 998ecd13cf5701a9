// Where the server keeps its accounts, its made-up rivals and the rankings of both.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/account.h"
#include "server/database.h"

namespace kv::Server {

class Dice;

// The ranking over all heroes; every other list goes by its hero's code.
inline constexpr int kOverallList = 0;

// One player's entry in one ranking list.
struct Standing {
  int64_t player = 0;
  std::string name;
  int icon = 0;
  int trophy = 0;
  int grade = 1;
  int64_t time = 0;  // When the trophies last changed.
};

// The account's entry in a list, whether or not it ranks there.
Standing StandingOf(const Account& account, int list);

class Store {
 public:
  // A player's record that cannot be read. Its text names the store, the player's row and name,
  // and why; never the usn, which is as good as a sign-in here.
  struct UnreadableRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Makes a new store, with its rivals, when there is none. Null, with the reason in `error`, when
  // it cannot; a store that is damaged, foreign or of a later version is then left as it was.
  static std::unique_ptr<Store> Open(const std::filesystem::path& file, int64_t now, Dice& dice,
                                     std::string& error);

  // Everything below happens between Begin and End. End is false, and nothing is kept, when any of
  // it failed.
  void Begin() { database.Begin(); }
  bool End(bool keepChanges);
  // After an End that was false: the store's disk is full or cannot be written. Nothing is wrong
  // with the request or with the file, and the same request may succeed once the disk takes it.
  bool CouldNotWrite() const;
  // After an End that was false: the store's file was deleted, or another put in its place, while
  // the server ran, so nothing was kept, for no start would find it in the file that is open.
  bool WasMoved() const { return wasMoved; }
  // Made at this start, for there was none.
  bool IsNew() const { return isNew; }
  const std::filesystem::path& File() const { return file; }

  // When the first season began.
  int64_t CreationTime() const { return creationTime; }
  // 1, 2, 3 ... for each name.
  int64_t NextNumber(std::string_view counter);

  // `identity` is the digest of what the player signs in with.
  std::optional<std::string> FindUsn(std::string_view identity);
  void AddAccount(std::string_view identity, Account account);
  // None for an unknown usn. A record that cannot be read throws UnreadableRecord, so that nothing
  // is saved in its place and the player is not taken for unknown, which would cost a guest the
  // account.
  std::optional<Account> LoadAccount(std::string_view usn);
  // The same fault, for a record that reads but holds what no account can.
  UnreadableRecord Unreadable(int64_t player, std::string_view name, std::string_view why) const;
  void SaveAccount(const Account& account);

  // Those with trophies: most first, then earliest.
  std::vector<Standing> Ranking(int list, int limit);
  // Their overall standings.
  std::vector<Standing> RivalsNearest(int trophy, int limit);
  Standing LoadStanding(int list, int64_t player);
  void SaveStanding(int list, const Standing& standing);

 private:
  Store(const std::filesystem::path& file, Database::IfMissing ifMissing)
      : file(file), database(file, ifMissing) {}
  static bool Make(const std::filesystem::path& file, int64_t now, Dice& dice, std::string& error);
  std::string Damage();
  void Create(int64_t now, Dice& dice);
  void AddRival(int number, int64_t now, Dice& dice);

  const std::filesystem::path file;
  Database database;
  int64_t creationTime = 0;
  bool wasMoved = false;
  bool isNew = false;
};

}  // namespace kv::Server
