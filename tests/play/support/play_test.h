// The whole game, played by touch against the real local server, from a new account.
//
//   TEST_F(PlayTest, TheShopOpens) {
//     EnterLobby();
//     Tap("Home/Shop");
//     Look("shop");
//   }
//
// With KORVANE_SCREENSHOTS set to a folder the game is drawn, and every Look saves a picture there.
// KORVANE_SIZE, such as 1024x768, then gives the screen's size.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "foundation/text/localization.h"
#include "lobby/stack/screen_type.h"
#include "play/support/test_wire.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace kv {

class Game;
struct LocalServices;

// Every language of the game, for a test that runs once in each:
// INSTANTIATE_TEST_SUITE_P(, Looks, testing::ValuesIn(kLanguages), LanguageName).
inline constexpr std::array kLanguages = {
    Localization::Locale::Korean, Localization::Locale::English, Localization::Locale::Chinese,
    Localization::Locale::ChineseTW, Localization::Locale::Japanease};
inline std::string LanguageName(const testing::TestParamInfo<Localization::Locale>& test) {
  return std::string(Localization::LocaleName(test.param));
}

// A test fails if it logs an error that it has not expected.
class PlayTest : public testing::Test, public Driver {
 protected:
  PlayTest();
  ~PlayTest() override;
  void TearDown() override;

  // Starts the program at the title, after ending the run before. The data folder stays.
  void Launch();
  // From the title to its "tap to start", by way of the terms and a guest sign-in if they are
  // asked.
  void SignIn();
  // From wherever the title is, or from no run at all, to a quiet lobby with its notice closed.
  void EnterLobby();

  // Steps until every request has been answered.
  void AwaitServer();
  // Once its card is up, watches an advertisement to the end and closes it.
  void WatchAd();
  void PressBack() { Key(kv::Key::Escape); }
  // Moves the wall clock of game and server on. Nothing else does.
  void PassTime(int64_t seconds) { now += seconds; }

  // Fails the test if a shown label overflows, lacks a glyph or has no text for its key, at any of
  // 4:3, 16:9 and 21:9.
  void Look(const std::string& name);

  // The screen or popup on top of the stack, and the text of the open message box or "".
  static std::optional<ScreenType> TopScreen();
  static std::string BoxText();
  static std::string Say(std::string_view key) { return Localization::GetString(key); }

  TestWire& Wire() const { return *wire; }
  const std::filesystem::path& DataFolder() const {
    return dataFolder.empty() ? dataDir.Path() : dataFolder;
  }
  LocalServices& GetServices() const;

  // Ends the present run, checking its errors. The data folder stays.
  void EndRun();

  Localization::Locale language = Localization::Locale::English;  // Of the first run.
  int expectedErrors = 0;                                         // In the present run.
  // The next run draws off screen, for screenshots only, as with KORVANE_SCREENSHOTS.
  bool drawn = false;
  std::filesystem::path dataFolder;  // Empty for a folder of the test's own.

 private:
  TempFolder dataDir;
  std::atomic<int64_t> now = 1'800'000'000;
  std::unique_ptr<Game> game;
  TestWire* wire = nullptr;
};

}  // namespace kv
