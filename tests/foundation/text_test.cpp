#include <fmt/format.h>

#include <functional>

#include "engine/core/settings.h"
#include "foundation/data_test.h"
#include "foundation/text/localization.h"
#include "foundation/util/vex_utility.h"

namespace kv {
namespace {

using TextTest = DataTest;
using Locale = Localization::Locale;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST_F(TextTest, ALanguageFileIsKeyValueLines) {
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
  EXPECT_THAT(Localization::GetLocale(), AnyOf(Locale::English, Locale::Korean));
  EXPECT_THAT(Settings::GetInt("SystemLanguage"), AnyOf(1, 2));
}

TEST_F(TextTest, WithoutALanguageFileTextsAreEmptyAndAnEmptyOneIsTriedAgain) {
  Settings::SetInt("SystemLanguage", 0);
  EXPECT_EQ(Localization::GetString("key"), "");
  WriteData("System", "");
  EXPECT_EQ(Localization::GetString("key"), "key");
  WriteData("System", "key=text");
  EXPECT_EQ(Localization::GetString("key"), "text");
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// One line naming the file, however often the texts are looked up, and never a battle or a lobby
// in a language of keys or with no word filter.
TEST_F(TextTest, ADamagedTextFileEndsTheGameNamingItOnce) {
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
    EXPECT_EQ(Runtime::ExitCode(), 1);
    EXPECT_THAT(Runtime::FailReason(),
                HasSubstr(fmt::format("Data/Encrypt/{}.txt is damaged", name)));
    EXPECT_EQ(Log::ErrorCount(), 1);
  }
}

TEST_F(TextTest, TheWordFilterMatchesSubstringsInTheirOwnCase) {
  WriteData("Filter", "bad\r\n\r\n나쁜\rUGLY");
  EXPECT_TRUE(VexUtility::ContainsDirtyWord("sinbad"));
  EXPECT_TRUE(VexUtility::ContainsDirtyWord("아주나쁜말"));
  EXPECT_FALSE(VexUtility::ContainsDirtyWord("Bad ugly"));
  EXPECT_EQ(VexUtility::ChatFilter("  a bad word, UGLYbad  "), "a *** word, ******");
}

}  // namespace
}  // namespace kv
