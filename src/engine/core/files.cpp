/*
 * Reads whole files into memory, and replaces them through a temporary file, so that the target
 * changes only by a rename. The short overloads hand on to the long ones and drop the error.
 * Failures come back as an empty optional or as false, with errno copied out before a clean-up
 * call can change it. SetAside moves a file to the first free name that AsidePath finds.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>

namespace kv {

namespace {

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

// Neither an absent file nor a missing folder on its way hides anything that could be lost.
bool IsAbsence(const std::error_code& error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code unknown;
  return ReadFile(file, unknown);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::error_code& error) {
  error.clear();
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    if (IsAbsence(error)) error.clear();
    return std::nullopt;
  }
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (!stream) {
    error = LastSystemError();
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  // An empty file asks for 0 bytes and gets 0, so it counts as complete and returns an empty
  // string, not nullopt.
  const bool complete = std::fread(bytes.data(), 1, size, stream) == size;
  // A file that shrank while it was read is short, with no error of the system's.
  if (!complete) {
    error = std::ferror(stream) ? LastSystemError() : std::make_error_code(std::errc::io_error);
  }
  std::fclose(stream);
  if (!complete) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability,
               Access access) {
  std::error_code unknown;
  return WriteFile(file, bytes, durability, unknown, access);
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability,
               std::error_code& error, Access access) {
  error.clear();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  error.clear();  // A folder that could not be made fails the opening below, with its reason.

  // In the same folder the rename below stays within one file system, where it replaces the target
  // in a single step.
  const std::string temporary = file.string() + ".tmp";
  constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
  constexpr mode_t kAnyone = kOwnerOnly | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  const bool isPrivate = access == Access::Owner;
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                              isPrivate ? kOwnerOnly : kAnyone);
  // A temporary left by a write cut short keeps the mode it was made with.
  if (descriptor >= 0 && isPrivate && fchmod(descriptor, kOwnerOnly) != 0) {
    error = LastSystemError();
    close(descriptor);
    std::remove(temporary.c_str());
    return false;
  }
  // From here the stream owns the descriptor and fclose closes both. Only a failed fdopen leaves
  // it to be closed by hand.
  std::FILE* stream = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
  if (!stream) {
    error = LastSystemError();
    if (descriptor >= 0) close(descriptor);
    return false;
  }
  // fwrite answers 0 for an item of no bytes, so empty content has to pass without the call.
  bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1;
  written = written && std::fflush(stream) == 0;
  // fflush has only handed the bytes to the system. fsync waits for the disk, and comes before the
  // rename so that the name does not pass to contents still in memory.
  if (durability == Durability::Flushed) written = written && fsync(fileno(stream)) == 0;
  if (!written) error = LastSystemError();
  // The stream is closed whatever happened before, but a failure here is recorded only if nothing
  // failed earlier, so the first reason stands.
  if (std::fclose(stream) != 0 && written) {
    written = false;
    error = LastSystemError();
  }

  if (written && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
  if (written) error = LastSystemError();
  std::remove(temporary.c_str());
  return false;
}

std::filesystem::path AsidePath(const std::filesystem::path& file) {
  std::error_code unknown;
  std::filesystem::path aside = file.string() + ".damaged";
  for (int copy = 2; std::filesystem::exists(aside, unknown); ++copy) {
    aside = fmt::format("{}.damaged-{}", file.string(), copy);
  }
  return aside;
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& error) {
  std::filesystem::path aside = AsidePath(file);
  std::filesystem::rename(file, aside, error);
  if (error) aside.clear();
  return aside;
}

std::filesystem::path ProgramFile() {
  std::error_code error;
  // On Linux this link leads to the running executable. The path is empty if it cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace kv
