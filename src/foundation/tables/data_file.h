// Reads the game's data files (tables, skill data, texts), deciphering them when the build says so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/tables/build_option_define.h"

namespace kv::DataFile {

// The resource path of the data file `name`.
std::string Path(std::string_view name, bool enciphered = BuildOptionDefine::useEncrypt);

// Whether the data file `name` is there, without reading it.
bool Exists(std::string_view name, bool enciphered = BuildOptionDefine::useEncrypt);

// The content. None when the file is missing, which the caller reports in its own words, or when
// it is damaged or cannot be read, which `damage` then tells in one line that names the file (and
// the system's reason). A file whose digest
// checks out is never damaged, even when it is empty.
std::optional<std::string> Read(std::string_view name, std::string& damage,
                                bool enciphered = BuildOptionDefine::useEncrypt);

}  // namespace kv::DataFile
