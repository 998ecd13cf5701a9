// A disk that a test can make full, failing or read-only as SQLite sees it, so that no test needs a
// real full disk or the rights to make one. It is a file system layered over the system's, and
// while it exists it is SQLite's default: every store opened meanwhile goes through it, on any
// thread. Open the stores after making it, and close them before it goes.
#pragma once

namespace kv {

class FailingDisk {
 public:
  enum class Fault {
    None,
    Full,      // A write fails as on a disk without space.
    IoError,   // A write fails as on a disk that is going bad.
    ReadOnly,  // Files open for reading only, and none can be made, as in a read-only folder.
  };

  FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();

  // From now on, until the next call.
  static void Set(Fault fault);
};

// While it exists, every file opened on any thread fails with "Too many open files", as in a
// program that holds as many as the system lets it: the limit is lowered to the descriptors in use.
class NoFileDescriptorsLeft {
 public:
  NoFileDescriptorsLeft();
  NoFileDescriptorsLeft(const NoFileDescriptorsLeft&) = delete;
  ~NoFileDescriptorsLeft();

 private:
  uint64_t softLimit = 0;
};

}  // namespace kv
