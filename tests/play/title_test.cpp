/*
 * Plays the way from the title to the lobby, and spoils one part of it at a time: an answer from
 * the server, a stored file, the store or the server's start. Tests that change stored files put
 * dataFolder on a TempFolder of their own, and launch on it again to see what has survived.
 * Whether the player was kept is read from the nickname, since a new account gets another one. The
 * splitting of the terms is tested by itself, without a game.
 */
#include "lobby/title/title.h"

#include <set>

#include "app/game_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/net/browser.h"
#include "engine/ui/ui.h"
#include "foundation/model/my.h"
#include "play/support/play_test.h"
#include "server/local_server.h"
#include "services/local/local_services.h"

namespace kv {
namespace {

using testing::ElementsAre;

class TitleTest : public PlayTest {
 protected:
  // Waits for the title's own panel, and gives its text after a tap on OK.
  std::string DismissMessage() {
    WaitUntilTappable("MessagePanel/Ok");
    Step();
    const std::string text = TextOf("MessagePanel/Message");
    Tap("MessagePanel/Ok");
    return text;
  }

  // Plays a new guest into the lobby once, with `played` as the data folder from now on, and gives
  // the guest's name.
  std::string PlayInto(const TempFolder& played) {
    dataFolder = played.Path();
    EnterLobby();
    std::string guest = Info::My::Singleton().nickname;
    EndRun();
    return guest;
  }

  // The box that is up ignores the back key, and only its OK closes it.
  void CloseByOkOnly() {
    PressBack();
    // Gives the key a frame to act, or the box would still be up whatever the key did.
    Step();
    EXPECT_NE(BoxText(), "") << "only OK closes it";
    Tap("COMessageBox/Ok");
  }
};

TEST_F(TitleTest, ANewPlayerAgreesSignsInAndIsRememberedNextTime) {
  Launch();
  WaitUntilShown("Terms");
  EXPECT_EQ(TextOf("Version"), "v 1.14(49)");
  Tap("Term0/Check");
  Tap("Terms/Agree");
  EXPECT_TRUE(IsShown("Terms")) << "one box is still unticked";

  Tap("Term0/Read");
  EXPECT_THAT(TextOf("Block1"), testing::StartsWith("4."));
  Tap("TermView/Ok");
  Tap("Term1/Check");
  Tap("Terms/Agree");
  // Ticking the two terms one by one leaves push off, whereas AgreeAll gives Push::All.
  EXPECT_EQ(GameManager::Singleton().PushLevel(), GameManager::Push::Off);
  EXPECT_TRUE(IsShown("Login/GG") && !IsShown("Login/GC") && !IsShown("Login/FB"));

  Tap("Login/GT");
  EXPECT_EQ(TextOf("Status"), Say("Login_Guest"));
  EnterLobby();
  const std::string name = Info::My::Singleton().nickname;

  Launch();
  WaitFor([] { return IsShown("Touch") || IsShown("Terms"); });
  // Measured before the first tap, which may take Touch away. The second tap lands while the reply
  // to userInfo is still under way and must not post it again.
  const Vec2 middle = CenterOf(*Find("Touch"));
  TapAt(middle);
  TapAt(middle);
  WaitForScene("Lobby");
  EXPECT_EQ(Wire().Count("userInfo"), 1);
  EXPECT_EQ(Info::My::Singleton().nickname, name);
}

TEST_F(TitleTest, FatalAnswersShowTheirMessageAndEndTheGame) {
  // An empty reply stands for a cut connection. In the last case the block ends at 1900000000,
  // which is 100000000 s after the test's clock of 1800000000, so it is still in force.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"version", "", "msgNetwork"},
      {"version", R"({"code":200,"version":"1.14","patch":5})", "code604"},
      {"userLogin", R"({"code":603})", "code603"},
      {"userLogin", R"({"code":200,"usn":"u","block":{"_seconds":1900000000}})", "update4"},
  };
  // Leaves a remembered sign-in behind, so that the launches below post userLogin without a tap.
  SignIn();
  for (const auto& [operation, reply, key] : cases) {
    Launch();
    if (*reply) {
      // Queued after Launch, since each Launch brings a new wire with an empty script.
      Wire().AnswerNext(operation, reply);
    } else {
      Wire().FailNext(operation);
    }
    const std::string expected = Say(key);
    // The text may hold a placeholder that the game fills in, so only the part before the first
    // '{' is compared. Without one, find gives npos and the whole text has to match.
    EXPECT_THAT(DismissMessage(), testing::StartsWith(expected.substr(0, expected.find('{'))));
    EXPECT_TRUE(Runtime::IsQuitting()) << key;
    EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE) << key;
  }
}

TEST_F(TitleTest, AnUpdateOpensItsPageAndGoesNoFurther) {
  Launch();
  std::vector<std::string> opened;
  Browser::SetOpener([&](const std::string& address) { opened.push_back(address); });
  Wire().AnswerNext("version", R"({"code":200,"version":"1.15","url":"https://store.test"})");

  EXPECT_EQ(DismissMessage(), Say("update2"));
  // The panel is back after OK, so a second tap opens the page again and leads nowhere else.
  EXPECT_EQ(DismissMessage(), Say("update2"));
  EXPECT_THAT(opened, ElementsAre("https://store.test", "https://store.test"));
  EXPECT_FALSE(IsShown("Terms"));
}

TEST_F(TitleTest, NoFailureOnTheWayInIsADeadEnd) {
  Launch();
  WaitUntilShown("Terms");
  Tap("AgreeAll");
  EXPECT_EQ(GameManager::Singleton().PushLevel(), GameManager::Push::All);
  GetServices().identity.conduct = Conduct::Fail;
  Tap("Login/GT");
  EXPECT_EQ(DismissMessage(), Say("update11"));
  GetServices().identity.conduct = Conduct::Succeed;

  Tap("Login/GG");
  WaitUntilTappable("Touch");
  // One refusal only: the next userInfo, posted by EnterLobby, reaches the server.
  Wire().AnswerNext("userInfo", R"({"code":400})");
  Tap("Touch");
  EXPECT_EQ(DismissMessage(), Say("update11"));
  EnterLobby();
  // Drops the identity while the title still remembers a sign-in, which is what the next launch
  // runs into.
  GetServices().identity.SignOut();
  // Belongs to the run that the next Launch ends. The run after it must log no error.
  expectedErrors = 2;

  Launch();
  EXPECT_EQ(DismissMessage(), Say("update11")) << "remembered, but the identity is gone";
  EnterLobby();
}

// Damages a played accounts file.
using Damage = std::string (*)(const std::string& sound);

// Text that does not parse counts as an empty object, so the result is well-formed in any case.
std::string WithValue(const std::string& sound, const char* key, const Json& value) {
  Json document = ParseJson(sound).value_or(Json::object());
  document[key] = value;
  return document.dump();
}

TEST_F(TitleTest, ASignInThatCannotBeReadIsToldOfBeforeAnyNewAccount) {
  // The last field says whether the same guest comes back. Losing identity/current, with the whole
  // file or by its type, costs the account; a bad push/token beside it is reported too but leaves
  // the sign-in readable.
  const std::tuple<const char*, Damage, bool> cases[] = {
      {"sound", nullptr, true},
      {"cut", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }, false},
      {"bad JSON", [](const std::string& sound) { return "{" + sound; }, false},
      {"wrong type",
       [](const std::string& sound) { return WithValue(sound, "identity/current", 12); }, false},
      {"wrong type beside the identity",
       [](const std::string& sound) { return WithValue(sound, "push/token", true); }, true},
  };
  for (const auto& [kind, damage, isSamePlayer] : cases) {
    SCOPED_TRACE(kind);
    const TempFolder played;
    const std::string guest = PlayInto(played);
    const std::filesystem::path file = played.Path() / "services/accounts.json";
    const std::filesystem::path aside = file.string() + ".damaged";
    const std::string damaged = damage ? damage(ReadFile(file).value_or("")) : "";
    if (damage) played.Write("services/accounts.json", damaged);

    Launch();
    // Either outcome ends the wait, so a wrong one fails in the comparisons and not by running out
    // of time.
    WaitFor([] { return IsShown("Touch") || !BoxText().empty(); });
    if (damage) {
      EXPECT_EQ(BoxText(), Localization::GetStringFormat("msgSignInDamaged", file.string(),
                                                         "accounts.json.damaged"));
      EXPECT_THAT(Log::LastError(), testing::HasSubstr(file.string()));
      expectedErrors = 1;
      EXPECT_EQ(Wire().Count("userLogin"), 0);
      PressBack();
      Step();
      EXPECT_NE(BoxText(), "") << "only OK goes on";
      EXPECT_EQ(ReadFile(file), damaged) << "untouched until the player has been told";

      Tap("COMessageBox/Ok");
      WaitFor([] { return IsShown("Login") || IsShown("Touch"); });
      EXPECT_EQ(ReadFile(aside), damaged);
      EXPECT_TRUE(ParseJson(ReadFile(file).value_or(""))) << "what could be read is written";
    }
    EnterLobby();
    EXPECT_EQ(Info::My::Singleton().nickname == guest, isSamePlayer);
    EXPECT_EQ(ReadFile(aside).has_value(), damage != nullptr);
    // The folder in played goes out of scope with this pass, so the run on it has to end first.
    EndRun();
  }
  dataFolder.clear();
}

TEST_F(TitleTest, DamagedSettingsAreToldOfFirstAndThePlayerGoesOnAsBefore) {
  const TempFolder played;
  const std::string guest = PlayInto(played);
  const std::filesystem::path settings = played.Path() / "settings.json";
  const std::filesystem::path accounts = played.Path() / "services/accounts.json";

  // The second time the sign-in is damaged too, and its box follows.
  for (const bool isSignInDamaged : {false, true}) {
    SCOPED_TRACE(isSignInDamaged ? "with the sign-in" : "alone");
    played.Write("settings.json", "{\"SoundBGM\": 0,");
    if (isSignInDamaged) played.Write("services/accounts.json", "{\"identity/cur");
    // Asked before Launch, while the name is still free. The second pass gets
    // settings.json.damaged-2, because the copy from the first is still there.
    const std::filesystem::path aside = AsidePath(settings);
    Launch();
    WaitFor([] { return !BoxText().empty(); });
    EXPECT_EQ(BoxText(), Localization::GetStringFormat("msgSettingsDamaged", aside.string()));
    Look("title_settings_damaged");
    EXPECT_TRUE(ReadFile(aside)) << aside;
    expectedErrors = isSignInDamaged ? 2 : 1;
    CloseByOkOnly();
    if (isSignInDamaged) {
      WaitFor([] { return !BoxText().empty(); });
      EXPECT_EQ(BoxText(), Localization::GetStringFormat("msgSignInDamaged", accounts.string(),
                                                         "accounts.json.damaged"));
      Tap("COMessageBox/Ok");
    }
    EnterLobby();
    EXPECT_EQ(Info::My::Singleton().nickname == guest, !isSignInDamaged);
    EndRun();
  }
  EXPECT_EQ(ReadFile(played.Path() / "settings.json.damaged-2"), "{\"SoundBGM\": 0,");
  dataFolder.clear();
}

// A folder in place of a file fails to open as a file that the player may not read does, for root
// too.
TEST_F(TitleTest, ASignInThatCannotBeReadEndsTheGameNamingItAndLosesNothing) {
  const TempFolder played;
  const std::string guest = PlayInto(played);
  const std::filesystem::path file = played.Path() / "services/accounts.json";
  const std::filesystem::path kept = played.Path() / "accounts.kept";
  std::filesystem::rename(file, kept);
  std::filesystem::create_directory(file);

  Launch();
  WaitFor([] { return !BoxText().empty(); });
  EXPECT_EQ(BoxText(), Localization::GetStringFormat(
                           "msgSignInUnreadable", file.string(),
                           std::make_error_code(std::errc::is_a_directory).message()));
  Look("title_sign_in_unreadable");
  EXPECT_THAT(Log::LastError(), testing::HasSubstr(file.string()));
  expectedErrors = 1;
  CloseByOkOnly();
  // After a damaged file OK leads on to a new sign-in; here, where the file may be whole and only
  // out of reach, it ends the game.
  EXPECT_TRUE(Runtime::IsQuitting());
  EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE);
  EXPECT_EQ(Wire().Count("userLogin"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(file)) << "neither set aside nor written over";
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
  EndRun();

  // Once it can be read again, the same player comes back.
  std::filesystem::remove(file);
  std::filesystem::rename(kept, file);
  EnterLobby();
  EXPECT_EQ(Info::My::Singleton().nickname, guest);
  dataFolder.clear();
}

// A folder in the way of the file that each save writes first makes every save fail, for root too.
TEST_F(TitleTest, SettingsThatCannotBeSavedAreToldOfOnceARunAndThePlayerGoesOn) {
  const TempFolder played;
  dataFolder = played.Path();
  const std::filesystem::path settings = played.Path() / "settings.json";
  const std::string reason = std::make_error_code(std::errc::is_a_directory).message();
  const auto expectNotice = [&] {
    EXPECT_EQ(BoxText(),
              Localization::GetStringFormat("msgSettingsUnsaved", settings.string(), reason));
    EXPECT_THAT(Log::LastError(), testing::HasSubstr(settings.string()));
    Look("title_settings_unsaved");
    expectedErrors = 1;
    CloseByOkOnly();
  };

  // On a first start the defaults fail to be kept at once, and the notice comes before the terms.
  std::filesystem::create_directories(settings.string() + ".tmp");
  Launch();
  WaitFor([] { return !BoxText().empty() || IsShown("Terms"); });
  // Had the terms come first, BoxText would be empty and the comparison would fail.
  expectNotice();
  EnterLobby();
  // Signing in has tried to save again by now. The expected count is still 1, so a repeated error
  // would fail as well as a repeated box.
  EXPECT_EQ(BoxText(), "") << "once a run";
  EndRun();

  // Kept defaults fail only with the sign-in's choice, and the notice comes after it.
  std::filesystem::remove(settings.string() + ".tmp");
  // This run only gets the defaults written; it ends before a choice is made.
  Launch();
  WaitUntilShown("Terms");
  EndRun();
  std::filesystem::create_directories(settings.string() + ".tmp");
  Launch();
  WaitUntilShown("Terms");
  Tap("Terms/AgreeAll");
  Tap("Login/GT");
  WaitFor([] { return !BoxText().empty() || IsShown("Touch"); });
  expectNotice();
  EnterLobby();
  EndRun();
  dataFolder.clear();
}

// "System", the stored value 0, names no file; the first start's choice speaks in its place.
TEST_F(TitleTest, AStoredLanguageWithoutItsFileGivesWayToOneThatHasIt) {
  const TempFolder played;
  dataFolder = played.Path();
  // With the key stored, Launch does not set the test's language, so what is spoken is the game's
  // own choice.
  played.Write("settings.json", R"({"SystemLanguage": 0})");
  SignIn();
  const Localization::Locale spoken = Localization::GetLocale();
  ASSERT_THAT(spoken, testing::AnyOf(Localization::Locale::English, Localization::Locale::Korean));
  EXPECT_EQ(TextOf("Touch/Label"),
            spoken == Localization::Locale::Korean ? "화면을 터치하세요" : "Tap to Start");
  Look("title_language_without_file");
  // Kept, so that the next start speaks at once.
  const Json stored = ParseJson(ReadFile(played.Path() / "settings.json").value()).value();
  // A missing key reads as 0, the value that was there at first, and fails too.
  EXPECT_EQ(stored.value("SystemLanguage", 0), static_cast<int>(spoken));
  EndRun();
  dataFolder.clear();
}

// The account that the sign-in names is made again, empty, in a store made anew: the player hears
// of it once. A first start, with no sign-in yet, says nothing.
TEST_F(TitleTest, ANewStoreUnderAKnownSignInIsToldOfOnceNamingIt) {
  const TempFolder played;
  dataFolder = played.Path();
  Launch();
  WaitUntilShown("Terms");
  EXPECT_EQ(BoxText(), "");
  EnterLobby();
  EndRun();

  const std::filesystem::path store = played.Path() / "server/store.sqlite";
  // The sign-in is in services/accounts.json and survives this, so it names an account that the
  // new store does not have.
  std::filesystem::remove(store);
  Launch();
  WaitFor([] { return !BoxText().empty(); });
  EXPECT_EQ(BoxText(), Localization::GetStringFormat("msgStoreMadeAnew", store.string()));
  Look("title_store_made_anew");
  CloseByOkOnly();
  EnterLobby();
  EndRun();

  Launch();
  SignIn();
  EXPECT_EQ(BoxText(), "") << "once";
  EndRun();
  dataFolder.clear();
}

TEST_F(TitleTest, ARememberedGameCentrePlayerSignsInThereAgain) {
  Launch();
  // Stored for the second launch, which takes it as the sign-in to repeat without a tap on the
  // login panel.
  Settings::SetText("loginType", "GC");
  Launch();
  EnterLobby();
  EXPECT_EQ(Wire().Count("userLoginGC"), 1);
  EXPECT_EQ(Wire().Count("userLogin"), 0);
}

TEST(TitleTerms, AreCutAtTheFirstMarkerByCharacters) {
  // The line break after the marker goes with it, and a later marker stays in the text.
  EXPECT_THAT(Title::SplitTerms("a<p>\nb<p>c"), ElementsAre("a", "b<p>c"));
  // The first letter is one character but three bytes in UTF-8, so the marker is at character 1
  // and byte 3; mixing the two would cut in the wrong place.
  EXPECT_THAT(Title::SplitTerms("가<p>나다"), ElementsAre("가", "다"));
  EXPECT_THAT(Title::SplitTerms("a<p>"), ElementsAre("a", ""));
  // A marker with nothing before it does not cut.
  EXPECT_THAT(Title::SplitTerms("<p>ab"), ElementsAre("<p>ab", ""));
  EXPECT_THAT(Title::SplitTerms("plain"), ElementsAre("plain", ""));
}

TEST_F(TitleTest, AServerThatCannotStartEndsTheGameWithItsReasonAndLosesNothing) {
  const TempFolder folder;
  dataFolder = folder.Path();
  EnterLobby();
  const std::string name = Info::My::Singleton().nickname;
  EndRun();
  const std::filesystem::path server = folder.Path() / "server";
  const std::filesystem::path store = server / "store.sqlite";
  const std::string kept = ReadFile(store).value();
  // Launch returns early when the server fails, before any scene is opened, so nothing is stepped
  // or tapped here.
  const auto expectRefusal = [&](const std::string& reason) {
    Launch();
    expectedErrors = 1;
    EXPECT_EQ(Runtime::FailReason(), reason);
    EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE);
  };

  {
    std::string error;
    // Holds the folder until the closing brace, so the empty store below is refused for its own
    // reason.
    const auto other = LocalServer::Start({.dataDir = server}, error);
    ASSERT_NE(other, nullptr) << error;
    expectRefusal("The data folder " + server.string() +
                  " is in use by another copy of this program");
  }
  folder.Write("server/store.sqlite", "");
  // The names in the folder before the refusal; the same set afterwards shows that it left no file
  // behind and took none away.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(server), {});
  expectRefusal("The server's store " + store.string() +
                " cannot be used: it is empty. It is left as it was; to start afresh, with new "
                "accounts, move it elsewhere");
  EXPECT_EQ(ReadFile(store), "");
  EXPECT_EQ(std::set<std::filesystem::path>(std::filesystem::directory_iterator(server), {}),
            files);

  folder.Write("server/store.sqlite", kept);
  Launch();
  EnterLobby();
  EXPECT_EQ(Info::My::Singleton().nickname, name);
}

}  // namespace
}  // namespace kv
