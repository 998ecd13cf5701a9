// What was chosen when the build was configured. cmake/build_settings.cmake writes the definitions.
#pragma once

#include <string_view>

namespace kv::BuildSettings {

// KORVANE_DATA_KEY, which enciphers the data files, and KORVANE_TEXT_KEY, for any other text.
std::string_view DataKey();
std::string_view TextKey();
// KORVANE_TOOL_SERVER: where XmlData uploads to. Empty when there is no such server.
std::string_view ToolServer();
// The checkout's assets/data/ folder, which the editing tools write to.
std::string_view DataSourceFolder();

}  // namespace kv::BuildSettings
