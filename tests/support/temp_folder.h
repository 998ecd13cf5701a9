// A folder that lasts as long as one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/files.h"

namespace kv {

// Makes a uniquely named folder under the system's temporary directory when constructed, and
// removes it with all it holds when destroyed.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "korvane-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error code, a removal that fails does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }

  void Write(const std::string& file, std::string_view bytes) const {
    WriteFile(path / file, bytes, Durability::Cached);
  }

 private:
  std::filesystem::path path;
};

}  // namespace kv
