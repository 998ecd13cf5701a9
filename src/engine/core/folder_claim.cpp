#include "engine/core/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace kv {

std::unique_ptr<FolderClaim> FolderClaim::Take(const std::filesystem::path& folder,
                                               std::string& error) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const int file =
      open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // Writing a byte finds out a full disk now, before the player has earned anything to lose.
  if (file < 0 || write(file, "\n", 1) != 1) {
    error = fmt::format("The data folder {} cannot be written: {}", folder.string(),
                        std::strerror(errno));
  } else if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    error = fmt::format("The data folder {} is in use by another copy of this program",
                        folder.string());
  } else {
    return std::unique_ptr<FolderClaim>(new FolderClaim(file));
  }
  if (file >= 0) close(file);
  return nullptr;
}

std::unique_ptr<FolderClaim> FolderClaim::Take(const std::filesystem::path& folder) {
  std::string error;
  std::unique_ptr<FolderClaim> claim = Take(folder, error);
  if (!claim) Log::Error("{}", error);
  return claim;
}

FolderClaim::~FolderClaim() { close(file); }

}  // namespace kv
