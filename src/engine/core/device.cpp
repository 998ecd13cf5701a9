/*
 * Answers from uname, the locale variables, /proc/self/statm and the C library's allocator.
 * Nothing is kept between calls, so each one asks the system anew.
 */
#include "engine/core/device.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace kv {
namespace {

utsname System() {
  utsname names{};
  uname(&names);
  return names;
}

std::string_view Locale() {
  // The first variable that is set and not empty wins, in the order in which POSIX ranks them for
  // messages.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace

std::string Device::OperatingSystem() {
  const utsname system = System();
  return std::string(system.sysname) + ' ' + system.release;
}

std::string Device::Model() { return System().machine; }

std::string Device::Language() {
  // The first matching prefix wins, so the longer Chinese entries must stay before "zh":
  // "zh_TW.UTF-8" is traditional, while "zh_CN.UTF-8" falls through to simplified.
  static constexpr std::pair<std::string_view, const char*> kNames[] = {
      {"C", "English"},
      {"POSIX", "English"},
      {"en", "English"},
      {"ko", "Korean"},
      {"ja", "Japanese"},
      {"zh_TW", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh", "ChineseSimplified"},
      {"de", "German"},
      {"es", "Spanish"},
      {"fr", "French"},
      {"it", "Italian"},
      {"pt", "Portuguese"},
      {"ru", "Russian"}};
  for (const auto& [prefix, name] : kNames) {
    if (Locale().starts_with(prefix)) return name;
  }
  return "Unknown";
}

double Device::ResidentMegabytes() {
  double totalPages = 0;
  double residentPages = 0;
  // Both counts are in pages; 25,600 resident pages of 4096 bytes give 100. If the file can't be
  // read, the result is 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Device::ReturnFreedMemory() { malloc_trim(0); }

}  // namespace kv
