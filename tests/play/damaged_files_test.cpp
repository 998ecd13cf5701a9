// A file of the game that is damaged ends the program with the file's name where the player first
// needs it, in place of a screen that waits for good.
#include "battle/world/game_world.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

using testing::HasSubstr;

class DamagedFilesTest : public PlayTest {
 protected:
  // Lays `bytes` over the game's own file, given by its place among the resources. Its fault is
  // logged once, by its own loader, though whatever needed it cannot be used either.
  void Damage(const std::string& file, std::string_view bytes) {
    damaged.Write(file, bytes);
    Resources::Mount(damaged.Path());
    expectedErrors = 1;
  }

  // Steps until the program ends, and gives the reason.
  std::string AwaitFailure() {
    EXPECT_TRUE(WaitFor([] { return Runtime::IsQuitting(); }));
    EXPECT_EQ(Runtime::ExitCode(), 1);
    return Runtime::FailReason();
  }

  TempFolder damaged;
};

TEST_F(DamagedFilesTest, ADamagedLobbyEndsTheGameAtTheTouchToStart) {
  SignIn();
  Damage("Prefabs/UI/Lobby/Home.json", R"({{"name": "Home")");
  Tap("Touch");
  EXPECT_THAT(AwaitFailure(), HasSubstr("Prefabs/UI/Lobby/Home.json"));
  EXPECT_EQ(Scene::Name(), "Title");
}

TEST_F(DamagedFilesTest, ADamagedScreenEndsTheGameWhenItIsOpened) {
  EnterLobby();
  Damage("Prefabs/UI/HeroList.json", R"({"name": "HeroList", "components": )");
  Tap("Home/Heroes");
  EXPECT_THAT(AwaitFailure(), HasSubstr("Prefabs/UI/HeroList.json"));
}

// What is laid over the arena's ground.
struct GroundDamage {
  const char* name;
  std::string (*bytes)(std::string shipped);

  friend void PrintTo(const GroundDamage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedGroundTest : public DamagedFilesTest,
                          public testing::WithParamInterface<GroundDamage> {};

// The material and the scene that need the picture hand its fault on unlogged.
TEST_P(DamagedGroundTest, EndsTheGameBeforeTheBattleWithOneErrorThatNamesIt) {
  EnterLobby();
  const std::string shipped = Resources::Read("Textures/Arena/Ground", Texture::kExtensions)->bytes;
  Damage("Textures/Arena/Ground.png", GetParam().bytes(shipped));
  Tap("Start/Other");
  EXPECT_THAT(AwaitFailure(), HasSubstr("Textures/Arena/Ground.png"));
  EXPECT_FALSE(GameWorld::Singleton());
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedGroundTest,
    testing::Values(
        GroundDamage{
            "NoPicture",
            [](std::string) { return std::string("\x13\x80garbled, and no picture at all"); }},
        // With no window the picture is never decoded, yet the damage is found as it is loaded.
        GroundDamage{"ChangedInItsMiddle",
                     [](std::string bytes) {
                       for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) {
                         bytes[i] ^= 0x5a;
                       }
                       return bytes;
                     }}),
    [](const testing::TestParamInfo<GroundDamage>& test) { return test.param.name; });

}  // namespace
}  // namespace kv
