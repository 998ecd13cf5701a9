/*
 * Joins a folder to the bare name, lets Resources try the extensions, and returns the bytes,
 * passed through Security::Verify when enciphered. One flag picks both the folder and the
 * deciphering, so Exists and Read speak of the same file only when given the same flag.
 */
#include "foundation/tables/data_file.h"

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "foundation/tables/security.h"

namespace kv::DataFile {
namespace {

// As a text resource is found.
constexpr std::string_view kExtensions[] = {".txt", ".csv", ".xml", ".json"};

}  // namespace

std::string Path(std::string_view name, bool enciphered) {
  return std::string(enciphered ? "Data/Encrypt/" : "Data/").append(name);
}

bool Exists(std::string_view name, bool enciphered) {
  return Resources::Locate(Path(name, enciphered), kExtensions).has_value();
}

std::optional<std::string> Read(std::string_view name, std::string& damage, bool enciphered) {
  std::string unreadable;
  std::optional<ResourceFile> file =
      Resources::Read(Path(name, enciphered), kExtensions, unreadable);
  if (!unreadable.empty()) damage = "The data file " + unreadable;
  // Plain bytes go out with no digest check; a missing file ends here too, before Verify.
  if (!file || !enciphered) return file ? std::optional(std::move(file->bytes)) : std::nullopt;

  std::string error;
  std::optional<std::string> content = Security::Verify(file->bytes, error);
  if (!content) damage = fmt::format("The data file {} {}", file->file.string(), error);
  return content;
}

}  // namespace kv::DataFile
