#include "support/failing_disk.h"

#include <sqlite3.h>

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

int Close(sqlite3_file* file) { return File::Real(file)->pMethods->xClose(File::Real(file)); }

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
  return File::Real(file)->pMethods->xRead(File::Real(file), bytes, count, offset);
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  if (fault == FailingDisk::Fault::Full) return SQLITE_FULL;
  if (fault == FailingDisk::Fault::IoError) return SQLITE_IOERR_WRITE;
  return File::Real(file)->pMethods->xWrite(File::Real(file), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return File::Real(file)->pMethods->xTruncate(File::Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
  return File::Real(file)->pMethods->xSync(File::Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return File::Real(file)->pMethods->xFileSize(File::Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
  return File::Real(file)->pMethods->xLock(File::Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
  return File::Real(file)->pMethods->xUnlock(File::Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* held) {
  return File::Real(file)->pMethods->xCheckReservedLock(File::Real(file), held);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  return File::Real(file)->pMethods->xFileControl(File::Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
  return File::Real(file)->pMethods->xSectorSize(File::Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
  return File::Real(file)->pMethods->xDeviceCharacteristics(File::Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return File::Real(file)->pMethods->xShmMap(File::Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return File::Real(file)->pMethods->xShmLock(File::Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) { File::Real(file)->pMethods->xShmBarrier(File::Real(file)); }

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return File::Real(file)->pMethods->xShmUnmap(File::Real(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** memory) {
  return File::Real(file)->pMethods->xFetch(File::Real(file), offset, count, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
  return File::Real(file)->pMethods->xUnfetch(File::Real(file), offset, memory);
}

// One table for each version that the system's files may have, so that SQLite calls only what
// they have.
constexpr int kLatestMethods = 3;
const std::array<sqlite3_io_methods, kLatestMethods + 1> kMethods = [] {
  std::array<sqlite3_io_methods, kLatestMethods + 1> methods{};
  for (int version = 0; version <= kLatestMethods; ++version) {
    methods[version] = {version,
                        Close,
                        Read,
                        Write,
                        Truncate,
                        Sync,
                        FileSize,
                        Lock,
                        Unlock,
                        CheckReservedLock,
                        FileControl,
                        SectorSize,
                        DeviceCharacteristics,
                        ShmMap,
                        ShmLock,
                        ShmBarrier,
                        ShmUnmap,
                        Fetch,
                        Unfetch};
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

}  // namespace kv
