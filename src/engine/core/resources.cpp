#include "engine/core/resources.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/core/files.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using Key = std::pair<std::type_index, std::string>;

struct Entry {
  std::shared_ptr<void> resource;  // A faulty file is held as null, so that it is reported once.
  bool keptAcrossReset = false;
  bool fromEarlierGame = false;
};

std::map<Key, Entry> cache;
// Of the faulty files, for those who have to say why they cannot go on without one.
std::map<Key, std::string> faults;

std::mutex mountMutex;
std::vector<fs::path> mounted;

// Of the files that are there but that the system would not give, by resource path: their faults
// carry its reason. Reading may happen on any thread.
std::mutex unreadableMutex;
std::map<std::string, std::string, std::less<>> unreadable;

const GlobalReset kReset([] {
  std::erase_if(cache, [](const auto& entry) { return !entry.second.keptAcrossReset; });
  for (auto& [key, entry] : cache) entry.fromEarlierGame = true;
  faults.clear();
  {
    const std::lock_guard lock(unreadableMutex);
    unreadable.clear();
  }
  const std::lock_guard lock(mountMutex);
  mounted.clear();
});

bool AnyMounted() {
  const std::lock_guard lock(mountMutex);
  return !mounted.empty();
}

std::vector<fs::path> Roots() {
  static const fs::path shipped = ProgramFile().parent_path().parent_path() / "resources";
  const std::lock_guard lock(mountMutex);
  std::vector<fs::path> roots(mounted.rbegin(), mounted.rend());
  roots.push_back(shipped / "authored");
  roots.push_back(shipped / "generated");
  return roots;
}

// Some paths are put together from what a server sent.
bool StaysInsideRoot(std::string_view path) {
  return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  static constexpr std::string_view kTextExtensions[] = {".txt", ".csv", ".xml", ".json"};
  std::optional<ResourceFile> file = Read(path, kTextExtensions);
  if (!file) return std::nullopt;
  return std::move(file->bytes);
}

std::optional<fs::path> Resources::Locate(std::string_view path, Extensions extensions) {
  if (!StaysInsideRoot(path)) return std::nullopt;
  for (const fs::path& root : Roots()) {
    for (const std::string_view extension : extensions) {
      fs::path file = root / path;
      file += extension;
      if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
  }
  return std::nullopt;
}

std::optional<ResourceFile> Resources::Read(std::string_view path, Extensions extensions) {
  std::string fault;
  return Read(path, extensions, fault);
}

std::optional<ResourceFile> Resources::Read(std::string_view path, Extensions extensions,
                                            std::string& fault) {
  fault.clear();
  const std::optional<fs::path> file = Locate(path, extensions);
  if (!file) return std::nullopt;
  std::error_code error;
  std::optional<std::string> bytes = ReadFile(*file, error);
  if (!bytes) {
    // Too many open files, no memory or a failing disk: the file itself may well be whole.
    fault = fmt::format("{} cannot be read: {}", file->string(),
                        error ? error.message() : "it was gone as it was opened");
    const std::lock_guard lock(unreadableMutex);
    if (unreadable.try_emplace(std::string(path), fault).second) Log::Error("{}", fault);
    return std::nullopt;
  }
  return ResourceFile{std::string(path), *file, *std::move(bytes)};
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::set<std::string> paths;
  for (const fs::path& root : Roots()) {
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      if (!entry.is_regular_file()) continue;
      paths.insert(entry.path().lexically_relative(root).replace_extension().string());
    }
  }
  return {paths.begin(), paths.end()};
}

void Resources::UnloadUnused() {
  // Dropping a material can leave its texture unused in turn. What an earlier game left is kept
  // for the games to come, whoever holds it now.
  const auto unused = [](const auto& entry) {
    return entry.second.resource.use_count() == 1 && !entry.second.fromEarlierGame;
  };
  while (std::erase_if(cache, unused) > 0) {
  }
}

std::vector<std::string> Resources::Loaded() {
  std::set<std::string> paths;
  for (const auto& [key, resource] : cache) paths.insert(key.second);
  return {paths.begin(), paths.end()};
}

void Resources::Mount(const fs::path& folder) {
  std::erase_if(cache, [](const auto& entry) { return entry.second.fromEarlierGame; });
  const std::lock_guard lock(mountMutex);
  mounted.push_back(folder);
}

std::shared_ptr<void> Resources::Obtain(std::type_index kind, std::string_view path,
                                        const Reader& read, Decoder decode, bool keptAcrossReset) {
  Key key(kind, std::string(path));
  if (const auto cached = cache.find(key); cached != cache.end()) return cached->second.resource;

  const std::optional<ResourceFile> file = read();
  if (!file) return nullptr;
  std::string error;
  std::shared_ptr<void> resource = decode(*file, error);
  if (!resource) {
    std::string fault = fmt::format("{}: {}", file->file.string(), error);
    RepeatsFault(fault) ? Log::HandOn(fault) : Log::Error("{}", fault);
    faults[key] = std::move(fault);
  }
  // A faulty file is reported again by the next game, and a mounted folder is gone after the reset.
  const bool kept = keptAcrossReset && resource && !AnyMounted();
  Entry& entry = cache[std::move(key)];
  entry = {std::move(resource), kept};
  return entry.resource;
}

void Resources::LogFault(std::string_view path, const std::string& fault) {
  if (faults.try_emplace(Key(typeid(void), path), fault).second) Log::Error("{}", fault);
}

bool Resources::RepeatsFault(std::string_view reason) {
  const auto repeats = [reason](const auto& fault) {
    return reason.find(fault.second) != std::string_view::npos;
  };
  const std::lock_guard lock(unreadableMutex);
  return std::ranges::any_of(faults, repeats) || std::ranges::any_of(unreadable, repeats);
}

std::string Resources::Fault(std::type_index kind, std::string_view path) {
  if (const auto fault = faults.find(Key(kind, std::string(path))); fault != faults.end()) {
    return fault->second;
  }
  const std::lock_guard lock(unreadableMutex);
  const auto fault = unreadable.find(path);
  return fault != unreadable.end() ? fault->second : "";
}

}  // namespace kv
