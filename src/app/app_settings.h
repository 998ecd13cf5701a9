// The addresses and identifiers that belong to whoever publishes the game.
#pragma once

#include <array>
#include <string>

namespace kv {

struct AppSettings {
  std::string serverAddress;  // "https://host:port", with no '/' at the end.
  std::string socialPage;     // May be empty.

  std::string adApplicationId;
  std::array<std::string, 2> boosterAdUnitID;
  std::array<std::string, 2> heroAdUnitID;
  std::string postAdUnitID;
  std::string shopAdUnitID;

  // Those in force. The wiring sets them before the first scene.
  static AppSettings& Current();
};

}  // namespace kv
