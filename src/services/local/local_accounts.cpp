#include "services/local/local_accounts.h"

#include <fmt/core.h>

#include <random>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace kv {

namespace fs = std::filesystem;

LocalAccounts::LocalAccounts(fs::path file) : file(std::move(file)) {
  if (!this->file.empty()) Load();
}

std::string LocalAccounts::NewId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string LocalAccounts::Get(const std::string& key) const {
  const auto found = values.find(key);
  return found != values.end() ? found->second : std::string();
}

std::string LocalAccounts::GetOrMakeId(const std::string& key) {
  if (Get(key).empty()) Set(key, NewId());
  return Get(key);
}

void LocalAccounts::Set(const std::string& key, const std::string& value) {
  values[key] = value;
  isKept = false;
  Keep();
}

bool LocalAccounts::Keep() {
  if (!isKept && (file.empty() || Save())) isKept = true;
  return isKept;
}

void LocalAccounts::Load() {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return;

  const std::optional<Json> document = ParseJson(*text);
  if (!document || !document->is_object()) {
    const fs::path aside = file.string() + ".damaged";
    Log::Error("{} is damaged; it is kept as {}", file.string(), aside.string());
    std::error_code ignored;
    fs::rename(file, aside, ignored);
    return;
  }
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
  }
}

bool LocalAccounts::Save() const {
  // An id is all it takes to log in, so the folder is closed to other users before one is written.
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  fs::permissions(file.parent_path(), fs::perms::owner_all, error);
  if (!error && WriteFile(file, Json(values).dump(2))) return true;
  Log::Error("Cannot write {}", file.string());
  return false;
}

}  // namespace kv
