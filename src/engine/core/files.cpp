#include "engine/core/files.h"

#include <unistd.h>

#include <fmt/core.h>

#include <cstdio>

namespace kv {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::FILE* stream = error ? nullptr : std::fopen(file.c_str(), "rb");
  if (!stream) return std::nullopt;
  std::string bytes(size, '\0');
  const bool complete = std::fread(bytes.data(), 1, size, stream) == size;
  std::fclose(stream);
  if (!complete) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);

  const std::string temporary = file.string() + ".tmp";
  std::FILE* stream = std::fopen(temporary.c_str(), "wb");
  if (!stream) return false;
  bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1;
  written = written && std::fflush(stream) == 0;
  if (durability == Durability::Flushed) written = written && fsync(fileno(stream)) == 0;
  written = std::fclose(stream) == 0 && written;

  if (written && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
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
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace kv
