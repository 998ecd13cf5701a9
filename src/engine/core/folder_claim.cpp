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
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = fmt::format("The data folder {} cannot be made: {}", folder.string(), made.message());
    return nullptr;
  }
  const int file =
      open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // Writing a byte finds out a full disk now, before the player has earned anything to lose.
  if (file < 0 || write(file, "\n", 1) != 1) {
    error = fmt::format("The data folder {} cannot be written: {}", folder.string(),
                        std::strerror(errno));
  } else if (flock(file, LOCK_EX | LOCK_NB) == 0) {
    return std::unique_ptr<FolderClaim>(new FolderClaim(file));
  } else if (errno == EWOULDBLOCK) {
    error = fmt::format("The data folder {} is in use by another copy of this program",
                        folder.string());
  } else {
    // Some file systems keep no locks. Refusing would leave the player no way to play there at
    // all, where the risk is only that of starting two copies at once.
    Log::Warning(
        "The data folder {} cannot be kept to this copy of the program ({}): another "
        "copy started on it would not be refused",
        folder.string(), std::strerror(errno));
    return std::unique_ptr<FolderClaim>(new FolderClaim(file));
  }
  if (file >= 0) close(file);
  return nullptr;
}

FolderClaim::~FolderClaim() { close(file); }

}  // namespace kv
