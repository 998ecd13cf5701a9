// Opens web pages in the player's own browser.
#pragma once

#include <functional>
#include <string>

namespace kv {

class Browser {
 public:
  // Addresses come from servers and settings, and the system would run any scheme it knows, so
  // all but https addresses are refused with a warning. An empty address does nothing.
  static void Open(const std::string& address);

  // Puts `opener` in the place of the system's browser; null brings that back.
  static void SetOpener(std::function<void(const std::string& address)> opener);
};

}  // namespace kv
