// Whole-file reading and all-or-nothing writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

enum class Durability {
  Flushed,  // Survives a power cut: for what the player has earned or chosen.
  Cached,   // Survives a crash of the program: for what can be made again.
};

enum class Access {
  Shared,  // As the user's file-creation mask leaves it.
  Owner,   // Its owner's alone, from before its first byte: for what holds a secret.
};

std::optional<std::string> ReadFile(const std::filesystem::path& file);
// The same, with the system's reason in `error` when the file is there but cannot be read. A file
// that is simply absent leaves it clear.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::error_code& error);

// Writes a temporary file and renames it, so a failure leaves the old file whole. Makes the
// folders on the way. The file takes the temporary's mode, so an Owner file written over one that
// others could read is the owner's alone from then on.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes,
               Durability durability = Durability::Flushed, Access access = Access::Shared);
// The same, with the system's reason in `error` when it fails.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability,
               std::error_code& error, Access access = Access::Shared);

// Where a damaged `file` is kept for its owner to look at: beside it as NAME.damaged, or as
// NAME.damaged-2, -3 and on when earlier copies are there, so that none is ever written over.
std::filesystem::path AsidePath(const std::filesystem::path& file);

// Moves a damaged `file` to its AsidePath, and returns that; empty, with `error` set, when it could
// not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& error);

// The running program's own file.
std::filesystem::path ProgramFile();

}  // namespace kv
