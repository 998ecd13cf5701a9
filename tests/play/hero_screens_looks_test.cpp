// Reads the hero screens and the rankings in every language.
#include "foundation/model/my.h"
#include "foundation/tables/table_rows.h"
#include "lobby/stack/ui_manager.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

using Locale = Localization::Locale;

class HeroScreensLooks : public PlayTest, public testing::WithParamInterface<Locale> {
 protected:
  // Chosen in the constructor, so that the language is set before SetUp enters the lobby.
  HeroScreensLooks() { language = GetParam(); }
  void SetUp() override { EnterLobby(); }

  // Waits until UIBlocker is gone so that it does not cover the screen being looked at. The
  // locale's name goes into the label, so the same screen in two languages does not share one.
  void See(const std::string& name) {
    WaitFor([] { return !IsShown("UIBlocker"); });
    Look(fmt::format("{}-{}", name, Localization::LocaleName(language)));
  }
};

TEST_P(HeroScreensLooks, Heroes) {
  const Info::Inven& inven = Info::My::Singleton().inven;
  for (const int code : {9, 12}) inven.GetUnit(code)->SetNew("won");
  inven.GetUnit(9)->grade = 5;
  inven.GetUnit(12)->grade = 4;
  inven.GetUnit(12)->stone = 1250;
  inven.GetUnit(12)->trophy = 1480;
  inven.GetUnit(5)->stone = 12;
  Tap("Home/Heroes");
  Tap(Say("Unit1") + "/Trial");
  WatchAd();
  AwaitServer();
  See("heroes");
  Tap("Cards/" + Say("Unit12"));
  See("hero");
  Tap("HeroInfo/Upgrade");
  See("upgrade");
  UIManager::BackLobby();

  // Codes run from 1 to kHeroCount inclusive. Opening the details directly skips the list, and the
  // back press closes one hero before the next is opened.
  for (int code = 1; code <= Data::kHeroCount; ++code) {
    UIManager::Open(ScreenType::HeroInfo, {inven.GetUnit(code)});
    See(fmt::format("hero{}", code));
    PressBack();
  }
}

TEST_P(HeroScreensLooks, Rankings) {
  Tap("Ranks/Panel");
  See("ranking");
  Tap("Tabs/Tab9");
  See("ranking-hero");
}

TEST_P(HeroScreensLooks, ScreensThatNoButtonOpens) {
  for (const ScreenType type : {ScreenType::ModeSelect, ScreenType::CharacterPreview}) {
    // An ASSERT, because See and PressBack would otherwise act on whatever screen happened to be
    // there.
    ASSERT_TRUE(UIManager::Open(type));
    See(std::string(ScreenName(type)));
    PressBack();
    EXPECT_FALSE(TopScreen());
  }
}

INSTANTIATE_TEST_SUITE_P(, HeroScreensLooks, testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
}  // namespace kv
