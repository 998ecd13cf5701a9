#include "support/failing_disk.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace kv {
namespace {

constexpr const char* kName = "failing-disk";

std::atomic<FailingDisk::Fault> fault = FailingDisk::Fault::None;
sqlite3_vfs* underlying = nullptr;  // The system's, which does the work.
sqlite3_vfs layered;

// The system's file follows ours in the same block, which SQLite sizes by szOsFile.
struct File {
  sqlite3_file base;

  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->Real(); }
};

// What the system says of the fault, as it would say it of a real disk.
int SystemError() {
  switch (fault.load()) {
    case FailingDisk::Fault::Full: return ENOSPC;
    case FailingDisk::Fault::IoError: return EIO;
    case FailingDisk::Fault::ReadOnly: return EROFS;
    case FailingDisk::Fault::None: break;
  }
  return 0;
}

// Hands a call on to the system's file behind ours.
template <auto Method>
struct PassOn;
template <class Result, class... Arguments,
          Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct PassOn<Method> {
  static Result Call(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = File::Real(file);
    return (real->pMethods->*Method)(real, arguments...);
  }
};

// The one call that the faults change.
int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  if (fault == FailingDisk::Fault::Full) return SQLITE_FULL;
  if (fault == FailingDisk::Fault::IoError) return SQLITE_IOERR_WRITE;
  return PassOn<&sqlite3_io_methods::xWrite>::Call(file, bytes, count, offset);
}

// One table for each version that the system's files may have, so that SQLite calls only what
// they have.
constexpr int kLatestMethods = 3;
const std::array<sqlite3_io_methods, kLatestMethods + 1> kMethods = [] {
  std::array<sqlite3_io_methods, kLatestMethods + 1> methods{};
  for (int version = 0; version <= kLatestMethods; ++version) {
    methods[version] = {version,
                        PassOn<&sqlite3_io_methods::xClose>::Call,
                        PassOn<&sqlite3_io_methods::xRead>::Call,
                        Write,
                        PassOn<&sqlite3_io_methods::xTruncate>::Call,
                        PassOn<&sqlite3_io_methods::xSync>::Call,
                        PassOn<&sqlite3_io_methods::xFileSize>::Call,
                        PassOn<&sqlite3_io_methods::xLock>::Call,
                        PassOn<&sqlite3_io_methods::xUnlock>::Call,
                        PassOn<&sqlite3_io_methods::xCheckReservedLock>::Call,
                        PassOn<&sqlite3_io_methods::xFileControl>::Call,
                        PassOn<&sqlite3_io_methods::xSectorSize>::Call,
                        PassOn<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
                        PassOn<&sqlite3_io_methods::xShmMap>::Call,
                        PassOn<&sqlite3_io_methods::xShmLock>::Call,
                        PassOn<&sqlite3_io_methods::xShmBarrier>::Call,
                        PassOn<&sqlite3_io_methods::xShmUnmap>::Call,
                        PassOn<&sqlite3_io_methods::xFetch>::Call,
                        PassOn<&sqlite3_io_methods::xUnfetch>::Call};
  }
  return methods;
}();

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags,
         int* outFlags) {
  if (fault == FailingDisk::Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  auto* layeredFile = reinterpret_cast<File*>(file);
  layeredFile->base.pMethods = nullptr;
  const int result = underlying->xOpen(underlying, name, layeredFile->Real(), flags, outFlags);
  if (result != SQLITE_OK) return fault == FailingDisk::Fault::ReadOnly ? SQLITE_CANTOPEN : result;
  layeredFile->base.pMethods = &kMethods.at(layeredFile->Real()->pMethods->iVersion);
  return SQLITE_OK;
}

int LastError(sqlite3_vfs* /*vfs*/, int size, char* text) {
  if (const int error = SystemError(); error != 0) return error;
  return underlying->xGetLastError(underlying, size, text);
}

}  // namespace

FailingDisk::FailingDisk() {
  underlying = sqlite3_vfs_find(nullptr);
  layered = *underlying;
  layered.szOsFile = static_cast<int>(sizeof(File)) + underlying->szOsFile;
  layered.zName = kName;
  layered.xOpen = Open;
  layered.xGetLastError = LastError;
  Set(Fault::None);
  sqlite3_vfs_register(&layered, 1);
}

FailingDisk::~FailingDisk() {
  sqlite3_vfs_unregister(&layered);
  sqlite3_vfs_register(underlying, 1);
  Set(Fault::None);
}

void FailingDisk::Set(Fault next) { fault = next; }

// The lowest descriptor that is free is the next to be given, and none below it is free.
NoFileDescriptorsLeft::NoFileDescriptorsLeft() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  softLimit = limit.rlim_cur;
  const int lowestFree = dup(STDERR_FILENO);
  close(lowestFree);
  limit.rlim_cur = lowestFree;
  setrlimit(RLIMIT_NOFILE, &limit);
}

NoFileDescriptorsLeft::~NoFileDescriptorsLeft() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = softLimit;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace kv
