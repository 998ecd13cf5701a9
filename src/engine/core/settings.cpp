/*
 * Holds the settings as one JSON object in memory, read by Open and written back by Save when
 * something has changed. An empty `store.file` is what turns saving off: the getters and setters
 * go on working, but their changes end with the run. Trouble with the file is logged here and also
 * left in `damage` and `unsaved`, for the caller to collect once through the Take methods.
 */
#include "engine/core/settings.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/files.h"
#include "engine/core/global_reset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace kv {
namespace {

struct Store {
  std::filesystem::path file;
  Json values = Json::object();
  bool changed = false;
  bool failing = false;  // The last save failed, and said so.
  std::optional<std::filesystem::path> damage;
  std::optional<Settings::SaveFailure> unsaved;
  bool isUnsavedTold = false;  // Only the first failure of a run reaches the player.
} store;

const GlobalReset kReset([] { store = {}; });

void Set(std::string_view key, Json value) {
  Json& slot = store.values[std::string(key)];
  // Setting the value that is there already causes no write. A new key starts as null, which
  // differs from any number or text. An earlier change stays marked.
  store.changed |= slot != value;
  slot = std::move(value);
}

}  // namespace

void Settings::Open(const std::filesystem::path& file) {
  // Starts afresh: values, unsaved changes and untaken reports of a file opened before are
  // dropped.
  store = {.file = file};
  std::string fault;
  std::error_code unreadable;
  if (const std::optional<std::string> text = ReadFile(file, unreadable)) {
    std::optional<Json> values = ParseJson(*text);
    if (values && values->is_object()) {
      store.values = *std::move(values);
      return;
    }
    fault = values ? "it holds no object" : "it is not JSON, or is cut short";
  } else if (unreadable) {
    // No damage, and it may pass: the file stays as it is, and this run does not write over it.
    store.file.clear();
    const std::string reason = fmt::format("it cannot be read: {}", unreadable.message());
    Log::Error(
        "The settings {} cannot be read: {}. The defaults serve this run, and nothing is "
        "saved over the file",
        file.string(), unreadable.message());
    store.unsaved = {file, reason};
    store.isUnsavedTold = true;
    return;
  } else {
    // Neither text nor an error: the defaults serve, and the path is kept, so the first change
    // creates the file.
    return;
  }

  std::error_code error;
  const std::filesystem::path aside = SetAside(file, error);
  if (aside.empty()) {
    // Saving would write over the damaged file, so this run keeps its changes in memory, and the
    // player hears that they last only as long as the run.
    store.file.clear();
    store.damage = file;
    store.unsaved = {file, fmt::format("it cannot be set aside: {}", error.message())};
    store.isUnsavedTold = true;
    Log::Error(
        "The settings {} cannot be read: {}. The defaults serve this run, and nothing is saved, "
        "since the file cannot be set aside as {}: {}",
        file.string(), fault, AsidePath(file).string(), error.message());
    return;
  }
  Log::Error(
      "The settings {} cannot be read: {}. They are back to their defaults, and the file "
      "is kept as {}",
      file.string(), fault, aside.string());
  // The path stays in `store.file`, so later saves write a new file there beside the one set
  // aside.
  store.damage = aside;
}

std::optional<std::filesystem::path> Settings::TakeDamage() {
  return std::exchange(store.damage, {});
}

std::optional<Settings::SaveFailure> Settings::TakeSaveFailure() {
  return std::exchange(store.unsaved, {});
}

bool Settings::Has(std::string_view key) { return store.values.contains(key); }

void Settings::Remove(std::string_view key) {
  store.changed |= store.values.erase(std::string(key)) > 0;
}

int Settings::GetInt(std::string_view key, int fallback) {
  const auto value = store.values.find(key);
  // A missing key or another type gives the fallback: 3.5 and "3" both do.
  return value != store.values.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

std::string Settings::GetText(std::string_view key, std::string_view fallback) {
  const auto value = store.values.find(key);
  if (value != store.values.end() && value->is_string()) return value->get<std::string>();
  return std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }

void Settings::SetText(std::string_view key, std::string_view value) { Set(key, value); }

void Settings::Save() {
  if (!store.changed || store.file.empty()) return;
  std::error_code error;
  // A failed write leaves the mark set, so the next call tries again. Text that is not valid UTF-8
  // gets replacement characters, where the default handler would throw.
  store.changed =
      !WriteFile(store.file, store.values.dump(2, ' ', false, Json::error_handler_t::replace),
                 Durability::Flushed, error);
  // Logs once for each run of failures. If three saves fail, one succeeds and the next fails,
  // there are two log entries, but `unsaved` is filled only the first time, since success clears
  // `failing` and not `isUnsavedTold`.
  if (store.changed && !std::exchange(store.failing, true)) {
    Log::Error("The settings could not be saved to {}: {}", store.file.string(), error.message());
    if (!std::exchange(store.isUnsavedTold, true)) store.unsaved = {store.file, error.message()};
  }
  if (!store.changed) store.failing = false;
}

}  // namespace kv
