// Walks from the title through the lobby's own screens in every language, and reads each one.
#include "engine/core/files.h"
#include "foundation/model/my.h"
#include "lobby/home/lobby.h"
#include "lobby/stack/ui_manager.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

using Locale = Localization::Locale;

// Runs each test once for every language in kLanguages. The tests mostly assert little themselves:
// they steer to a state and hand it to See, whose picture names end in the language, so that runs
// in different languages do not share a name.
class MainRoadLooks : public PlayTest, public testing::WithParamInterface<Locale> {
 protected:
  // Set in the constructor, so the language is in place before SetUp and the test body run.
  MainRoadLooks() { language = GetParam(); }

  void See(const std::string& name) {
    Look(fmt::format("{}-{}", name, Localization::LocaleName(language)));
  }
};

TEST_P(MainRoadLooks, Title) {
  // The JSON breaks off inside a string and cannot be parsed. It has to be written before Launch,
  // which then meets the damage and logs the one error expected below.
  WriteFile(DataFolder() / "services/accounts.json", "{\"identity/cur");
  Launch();
  expectedErrors = 1;
  WaitUntilShown("COMessageBox");
  See("sign-in-damaged");
  Tap("COMessageBox/Ok");
  WaitUntilShown("Terms");
  See("terms");
  Tap("Term1/Read");
  See("privacy");
  Tap("TermView/Ok");
  Tap("AgreeAll");
  See("sign-in");
  // Queued before the tap, so that this sign-in meets code 400; the later SignIn gets the server's
  // ordinary answer.
  Wire().AnswerNext("userLogin", R"({"code":400})");
  Tap("Login/GT");
  See("signing-in");
  WaitUntilShown("MessagePanel");
  See("sign-in-failed");
  Tap("MessagePanel/Ok");
  SignIn();
  See("title");
  Tap("Touch");
  WaitUntilShown("NoticePopup");
  StepSeconds(1);
  See("notice");
}

TEST_P(MainRoadLooks, Lobby) {
  EnterLobby();
  See("lobby");

  Tap("Booster");
  StepSeconds(2);
  See("advertisement");
  WatchAd();
  AwaitServer();
  // Written straight into the model to crowd the lobby: twelve wide letters, a seven-digit sum and
  // a finished quest.
  Info::My& my = Info::My::Singleton();
  my.nickname = "WWWWWWWWWWWW";
  my.coin = 1'234'567;
  my.trophy = 1450;
  my.point = 9999;
  my.quest[0].count = my.quest[0].max;
  my.inven.GetUnit(8)->isNew = true;
  my.inven.GetUnit(8)->grade = 4;
  my.SetHero(7);
  Tap("HeroRight");
  Lobby::Singleton()->OnReturnLobby();
  StepSeconds(1);
  See("lobby-veteran");

  // The start button has one child for Korean and one for the other languages, and only the
  // fitting one can be tapped.
  Tap("Start/" + std::string(language == Locale::Korean ? "Korean" : "Other"));
  See("trial-over");
  PressBack();
  Tap("HeroLeft");
  Tap("Start/" + std::string(language == Locale::Korean ? "Korean" : "Other"));
  WaitUntilShown("Curtain");
  StepSeconds(0.7f);
  See("curtain");
}

TEST_P(MainRoadLooks, OptionsAndProfile) {
  EnterLobby();
  Tap("TopUI/Menu");
  Tap("Effect/On");
  See("options");
  Tap("SignOut");
  See("sign-out");
  PressBack();
  PressBack();

  Tap("Home/Profile");
  Tap("Icon12");
  StepSeconds(0.5f);
  See("profile");
  Tap("Change");
  Type("Marigold");
  See("rename");
}

TEST_P(MainRoadLooks, PopupsThatNoButtonOpens) {
  EnterLobby();
  const std::string text = Say("msgStone");
  const std::pair<ScreenType, UIParameters> popups[] = {
      {ScreenType::COExitBox, {}},
      {ScreenType::COPauseMenu, {}},
      {ScreenType::CORetryPopup, {text, 30, std::string("ruby")}},
      {ScreenType::COItemUseMessagePopup,
       {0, text, Say("Coin"), 12500, std::string("coin"), Say("ButtonOK")}},
      {ScreenType::COUnitList, {UIManager::GetUI(ScreenType::Option)}}};
  // These screens are opened without a button, and each must be gone before the next, or its
  // picture would show two.
  for (const auto& [type, parameters] : popups) {
    ASSERT_TRUE(UIManager::Open(type, parameters));
    See(std::string(ScreenName(type)));
    PressBack();
    WaitFor([] { return !TopScreen(); });
  }
}

INSTANTIATE_TEST_SUITE_P(, MainRoadLooks, testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
}  // namespace kv
