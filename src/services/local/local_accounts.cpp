#include "services/local/local_accounts.h"

#include <fmt/core.h>

#include <random>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// Why `text` is not a file of ours, or the empty text. The values of the right type are read
// whatever the rest holds.
std::string ReadValues(const std::string& text, std::map<std::string, std::string>& values) {
  // The parser's own message would quote the text, and with it an id.
  const std::optional<Json> document = ParseJson(text);
  if (!document) return "it is not JSON, or is cut short";
  if (!document->is_object()) return "it holds no object";

  std::string fault;
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (fault.empty()) {
      fault = "a value is not a text";  // Keys may hold ids, which are never logged.
    }
  }
  return fault;
}

}  // namespace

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
  std::string fault;
  std::error_code error;
  if (const std::optional<std::string> text = ReadFile(file, error)) {
    fault = ReadValues(*text, values);
  } else if (error) {
    // The file cannot even be looked at when its folder cannot be searched.
    std::error_code hidden;
    const bool isHidden = fs::status(file, hidden).type() == fs::file_type::none;
    unreadablePath = isHidden ? file.parent_path() : file;
    unreadable = error.message();
    Log::Error("{} {} cannot be read: {}. It is left as it is, and no account is made in its place",
               isHidden ? "The folder of the saved sign-in" : "The saved sign-in",
               unreadablePath.string(), unreadable);
    return;
  }
  if (fault.empty()) return;

  // The values that could be read serve this run; the file may yet be worth something to its
  // player, so it stays whole.
  isDamaged = true;
  Log::Error(
      "The saved sign-in {} cannot be read: {}. It is left as it is until the player is told, "
      "and then set aside as {}",
      file.string(), fault, AsidePath().string());
}

fs::path LocalAccounts::AsidePath() const { return kv::AsidePath(file); }

void LocalAccounts::SettleDamage() {
  if (!isDamaged) return;
  isKept = false;
  Keep();
}

bool LocalAccounts::SetAside() {
  std::error_code error;
  const fs::path aside = kv::SetAside(file, error);
  std::error_code unknown;
  if (error && fs::exists(file, unknown)) {
    Log::Error("Cannot set the damaged {} aside as {}: {}", file.string(), AsidePath().string(),
               error.message());
    return false;
  }
  if (!error) {
    // What could be read of it may still sign in, and it may come from a build that let others
    // read it.
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, unknown);
    Log::Warning("The damaged {} is kept as {}", file.string(), aside.string());
  }
  isDamaged = false;
  return true;
}

bool LocalAccounts::Save() {
  // An id is all it takes to log in, so the folder is closed to other users before one is written,
  // and so is the file, whose mode goes with it wherever it is copied or its folder is moved.
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  fs::permissions(file.parent_path(), fs::perms::owner_all, error);
  if (!unreadable.empty()) {
    Log::Error("Cannot write {}: what it holds could not be read, and would be lost",
               file.string());
    return false;
  }
  // A damaged file is never written over.
  if (isDamaged && !error && !SetAside()) return false;
  if (!error && WriteFile(file, Json(values).dump(2), Durability::Flushed, Access::Owner)) {
    return true;
  }
  Log::Error("Cannot write {}", file.string());
  return false;
}

}  // namespace kv
