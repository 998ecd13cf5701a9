// Keeps a folder to one running program, so that two copies never overwrite each other's files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kv {

// The claim ends with the object, or with the process however that ends.
class FolderClaim {
 public:
  // Makes the folder if need be. Null, with the reason in `error`, when it is taken or cannot be
  // made or written. On a file system that keeps no locks the folder is used all the same, and a
  // warning says that a second copy would not be refused.
  static std::unique_ptr<FolderClaim> Take(const std::filesystem::path& folder, std::string& error);

  FolderClaim(const FolderClaim&) = delete;
  ~FolderClaim();

 private:
  explicit FolderClaim(int file) : file(file) {}

  int file;
};

}  // namespace kv
