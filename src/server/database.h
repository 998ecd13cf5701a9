// A thin layer over SQLite. Values reach a statement only as bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kv::Server {

// A failure is remembered and turns every later statement into one without rows, so callers check
// once, at the end of their transaction.
class Database {
 public:
  // The rows of a query. Only one may be open for the same SQL at a time.
  class Rows {
   public:
    Rows(Database& database, sqlite3_stmt* statement) : database(database), statement(statement) {}
    Rows(Rows&& other) noexcept;
    ~Rows();

    // Moves to the first row, then to each further one; false at the end.
    bool Next();
    int Int(int column) const;
    int64_t Int64(int column) const;
    std::string Text(int column) const;

   private:
    friend Database;
    void Bind(int64_t value);
    void Bind(std::string_view value);

    Database& database;
    sqlite3_stmt* statement;
    int bound = 0;
  };

  enum class IfMissing { Make, Fail };

  // A file made here is readable by its owner alone.
  explicit Database(const std::filesystem::path& file, IfMissing ifMissing = IfMissing::Make);
  Database(const Database&) = delete;
  ~Database();

  // `sql` must be a literal: statements are kept, by its address, for the next time.
  template <class... Values>
  Rows Query(const char* sql, const Values&... values) {
    Rows rows(*this, Prepare(sql));
    (rows.Bind(values), ...);
    return rows;
  }
  template <class... Values>
  void Run(const char* sql, const Values&... values) {
    Query(sql, values...).Next();
  }
  // The first column of the first row; 0 when there is none.
  template <class... Values>
  int64_t Number(const char* sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? rows.Int64(0) : 0;
  }
  // Several statements without parameters.
  void RunScript(const char* sql);

  // Forgets any earlier failure.
  void Begin();
  void Commit() { Run("COMMIT"); }
  // Does nothing when no transaction is open.
  void Rollback();

  // Only the first failure is kept.
  void Fail(std::string_view reason);
  bool Failed() const { return !failure.empty(); }
  const std::string& Failure() const { return failure; }

  // What the first failure says of the file. Only Damage proves the file itself wrong: a full or
  // failing disk, or a folder that cannot be written, leaves a healthy file that must never be
  // called damaged.
  enum class Fault { None, Damage, DiskFull, Unwritable, Other };
  Fault FailureFault() const;
  // Why an Unwritable file cannot be written, in the system's words where it gave any.
  std::string FailureCause() const;

  // Whether the file's path, with its links as they resolve now, still leads to the file that is
  // open. Once the file is deleted or another put in its place, what is kept in the open one is
  // lost with the run, though every change to it still succeeds.
  bool IsInPlace() const;
  // Moves what the log holds into the open file, wherever it is now, and empties the log. SQLite
  // leaves the log of a file that has lost its place beside the path, and the next start would roll
  // it into whatever file the path then leads to. False, with the Failure, when SQLite could not.
  bool EmptyLog();

 private:
  sqlite3_stmt* Prepare(const char* sql);
  void Check(int result);
  std::string FolderCause() const;

  sqlite3* connection = nullptr;
  std::map<const char*, sqlite3_stmt*> statements;
  std::string failure;
  int failureCode = 0;   // SQLite's extended result code; 0 for a failure that SQLite did not see.
  int failureErrno = 0;  // The system's, where SQLite read one for the failure.
  // The open file's, as the path led to it when it was opened.
  std::filesystem::path file;
  uint64_t device = 0;
  uint64_t inode = 0;
};

}  // namespace kv::Server
