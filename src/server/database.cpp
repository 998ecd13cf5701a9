#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

namespace kv::Server {
namespace {

// How long to wait for another process that is using the same file.
constexpr int kBusyMilliseconds = 2000;

// The device and inode that `file` leads to, or none when it leads nowhere.
std::optional<std::pair<uint64_t, uint64_t>> Identity(const std::filesystem::path& file) {
  struct stat found {};
  if (stat(file.c_str(), &found) != 0) return std::nullopt;
  return std::pair<uint64_t, uint64_t>(found.st_dev, found.st_ino);
}

}  // namespace

Database::Rows::Rows(Rows&& other) noexcept
    : database(other.database),
      statement(std::exchange(other.statement, nullptr)),
      bound(other.bound) {}

Database::Rows::~Rows() { sqlite3_reset(statement); }

void Database::Rows::Bind(int64_t value) {
  if (statement) database.Check(sqlite3_bind_int64(statement, ++bound, value));
}

void Database::Rows::Bind(std::string_view value) {
  if (!statement) return;
  database.Check(sqlite3_bind_text64(statement, ++bound, value.empty() ? "" : value.data(),
                                     value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Database::Rows::Next() {
  if (!statement || database.Failed()) return false;
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) database.Check(result);
  return result == SQLITE_ROW;
}

int Database::Rows::Int(int column) const { return sqlite3_column_int(statement, column); }

int64_t Database::Rows::Int64(int column) const { return sqlite3_column_int64(statement, column); }

std::string Database::Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

Database::Database(const std::filesystem::path& file, IfMissing ifMissing) : file(file) {
  // SQLite would make the file readable by all. Its journals take on the file's mode.
  if (ifMissing == IfMissing::Make) {
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) close(made);
  }
  Check(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr));
  if (!Failed()) sqlite3_busy_timeout(connection, kBusyMilliseconds);
  // SQLite opens the file at once, so this is the file that it holds.
  if (const auto identity = Identity(file)) std::tie(device, inode) = *identity;
}

Database::~Database() {
  for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
  // A file moved away with no change refused since keeps its log beside the path as well.
  if (connection != nullptr && !IsInPlace()) EmptyLog();
  sqlite3_close(connection);
}

sqlite3_stmt* Database::Prepare(const char* sql) {
  if (Failed()) return nullptr;
  sqlite3_stmt*& statement = statements[sql];
  if (!statement) Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  return statement;
}

void Database::RunScript(const char* sql) {
  if (!Failed()) Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

void Database::Begin() {
  failure.clear();
  failureCode = 0;
  failureErrno = 0;
  Run("BEGIN IMMEDIATE");
}

void Database::Rollback() {
  if (!sqlite3_get_autocommit(connection)) {
    Check(sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr));
  }
}

void Database::Fail(std::string_view reason) {
  if (!Failed()) failure = reason;
}

void Database::Check(int result) {
  if (result == SQLITE_OK || Failed()) return;
  Fail(sqlite3_errmsg(connection));
  failureCode = connection ? sqlite3_extended_errcode(connection) : result;
  // SQLite reads the system's error only for these, and leaves an older one standing otherwise.
  const int primary = failureCode & 0xff;
  if (connection && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)) {
    failureErrno = sqlite3_system_errno(connection);
  }
}

Database::Fault Database::FailureFault() const {
  if (!Failed()) return Fault::None;
  if (failureErrno == ENOSPC || failureErrno == EDQUOT) return Fault::DiskFull;
  if (failureErrno == EROFS || failureErrno == EACCES || failureErrno == EPERM) {
    return Fault::Unwritable;
  }
  switch (failureCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Fault::Damage;
    case SQLITE_FULL: return Fault::DiskFull;
    case SQLITE_IOERR: return failureCode == SQLITE_IOERR_NOMEM ? Fault::Other : Fault::Unwritable;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM: return Fault::Unwritable;
    default: return Fault::Other;
  }
}

// SQLite says only that the folder would not take its journal: the system says why.
std::string Database::FolderCause() const {
  const char* file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
  const std::filesystem::path folder =
      file && *file ? std::filesystem::path(file).parent_path() : std::filesystem::path();
  struct statvfs disk {};
  if (!folder.empty() && statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) {
    return "its folder is on a read-only file system";
  }
  if (!folder.empty() && access(folder.c_str(), W_OK) != 0) {
    return "its folder cannot be written by this user";
  }
  return "its folder cannot be written";
}

bool Database::IsInPlace() const {
  const auto identity = Identity(file);
  return identity && identity->first == device && identity->second == inode;
}

bool Database::EmptyLog() {
  if (Failed()) return false;
  Check(
      sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
  return !Failed();
}

std::string Database::FailureCause() const {
  if (failureErrno != 0) return std::strerror(failureErrno);
  if (failureCode == SQLITE_READONLY_DIRECTORY) return FolderCause();
  if ((failureCode & 0xff) == SQLITE_READONLY) return "the file is read-only";
  return failure;
}

}  // namespace kv::Server
