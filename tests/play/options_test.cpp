// The options and the profile.
#include "app/game_manager.h"
#include "app/web_server.h"
#include "engine/ui/ui.h"
#include "foundation/model/my.h"
#include "play/support/play_test.h"
#include "services/local/local_services.h"

namespace kv {
namespace {

class OptionsTest : public PlayTest {
 protected:
  void SetUp() override { EnterLobby(); }

  // The blocker covers the screen while the link is under way, so waiting for it to go lets the
  // next check see the outcome.
  void Link() {
    Tap("Option/Link");
    WaitFor([] { return !IsShown("UIBlocker"); });
  }

  // The key of the expected warning depends on the account: msgLogout once it is linked,
  // msgLogout2 while it is not.
  void SignOut(const char* warning) {
    Tap("Option/SignOut");
    EXPECT_EQ(BoxText(), Say(warning));
    Tap("COMessageBox/Ok");
    WaitUntilTappable("Terms/AgreeAll");
  }

  // Empties the field first, so that nothing left from an earlier attempt mixes with the new name.
  void SubmitName(const std::string& name) {
    Find<InputField>("NameField")->SetText("");
    Tap("NameField");
    Type(name);
    Tap("UserInfo/Ok");
  }
};

TEST_F(OptionsTest, AFullScreenTakesTheLobbysPlaceUntilItIsLeft) {
  for (const char* way : {"TopUI/Back", "TopUI/ToLobby"}) {
    Tap("TopUI/Menu");
    EXPECT_FALSE(IsShown("LobbyUI") || IsShown("MoneyPanel") || IsShown("HomePanel"));
    EXPECT_EQ(TextOf("Option/Version"), "v1.14(49)");
    Tap(way);
    EXPECT_TRUE(IsTappable("Start/Other") && IsShown("MoneyPanel") && !IsShown("BackPanel"));
  }
}

TEST_F(OptionsTest, SoundAndLanguageLastIntoTheNextRun) {
  Tap("TopUI/Menu");
  // Tapping the switch that reads On turns the music off, which the end of the test checks as
  // Music/Off.
  Tap("Music/On");
  // English is already in use, so choosing it asks nothing; choosing Korean brings up a box to
  // confirm.
  Tap("Option/English");
  EXPECT_EQ(BoxText(), "");
  Tap("Option/Korean");
  Tap("COMessageBox/Ok");
  EnterLobby();
  EXPECT_TRUE(IsShown("Start/Korean") && !IsShown("Start/Other"));

  // The second launch shows that the choices were stored and not merely held in memory. Effect was
  // never touched and must still be on.
  Launch();
  EnterLobby();
  Tap("TopUI/Menu");
  EXPECT_EQ(TextOf("Option/Header"), "설정");
  EXPECT_TRUE(IsShown("Korean/Mark") && IsShown("Music/Off") && IsShown("Effect/On"));
}

TEST_F(OptionsTest, ALinkedAccountComesBackAndCannotBeLinkedTwice) {
  const std::string firstPlayer = Info::My::Singleton().nickname;
  Tap("TopUI/Menu");
  // A cancelled link leaves the account of the kind it was; only the successful one changes the
  // label from OptionGT to OptionGG.
  GetServices().gameServices.conduct = Conduct::Cancel;
  Link();
  EXPECT_EQ(TextOf("Kind"), Say("OptionGT"));
  GetServices().gameServices.conduct = Conduct::Succeed;
  Link();
  EXPECT_EQ(TextOf("Kind"), Say("OptionGG"));
  SignOut("msgLogout");

  EnterLobby();
  // Signing in after the sign-out makes a new player, hence another nickname.
  EXPECT_NE(Info::My::Singleton().nickname, firstPlayer);
  Tap("TopUI/Menu");
  // The outside account already belongs to the first player, so this link is refused with
  // msgAccount and logs one error.
  Link();
  expectedErrors = 1;
  EXPECT_EQ(BoxText(), Say("msgAccount"));
  PressBack();
  SignOut("msgLogout2");

  Tap("AgreeAll");
  Tap("Login/GG");
  EnterLobby();
  EXPECT_EQ(Info::My::Singleton().nickname, firstPlayer);
}

TEST_F(OptionsTest, ANicknameIsCheckedHereAndByTheServerAndChosenOnce) {
  Tap("Home/Profile");
  Tap("Change");
  EXPECT_TRUE(IsShown("NameField/Once")) << "the warning stays while the name is typed";
  // An empty name, one of blanks only (an ordinary and an ideographic space), a forbidden sign and
  // a bad word hidden between other letters. The count of zero below proves that none of them was
  // sent.
  for (const char* name : {"", " \u3000", "User#7", "xxshitxx"}) {
    SubmitName(name);
    EXPECT_EQ(BoxText(), Say("msgFilter")) << name;
    PressBack();
  }
  EXPECT_EQ(Wire().Count("userName"), 0);

  // This name passes the local check, so the refusal comes from the server. It must not use up the
  // one change that the player has.
  Wire().AnswerNext("userName", R"({"code":346})");
  SubmitName("Refused");
  AwaitServer();
  EXPECT_EQ(BoxText(), Say("msgFilter"));
  PressBack();
  EXPECT_TRUE(IsShown("UserInfo/Nickname"));

  Tap("Change");
  PressBack();
  EXPECT_TRUE(IsTappable("Change")) << "the back key only cancels the editing";
  Tap("Change");
  // Cut to twelve characters, counted as characters and not as bytes: three for {0}, three Korean
  // ones and the six of " and m". The braces must survive as plain text.
  SubmitName("{0}은하수 and more");
  AwaitServer();
  EXPECT_FALSE(IsShown("Change"));

  Launch();
  EnterLobby();
  EXPECT_EQ(TextOf("Profile/Nickname"), "{0}은하수 and m");
}

TEST_F(OptionsTest, AnIconIsSentOnClosingAndAHeroIconNeedsAHundredWins) {
  Info::My& my = Info::My::Singleton();
  // Icon 7 belongs to hero 3 and icon 8 to hero 4, so 99 and 100 wins lie on either side of the
  // limit. A material on the picture marks the locked one.
  my.inven.GetUnit(3)->win = 99;
  my.inven.GetUnit(4)->win = 100;
  Tap("Home/Profile");
  EXPECT_TRUE(Find<RawImage>("Icon7")->GetMaterial());
  EXPECT_FALSE(Find<RawImage>("Icon8")->GetMaterial());
  Tap("Icon7");
  EXPECT_THAT(TextOf("LockNotice"), testing::HasSubstr(Say("Unit3")));
  PressBack();
  EXPECT_EQ(Wire().Count("userIcon"), 0);

  Tap("Home/Profile");
  Tap("Icon8");
  // The model follows each tap at once, but the server hears of it only on closing: two choices
  // make one request, and the last one, 2, is what survives the restart.
  EXPECT_EQ(my.iconid, 8);
  Tap("Icon2");
  Tap("TopUI/Back");
  AwaitServer();
  EXPECT_EQ(Wire().Count("userIcon"), 1);
  Launch();
  EnterLobby();
  EXPECT_EQ(Info::My::Singleton().iconid, 2);
}

}  // namespace
}  // namespace kv
