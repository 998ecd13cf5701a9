/*
 * Language files, the fallback between languages and the word filter are checked here. The
 * language comes from the SystemLanguage setting, and the first look-up loads its file; if that is
 * missing, the texts switch to Korean or English by the device's language and the setting is
 * rewritten. Since a missing file can't be arranged in place, one test builds a copy of the
 * program and its resources and runs a disabled test there as a child process. A damaged file,
 * unlike a missing one, ends the game.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "foundation/data_test.h"
#include "foundation/text/localization.h"
#include "foundation/util/vex_utility.h"

namespace kv {
namespace {

using TextTest = DataTest;
// Set on the child's command line and required by the disabled test, which thereby fails at once
// when started in the ordinary program.
constexpr const char* kCopyVariable = "KORVANE_RESOURCES_COPY";
using Locale = Localization::Locale;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST_F(TextTest, ALanguageFileIsKeyValueLines) {
  // The first '=' splits a line, so "a=b=c" gives "b=c", and a lone \r ends a line too. A line
  // without a key is dropped. "//" marks a comment just at the very start, so the indented one
  // becomes a key. Trimming covers the wide and no-break spaces, and the later of two equal keys
  // wins.
  EXPECT_THAT(
      Localization::Parse("title = Hello\\nWorld \r\n"
                          "a=b=c\r=value\nkey=\n=\n\n"
                          "//comment=1\n //spaced=2\n"
                          "twice=1\ntwice=\u3000later\u00a0"),
      UnorderedElementsAre(Pair("title", "Hello\nWorld"), Pair("a", "b=c"), Pair("value", ""),
                           Pair("key", ""), Pair("//spaced", "2"), Pair("twice", "later")));
}

TEST_F(TextTest, LookUpsFallBackToTheKeyAndPatternsToThemselves) {
  Settings::SetInt("SystemLanguage", 5);
  WriteData("Japanease", "wins={0} of {1:0.00}\nbroken={0");
  EXPECT_EQ(Localization::LocaleString(), "-JA");
  // An argument that looks like a placeholder goes in as plain text and is not filled in again.
  EXPECT_EQ(Localization::GetStringFormat("wins", "{1}", 2), "{1} of 2.00");
  EXPECT_EQ(Localization::GetStringFormat("wins"), "{0} of {1:0.00}");
  EXPECT_EQ(Localization::GetStringFormat("broken", 1), "{0");
  EXPECT_EQ(Localization::GetString("absent"), "absent");
  EXPECT_TRUE(Localization::Contains("wins"));
  EXPECT_FALSE(Localization::Contains("Wins"));

  Localization::Singleton().SetLanguage(Locale::English);
  EXPECT_EQ(Settings::GetInt("SystemLanguage"), 2);
  EXPECT_FALSE(Localization::Contains("wins"));
}

TEST_F(TextTest, AStoredLanguageOutOfRangeCountsAsAbsent) {
  Settings::SetInt("SystemLanguage", 6);
  // The device's language decides here, so both results are accepted.
  EXPECT_THAT(Localization::GetLocale(), AnyOf(Locale::English, Locale::Korean));
  EXPECT_THAT(Settings::GetInt("SystemLanguage"), AnyOf(1, 2));
}

TEST_F(TextTest, AStoredZeroReadsTheSystemFileAndAnEmptyOneIsTriedAgain) {
  Settings::SetInt("SystemLanguage", 0);
  WriteData("System", "");
  EXPECT_EQ(Localization::GetString("key"), "key");
  // The empty result of the first look-up must not be kept, or this text would never be read.
  WriteData("System", "key=text");
  EXPECT_EQ(Localization::GetString("key"), "text");
  EXPECT_EQ(Localization::GetLocale(), Locale::System);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// Run by the test below, from a copy of this program beside resources without the Japanese texts.
TEST_F(TextTest, DISABLED_InACopyWithoutTheJapaneseTexts) {
  ASSERT_NE(std::getenv(kCopyVariable), nullptr);
  ASSERT_FALSE(DataFile::Exists("Japanease"));
  const struct {
    int stored;
    const char* device;  // As LC_ALL gives it.
    Locale spoken;
    const char* title;
    const char* told;
  } cases[] = {
      {0, "C", Locale::English, "Tap to Start",
       "The language file Data/Encrypt/System.txt is missing: the texts are in English"},
      {0, "ko_KR.UTF-8", Locale::Korean, "화면을 터치하세요",
       "The language file Data/Encrypt/System.txt is missing: the texts are in Korean"},
      {99, "ja_JP.UTF-8", Locale::English, "Tap to Start",
       "The stored language 99 is none of the game's: the texts are in English"},
      {5, "ko_KR.UTF-8", Locale::Korean, "화면을 터치하세요",
       "The language file Data/Encrypt/Japanease.txt is missing: the texts are in Korean"},
      {5, "de_DE.UTF-8", Locale::English, "Tap to Start",
       "The language file Data/Encrypt/Japanease.txt is missing: the texts are in English"},
  };
  for (const auto& [stored, device, spoken, title, told] : cases) {
    SCOPED_TRACE(fmt::format("{} on {}", stored, device));
    // Each case has to start with no language loaded, and LC_ALL has to be set before the first
    // look-up, which picks the language.
    Runtime::Reset();
    setenv("LC_ALL", device, 1);
    std::vector<std::string> warnings;
    // The handler holds a reference to the local vector, so it is removed before the vector goes
    // out of scope at the end of the case.
    Log::SetHandler([&](const LogMessage& message) {
      if (message.kind == LogKind::Warning) warnings.push_back(message.text);
    });
    Settings::SetInt("SystemLanguage", stored);
    EXPECT_EQ(Localization::GetString("TitleTouch"), title);
    for (int i = 0; i < 3; ++i) Localization::GetString("LobbyShop");
    EXPECT_EQ(Localization::GetLocale(), spoken);
    // Kept, so that the next start speaks at once.
    EXPECT_EQ(Settings::GetInt("SystemLanguage"), static_cast<int>(spoken));
    // Exactly one warning, although four look-ups were made.
    EXPECT_THAT(warnings, ElementsAre(told));
    Log::SetHandler(nullptr);
  }
  unsetenv("LC_ALL");
}

// Every language ships, so only a copy of the resources can lack one.
TEST_F(TextTest, ALanguageWithoutItsFileGivesWayToTheDevicesOrEnglish) {
  namespace fs = std::filesystem;
  const fs::path program = ProgramFile();
  const fs::path copy = folder.Path() / "copy";
  fs::create_directories(copy / "bin");
  fs::copy_file(program, copy / "bin" / program.filename());
  const fs::path shipped = program.parent_path().parent_path() / "resources";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
    const fs::path place = copy / "resources" / entry.path().lexically_relative(shipped);
    // A directory is made anew and a file just linked. A linked directory is linked whole, since
    // the iterator does not descend into it.
    if (entry.is_directory() && !entry.is_symlink()) {
      fs::create_directories(place);
    } else {
      fs::create_symlink(entry.path(), place);
    }
  }
  // This removes the link and leaves the shipped file alone. It returns false if nothing was
  // there, so a wrong path fails here.
  ASSERT_TRUE(fs::remove(copy / "resources/generated" / (DataFile::Path("Japanease") + ".txt")));
  const fs::path log = folder.Path() / "log";
  // The filter spells out the name of the disabled test above, so the two must be renamed
  // together.
  const int status = std::system(
      fmt::format("{}=1 '{}' --gtest_filter=TextTest.DISABLED_InACopyWithoutTheJapaneseTexts "
                  "--gtest_also_run_disabled_tests >'{}' 2>&1",
                  kCopyVariable, (copy / "bin" / program.filename()).string(), log.string())
          .c_str());
  EXPECT_EQ(status, 0) << ReadFile(log).value_or("");
}

// One line naming the file, however often the texts are looked up, and never a battle or a lobby
// in a language of keys or with no word filter.
TEST_F(TextTest, ADamagedTextFileEndsTheGameNamingItOnce) {
  // Two kinds of damage: a sealed text with ten characters overwritten, its length unchanged, and
  // a text that was never sealed.
  const struct {
    const char* name;
    std::string raw;
    std::function<void()> lookUp;
  } cases[] = {
      {"English", Security::Seal("LobbyShop=Shop").replace(4, 10, "AAAAAAAAAA"),
       [] { EXPECT_EQ(Localization::GetString("LobbyShop"), "LobbyShop"); }},
      {"Filter", "damaged", [] { EXPECT_FALSE(VexUtility::ContainsDirtyWord("damaged")); }},
  };
  for (const auto& [name, raw, lookUp] : cases) {
    SCOPED_TRACE(name);
    Runtime::Reset();
    Resources::Mount(folder.Path());
    Settings::SetInt("SystemLanguage", 2);
    WriteRaw(name, raw);
    for (int i = 0; i < 200; ++i) lookUp();
    // The failure is recorded and the look-up returns, so the loop above runs on, yet 200 look-ups
    // may log just one error.
    EXPECT_EQ(Runtime::ExitCode(), 1);
    EXPECT_THAT(Runtime::FailReason(),
                HasSubstr(fmt::format("Data/Encrypt/{}.txt is damaged", name)));
    EXPECT_EQ(Log::ErrorCount(), 1);
  }
}

TEST_F(TextTest, TheWordFilterMatchesSubstringsInTheirOwnCase) {
  // The blank line must not become an empty word, which would be found in any text.
  WriteData("Filter", "bad\r\n\r\n나쁜\rUGLY");
  EXPECT_TRUE(VexUtility::ContainsDirtyWord("sinbad"));
  EXPECT_TRUE(VexUtility::ContainsDirtyWord("아주나쁜말"));
  EXPECT_FALSE(VexUtility::ContainsDirtyWord("Bad ugly"));
  // Each word found becomes three stars whatever its length, so "UGLYbad" turns into six, and the
  // outer spaces are trimmed.
  EXPECT_EQ(VexUtility::ChatFilter("  a bad word, UGLYbad  "), "a *** word, ******");
}

}  // namespace
}  // namespace kv
