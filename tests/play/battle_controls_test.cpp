// A battle played by touch, from the lobby and back to it.
#include "ai/vex_component_ai.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_component_pathfinder.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/combat.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "foundation/model/my.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

constexpr int kLeftThumb = 1;

class BattleControlsTest : public PlayTest {
 protected:
  void StartMatch() {
    EnterLobby();
    Tap("Home/Start");
    WaitForScene("Arena");
    WaitUntilShown("Start/Mark");
    Look("battle_versus");
    WaitUntilTappable("VPad");
    Step(2);
  }

  static GameWorld& World() { return *GameWorld::Singleton(); }
  static UnitEntity& Hero() { return *GamePlayScene::Player(); }
  static UnitEntity& Enemy(int index) { return *World().EnemyInfo().heroList[index]; }
  static Vec3 Rig() { return VexCameraManager::Singleton()->TransformOnMap().Position(); }
  static bool IsGrey() { return Camera::Main()->GetComponent<GrayscaleEffect>()->IsEnabled(); }

  // The other heroes wait where they are, so that the test alone decides what happens.
  static void HoldOthers() {
    for (const Team team : kPlayingTeams) {
      for (const UnitEntity* hero : World().GetTeamInfoByForce(team).heroList) {
        if (hero->IsPlayer()) continue;
        hero->AI()->StopAI(true);
        hero->PathAISystem()->Stop();
      }
    }
  }

  void PushStick(Vec2 direction) {
    Press("VPad", kLeftThumb);
    MoveBy(direction * 80.0f, kLeftThumb);
  }

  static void Put(UnitEntity& unit, Vec3 place) {
    unit.PathAISystem()->Stop();
    unit.SetPosition(place);
  }

  // Takes the hero and the camera to a place.
  void GoTo(Vec3 place) {
    Put(Hero(), place);
    PushStick({1, 0});
    Release(kLeftThumb);
    StepSeconds(1);
  }

  static void Heal(const UnitEntity& unit) {
    unit.combat->SetCurrentLifePoint(unit.combat->CurrentLifePointMax());
  }

  void FellCitadelOf(Team team) {
    VexGameWorldEvent::Die(*World().GetTeamInfoByForce(team).citadel, nullptr);
    WaitUntilShown("ResultUI");
  }
};

TEST_F(BattleControlsTest, TwoThumbsMoveAttackAndCast) {
  StartMatch();
  HoldOthers();
  Look("battle_start");
  GoTo({-2, 0, 2});

  const Vec3 from = Hero().Position();
  PushStick({0, 1});
  Step(10);
  EXPECT_GT(Hero().Position().z, from.z + 0.2f);
  EXPECT_NEAR(Hero().Position().x, from.x, 0.05f);
  EXPECT_EQ(Flat(Rig()), Flat(Hero().Position()));

  UnitEntity& enemy = Enemy(0);
  enemy.SetPosition(Hero().Position() + Vec3(1.5f, 0, 2));
  Step(30);
  Tap("Skill/Attack");
  EXPECT_EQ(World().Target(), &enemy);
  Release(kLeftThumb);
  Step();
  Tap("Skill/Attack");
  ASSERT_TRUE(WaitFor([&] { return !enemy.combat->IsAtFullLife(); }, 5));

  for (int slot = 1; slot <= 3; ++slot) {
    const std::string button = fmt::format("Skill/Skill{}", slot);
    Heal(enemy);
    Heal(Hero());
    WaitFor([&] {
      return !Hero().combat->IsActiveSkillProcessing() && !IsShown(button + "/Cooldown");
    });
    Tap(button);
    EXPECT_TRUE(WaitFor([&] { return IsShown(button + "/Cooldown"); }, 3)) << button;
    StepSeconds(0.55f);
    Look(fmt::format("battle_skill{}", slot));
  }
  const int casts = Hero().Achievement()->skill;
  EXPECT_EQ(casts, 3);
  Tap("Skill/Skill3");
  EXPECT_EQ(Hero().Achievement()->skill, casts);
}

TEST_F(BattleControlsTest, PortraitsChooseTargetsAndMoveTheCamera) {
  StartMatch();
  HoldOthers();
  GoTo({-2, 0, 2});

  Tap("Heroes/Enemy3");
  EXPECT_EQ(World().Target(), nullptr) << "It is far off, in the fog.";
  Enemy(3).SetPosition({2, 0, 4});
  StepSeconds(1);
  Tap("Heroes/Enemy3");
  Step();
  EXPECT_EQ(World().Target(), &Enemy(3));
  EXPECT_TRUE(IsShown("Enemy3/Arrow"));

  const UnitEntity& ally = *World().TeamInfo().heroList[1];
  Tap("Heroes/Ally1");
  PushStick({-1, 0});
  Step(5);
  EXPECT_EQ(Flat(Rig()), Flat(ally.Position()));
  Tap("Heroes/Ally1");
  Step(2);
  EXPECT_EQ(Flat(Rig()), Flat(Hero().Position()));
  EXPECT_FALSE(IsShown("Ally1/Highlight"));
}

TEST_F(BattleControlsTest, TheHeroUpgradesRecallsDiesPlaysItselfAndGivesUp) {
  StartMatch();
  HoldOthers();
  const Vec3 home = Hero().Position();
  GoTo({-2, 0, 2});

  EXPECT_FALSE(IsShown("Bottom/Upgrade"));
  VexGameWorldEvent::RewardExperience(Hero(), UnitEntity::kNextExp[1]);
  VexGameWorldEvent::LevelUp(Hero());
  Tap("Passive");
  Look("battle_upgrade");
  Tap("Passive");
  Tap("Upgrade/Damage");
  Step();
  EXPECT_EQ(TextOf("Bottom/Attack/Text"), "Lv.2");
  EXPECT_FALSE(IsShown("Bottom/Upgrade"));

  Tap("Recall");
  EXPECT_TRUE(WaitFor([&] { return Distance(Hero().Position(), home) < 1; }, 5));

  GoTo({-2, 0, 2});
  VexGameWorldEvent::Die(Hero(), &Enemy(0));
  StepSeconds(1.5f);
  EXPECT_TRUE(IsGrey());
  EXPECT_EQ(TextOf("Ally0/Timer"), "3");
  EXPECT_EQ(TextOf("Info/Red"), "1");
  EXPECT_EQ(TextOf("Death/Text"), "1");
  Look("battle_death");
  WaitFor([] { return Hero().isAlive; });
  Step(2);
  EXPECT_FALSE(IsGrey());
  EXPECT_EQ(TextOf("Ally0/Timer"), "");

  Tap("Top/Auto");
  Tap("Recall");
  Tap("Skill/Attack");
  EXPECT_TRUE(WaitFor([&] { return Distance(Hero().Position(), home) > 8; }, 10));
  Tap("Top/Auto");
  EXPECT_NE(Hero().AI()->PlayerControlAI(), nullptr);

  Tap("Top/Menu");
  EXPECT_EQ(BoxText(), Say("MsgGiveUpQ"));
  Look("battle_give_up");
  Tap("COMessageBox/Ok");
  WaitForScene("Lobby");
  EXPECT_EQ(Wire().Count("gameFinish"), 0);
}

TEST_F(BattleControlsTest, AWinIsPaidAndLeftThroughTheResultScreen) {
  StartMatch();
  const int trophies = Info::My::Singleton().hero->trophy;
  PressBack();
  FellCitadelOf(Team::Red);
  EXPECT_EQ(BoxText(), "") << "The give-up question must not outlast the match.";

  Tap("ResultUI");
  PressBack();
  WaitUntilShown("ResultUI/Touch");
  const Info::Game::Result result = Info::Game::Singleton().result;
  EXPECT_GT(result.trophy, 0);
  EXPECT_TRUE(IsShown("Victory") && !IsShown("Defeat"));
  EXPECT_EQ(TextOf("Trophies/Amount"), std::to_string(trophies + result.trophy));
  EXPECT_EQ(TextOf("Trophies/Change"), "+" + std::to_string(result.trophy));
  EXPECT_EQ(TextOf("Coins/Amount"), ToText(result.coin, "N0"));
  Look("battle_victory");

  Tap("ResultUI");
  WaitForScene("Lobby");
  EXPECT_TRUE(
      WaitFor([&] { return Info::My::Singleton().hero->trophy == trophies + result.trophy; }));
}

TEST_F(BattleControlsTest, ANewcomerPlaysAWholeMatchAndIsPaidInTheLobby) {
  constexpr float kLongestMatch = 20 * 60;
  StartMatch();
  const int coins = Info::My::Singleton().coin;
  Tap("Top/Auto");
  WaitFor([] { return !World().gameStart; }, kLongestMatch);
  WaitUntilShown("ResultUI/Touch");
  const int reward = Info::Game::Singleton().result.coin;
  EXPECT_GT(reward, 0);

  Tap("ResultUI");
  WaitForScene("Lobby");
  WaitFor([&] { return Info::My::Singleton().coin == coins + reward; });
}

TEST_F(BattleControlsTest, ADefeatIsLeftByTheBackKey) {
  StartMatch();
  FellCitadelOf(Team::Blue);
  WaitUntilShown("ResultUI/Touch");
  EXPECT_TRUE(IsShown("Defeat") && !IsShown("Victory"));
  Look("battle_defeat");
  PressBack();
  WaitForScene("Lobby");
}

TEST_F(BattleControlsTest, KeysWorkTheStickAndTheButtons) {
  StartMatch();
  HoldOthers();
  GoTo({-2, 0, 2});
  const Vec3 from = Hero().Position();
  HoldKey(Key::D);
  Step(20);
  ReleaseKey(Key::D);
  EXPECT_GT(Hero().Position().x, from.x + 0.5f);

  Enemy(0).SetPosition(Hero().Position() + kForward * 3.0f);
  StepSeconds(1);
  Key(Key::Space);
  EXPECT_EQ(World().Target(), &Enemy(0));
}

TEST_F(BattleControlsTest, AMatchUnderWayCanBeRead) {
  StartMatch();
  Tap("Heroes/Ally0");
  Tap("Top/Auto");
  WaitFor([] { return !Hero().combat->IsAtFullLife(); }, 120);
  StepSeconds(1.5f);
  Look("battle_lane");

  for (int i = 0; i < 5; ++i) {
    const Vec3 place(-4 + 1.2f * i, 0, 1 - 1.2f * i);
    World().TeamInfo().heroList[i]->SetPosition(place);
    Enemy(i).SetPosition(place + Vec3(3, 0, 3));
  }
  StepSeconds(2);
  Look("battle_team_fight");

  Tap("Top/Auto");
  WaitFor([] { return Hero().isAlive; });
  Heal(Hero());
  GoTo(World().EnemyInfo().towerList[1]->Position() + Vec3(-5, 0, -4));
  Tap("MiniMap");
  Look("battle_tower");
}

class BattleLanguageTest : public BattleControlsTest,
                           public testing::WithParamInterface<Localization::Locale> {};

TEST_P(BattleLanguageTest, EveryTextFits) {
  language = GetParam();
  StartMatch();
  Hero().point = 1;
  Tap("Passive");
  Find("NoTarget")->SetActive(true);
  Look("battle_" + Localization::LocaleCode());
  FellCitadelOf(Team::Red);
  WaitUntilShown("ResultUI/Touch");
  Look("battle_result_" + Localization::LocaleCode());
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleLanguageTest,
                         testing::Values(Localization::Locale::Korean,
                                         Localization::Locale::Chinese,
                                         Localization::Locale::ChineseTW,
                                         Localization::Locale::Japanease));

}  // namespace
}  // namespace kv
