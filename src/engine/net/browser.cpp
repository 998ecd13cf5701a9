/*
 * Opens web addresses through SDL, or through a replacement function when one is set, after
 * checking them.
 */
#include "engine/net/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/global_reset.h"
#include "engine/core/log.h"

namespace kv {
namespace {

// Empty means that SDL opens the address.
std::function<void(const std::string&)> replacement;
const GlobalReset kReset([] { replacement = nullptr; });

bool IsHttpsAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  // Taken as unsigned, since a byte above 0x7f may be negative as a plain char and would then pass
  // for a control character.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
  return address.starts_with(kScheme) && address.size() > kScheme.size() &&
         std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

void Browser::Open(const std::string& address) {
  if (address.empty()) return;
  if (!IsHttpsAddress(address)) {
    Log::Warning("Not opened, as it is no https address: {}", address);
  } else if (replacement) {
    replacement(address);
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
  }
}

void Browser::SetOpener(std::function<void(const std::string&)> opener) {
  replacement = std::move(opener);
}

}  // namespace kv
