# Settings that must not stand in the repository. They reach the code through one generated source,
# so that everything else compiles to the same bytes in every checkout.

# A key that is not given is made at the first configure, and then kept in the cache.
function(korvane_key name purpose)
  if("${${name}}" STREQUAL "")
    string(RANDOM LENGTH 32 ALPHABET 0123456789abcdef key)
    set(${name} ${key} CACHE STRING "32 letters and digits that encipher ${purpose}" FORCE)
  endif()
  string(LENGTH "${${name}}" length)
  if(NOT length EQUAL 32 OR NOT "${${name}}" MATCHES "^[0-9A-Za-z]+$")
    message(FATAL_ERROR "${name} must be 32 letters and digits")
  endif()
endfunction()

korvane_key(KORVANE_DATA_KEY "the data files")
korvane_key(KORVANE_TEXT_KEY "texts other than data files")
set(KORVANE_TOOL_SERVER "" CACHE STRING "The https address that the data tools upload to")

set(build_settings_source ${PROJECT_BINARY_DIR}/build_settings.cpp)
file(CONFIGURE OUTPUT ${build_settings_source} @ONLY CONTENT [[
#include "foundation/tables/build_settings.h"

namespace kv::BuildSettings {

std::string_view DataKey() { return "@KORVANE_DATA_KEY@"; }
std::string_view TextKey() { return "@KORVANE_TEXT_KEY@"; }
std::string_view ToolServer() { return R"(@KORVANE_TOOL_SERVER@)"; }
std::string_view DataSourceFolder() { return R"(@PROJECT_SOURCE_DIR@/assets/data)"; }

}  // namespace kv::BuildSettings
]])
