// The persistent key-value store. Changes reach the disk at the end of their frame.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

class Settings {
 public:
  // Until a file is opened the values live in memory only. A damaged file is set aside, and the
  // defaults serve. One that is there but cannot be read is left as it is: the defaults serve this
  // run, nothing is saved over it, and it is told as a save failure.
  static void Open(const std::filesystem::path& file);
  // Where the damaged file that Open found now is, once, so that the player can be told.
  static std::optional<std::filesystem::path> TakeDamage();

  // A file that the values could not be saved to, and the system's reason.
  struct SaveFailure {
    std::filesystem::path file;
    std::string reason;
  };
  // The first failed save of this run, once, so that the player can be told that the values last
  // only as long as the run.
  static std::optional<SaveFailure> TakeSaveFailure();

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);

  // A value of the other kind reads as absent.
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetText(std::string_view key, std::string_view value);

  // Writes now, if anything has changed. Changes that cannot be written stay to be written at the
  // next save, and the failure is logged once until one succeeds.
  static void Save();
};

}  // namespace kv
