#include "foundation/tables/data_file.h"

#include "engine/core/resources.h"
#include "foundation/tables/security.h"

namespace kv::DataFile {

std::string Path(std::string_view name, bool enciphered) {
  return std::string(enciphered ? "Data/Encrypt/" : "Data/").append(name);
}

std::optional<std::string> Read(std::string_view name, bool enciphered) {
  std::optional<std::string> text = Resources::LoadText(Path(name, enciphered));
  if (text && enciphered) return Security::Verify(*text);
  return text;
}

}  // namespace kv::DataFile
