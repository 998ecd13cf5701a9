// Files of the game, found by kind and by a path without extension.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace kv {

struct ResourceFile {
  std::string path;            // As asked for: "Icon/Hero/5".
  std::filesystem::path file;  // Where it was found, with its extension.
  std::string bytes;
};

// A kind of resource is a class with these two members:
//
//   static constexpr std::string_view kExtensions[] = {".png", ".svg"};
//   // Gives null and the reason when the file is faulty.
//   static std::shared_ptr<Texture> Decode(const ResourceFile& file, std::string& error);
//
// A kind that is plain data, which nobody changes once it is decoded, may add
//
//   static constexpr bool kKeptAcrossReset = true;
//
// and then the global reset keeps what was read from the shipped files with no folder mounted, so
// that the next game need not decode it again.
class Resources {
 public:
  using Extensions = std::span<const std::string_view>;

  // Loads once and shares afterwards. A miss gives null and logs nothing, since callers probe; a
  // faulty file gives null and one error, unless its fault repeats one logged already.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return Obtain<T>(path, [path] { return Read(path, T::kExtensions); });
  }

  // What was wrong with the faulty file at `path`, naming it; else empty. A file that is faulty
  // for want of another hands on that one's fault, which is what was logged.
  template <class T>
  static std::string Fault(std::string_view path) {
    return Fault(typeid(T), path);
  }

  // For a loader that reads a file by itself, such as one that a template includes: logs the fault
  // of the file at `path`, which names it, once a game, and keeps it for RepeatsFault.
  static void LogFault(std::string_view path, const std::string& fault);

  // Whether the reason why something cannot be used or made hands on the fault of a file that was
  // logged already. Each fault is logged once, by the loader that found it; those who cannot go on
  // for want of that file pass it up (Log::HandOn) without logging it again.
  static bool RepeatsFault(std::string_view reason);

  // Reads the file on another thread, and decodes it on this one when it is asked for.
  template <class T>
  class Request {
   public:
    explicit Request(std::string path)
        : path(path),
          file(std::async(std::launch::async, [path] { return Read(path, T::kExtensions); })) {}

    bool IsDone() const {
      return file.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    std::shared_ptr<T> Get() const {
      return Obtain<T>(path, [this] { return file.get(); });
    }

   private:
    std::string path;
    std::shared_future<std::optional<ResourceFile>> file;
  };

  // A ".txt", ".csv", ".xml" or ".json" file, byte for byte and never cached.
  static std::optional<std::string> LoadText(std::string_view path);

  // Finding and reading are safe on any thread.
  static std::optional<std::filesystem::path> Locate(std::string_view path, Extensions extensions);
  static std::optional<ResourceFile> Read(std::string_view path, Extensions extensions);
  // The same, with `fault` naming the file and the system's reason when it is there but cannot be
  // read; that is logged once a game, and the file's Fault from then on. A miss leaves it clear.
  static std::optional<ResourceFile> Read(std::string_view path, Extensions extensions,
                                          std::string& fault);

  // The paths of all resources under a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);

  // Drops what nobody holds, but for what an earlier game kept.
  static void UnloadUnused();

  // The paths of what is loaded now, sorted, so that a test can tell what a scene change left.
  static std::vector<std::string> Loaded();

  // Searches `folder` before all others, until the next global reset. From the start, the search
  // covers resources/authored and then resources/generated, beside the program's own folder. What
  // an earlier game kept is dropped, so that the folder's files win over it.
  static void Mount(const std::filesystem::path& folder);

 private:
  using Reader = std::function<std::optional<ResourceFile>()>;
  using Decoder = std::shared_ptr<void> (*)(const ResourceFile&, std::string&);

  template <class T>
  static std::shared_ptr<T> Obtain(std::string_view path, const Reader& read) {
    const Decoder decode = [](const ResourceFile& file,
                              std::string& error) -> std::shared_ptr<void> {
      return T::Decode(file, error);
    };
    constexpr bool keptAcrossReset = requires { requires T::kKeptAcrossReset; };
    return std::static_pointer_cast<T>(Obtain(typeid(T), path, read, decode, keptAcrossReset));
  }
  static std::shared_ptr<void> Obtain(std::type_index kind, std::string_view path,
                                      const Reader& read, Decoder decode, bool keptAcrossReset);
  static std::string Fault(std::type_index kind, std::string_view path);
};

}  // namespace kv
