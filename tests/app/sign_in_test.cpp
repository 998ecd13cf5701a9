#include "app/app_test.h"
#include "app/game_services_manager.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SignInTest : public AppTest {
 protected:
  // Gives the id that the server was sent.
  std::string SignIn(std::string_view type) {
    Manager().AccountLogin(type, Note());
    Settle();
    // Taken before Reply(), since handling the reply may send a further request and change what
    // LastBody() gives.
    const Json body = LastBody();
    Reply(R"({"code":200,"usn":"server-side-id"})");
    return body.value(type == "GC" ? "gamecenter" : "usn", "");
  }

  void LinkFromOptions() {
    GameServicesManager::Singleton().Login();
    Settle();
  }
};

TEST_F(SignInTest, EachKindEndsInItsServerLogin) {
  for (const auto& [type, operation] :
       {std::pair("GT", "userLogin"), {"GG", "userLogin"}, {"GC", "userLoginGC"}}) {
    EXPECT_NE(SignIn(type), "");
    EXPECT_EQ(Last().Operation(), operation);
    EXPECT_EQ(Settings::GetText("loginType"), type);
    EXPECT_TRUE(Server().isLogin);

    Manager().AccountLogout();
    Settle();
    EXPECT_EQ(Settings::GetText("loginType"), "");
    // One joined condition, so a leftover in any of the three places fails it.
    EXPECT_FALSE(Manager().user || local.gameServices.LocalUser() || Server().isLogin);
  }
  EXPECT_THAT(codes, ElementsAre(200, 200, 200));
  EXPECT_THAT(screens.links, IsEmpty());
}

TEST_F(SignInTest, EveryFailureAnswersOnceAndStoresNothing) {
  // GG stands twice because it passes through two services, and a failure in either must end it.
  const std::pair<const char*, Conduct*> cases[] = {{"GT", &local.identity.conduct},
                                                    {"GG", &local.gameServices.conduct},
                                                    {"GG", &local.identity.conduct},
                                                    {"GC", &local.gameCentre.conduct}};
  for (const auto& [type, conduct] : cases) {
    for (const Conduct failure : {Conduct::Cancel, Conduct::Fail}) {
      codes.clear();
      *conduct = failure;
      Manager().AccountLogin(type, Note());
      Settle();
      // Exactly one 0: a second answer would lengthen the list, and silence would leave it empty.
      EXPECT_THAT(codes, ElementsAre(0)) << type;
      *conduct = Conduct::Succeed;
    }
  }
  codes.clear();
  Manager().loginType = "GT";
  Server().UserLogin(Note());
  EXPECT_THAT(codes, ElementsAre(0)) << "remembered, but the identity is gone";
  // Counts the eight failed tries above too (four cases, two failures), so none of them reached
  // the server.
  EXPECT_EQ(PostCount(), 0u);
  EXPECT_FALSE(Settings::Has("loginType"));
}

TEST_F(SignInTest, ALinkedGuestKeepsTheirAccountAndASecondGuestIsRefused) {
  const std::string guest = SignIn("GT");
  local.gameServices.conduct = Conduct::Fail;
  LinkFromOptions();
  local.gameServices.conduct = Conduct::Succeed;
  local.identity.conduct = Conduct::Cancel;
  LinkFromOptions();
  EXPECT_EQ(Settings::GetText("loginType"), "GT");
  local.identity.conduct = Conduct::Succeed;
  LinkFromOptions();
  EXPECT_EQ(Settings::GetText("loginType"), "GG");
  EXPECT_THAT(codes, ElementsAre(200));

  Manager().AccountLogout();
  EXPECT_NE(SignIn("GT"), guest);
  LinkFromOptions();
  // In order: game services failed, the identity was cancelled, the link was made, and the second
  // guest was refused with -2.
  EXPECT_THAT(screens.links, ElementsAre(-1, -1, 1, -2));

  Manager().AccountLogout();
  EXPECT_EQ(SignIn("GG"), guest);
}

TEST_F(SignInTest, ASignInThatTurnsIntoALinkStillAnswersTheTitle) {
  const std::string guest = SignIn("GT");
  // The guest stays signed in through this failure, so the next GG sign-in has an account to link.
  local.identity.conduct = Conduct::Fail;
  Manager().AccountLogin("GG", Note());
  Settle();
  local.identity.conduct = Conduct::Succeed;

  EXPECT_EQ(SignIn("GG"), guest);
  EXPECT_THAT(codes, ElementsAre(200, 0, 200));
  EXPECT_THAT(screens.links, IsEmpty());
}

TEST_F(SignInTest, NoSecretReachesTheLog) {
  Manager().InitPushMessaging();
  // A braced list is evaluated left to right, so the token is read after SignIn() has sent it.
  std::vector<std::string> secrets = {SignIn("GT"), LastBody().value("token", ""), "server-side-id",
                                      "987654321"};
  LinkFromOptions();
  secrets.push_back(local.gameServices.ServerAuthCode());
  Server().UserInfo();
  Reply(R"({"code":200,"key":987654321,"user":{"usn":"server-side-id"}})");
  Server().RankList(0);
  Reply(R"({"code":346,"ranks":[{"usn":"server-side-id"}]})");
  Manager().AccountLogout();
  secrets.push_back(SignIn("GC"));

  std::string log;
  for (const DebugMessage& line : Manager().debugMsgList) log += line.message + "\n";
  // Shows that replies are logged at all; an empty log would pass the checks below.
  EXPECT_THAT(log, HasSubstr("=> WebServer Response : rankList"));
  for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace kv
