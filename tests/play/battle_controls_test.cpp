// A battle played by touch, from the lobby and back to it.
#include "ai/vex_component_ai.h"
#include "battle/map/vex_tile_util.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/world/bush_zone.h"
#include "battle/world/component_fog.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_component_pathfinder.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/combat.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/my.h"
#include "play/support/play_test.h"
#include "support/failing_disk.h"

namespace kv {
namespace {

// The stick has a finger number of its own, so that it can stay held while other controls are
// tapped.
constexpr int kLeftThumb = 1;

class BattleControlsTest : public PlayTest {
 protected:
  // Goes the player's way from the lobby into the arena and returns once the stick can be used.
  // The helpers below need the match that this starts.
  void StartMatch() {
    EnterLobby();
    Tap("Home/Start");
    WaitForScene("Arena");
    WaitUntilShown("Start/Mark");
    Look("battle_versus");
    WaitUntilTappable("VPad");
    Step(2);
  }

  // This and the next two dereference what they are given unchecked, so they hold only while a
  // match is loaded.
  static GameWorld& World() { return *GameWorld::Singleton(); }
  static UnitEntity& Hero() { return *GamePlayScene::Player(); }
  static UnitEntity& Enemy(int index) { return *World().EnemyInfo().heroList[index]; }
  // Where the camera's rig stands on the map. Tests compare it through Flat with the unit that the
  // camera should follow.
  static Vec3 Rig() { return VexCameraManager::Singleton()->TransformOnMap().Position(); }
  static bool IsGrey() { return Camera::Main()->GetComponent<GrayscaleEffect>()->IsEnabled(); }

  // The other heroes wait where they are, so that the test alone decides what happens.
  static void HoldOthers() {
    for (const Team team : kPlayingTeams) {
      for (const UnitEntity* hero : World().GetTeamInfoByForce(team).heroList) {
        if (hero->IsPlayer()) continue;
        // Stopping the AI prevents new decisions, and stopping the path ends a walk that is
        // already under way. The player's hero is passed over, as the tests steer it.
        hero->AI()->StopAI(true);
        hero->PathAISystem()->Stop();
      }
    }
  }

  // Leaves the thumb down, so the hero goes on walking until the test calls Release(kLeftThumb).
  void PushStick(Vec2 direction) {
    Press("VPad", kLeftThumb);
    MoveBy(direction * 80.0f, kLeftThumb);
  }

  static void Put(UnitEntity& unit, Vec3 place) {
    // The old path goes first, or the unit would set off from its new place towards its former
    // goal.
    unit.PathAISystem()->Stop();
    unit.SetPosition(place);
  }

  // Takes the hero and the camera to a place.
  void GoTo(Vec3 place) {
    // Put moves only the unit; the short push on the stick is what brings the camera along. The
    // push can carry the hero a little way off, so tests that need its exact place read it
    // afterwards.
    Put(Hero(), place);
    PushStick({1, 0});
    Release(kLeftThumb);
    StepSeconds(1);
  }

  static void Heal(const UnitEntity& unit) {
    unit.combat->SetCurrentLifePoint(unit.combat->CurrentLifePointMax());
  }

  // The middle of a bush, and a point just south of it.
  static std::pair<Vec3, Vec3> Bush(int number) {
    // Samples the map every quarter of a unit, south to north and west to east within each row.
    // `first` is thus the western end of the southernmost row and `last` the eastern end of the
    // northernmost.
    const BushZone& bush = World().bushZones[number];
    std::optional<Vec3> first;
    Vec3 last{};
    for (float z = -37; z < 37; z += 0.25f) {
      for (float x = -37; x < 37; x += 0.25f) {
        if (!bush.IsInBushArea({x, 0, z})) continue;
        if (!first) first = Vec3(x, 0, z);
        last = {x, 0, z};
      }
    }
    // Halfway between the two ends: (2, 0, 4) and (5, 0, 6) give (3.5, 0, 5), and the point to the
    // south is (3.5, 0, 3). The bush must cover at least one sample, since `first` is dereferenced
    // unchecked.
    const Vec3 middle = (*first + last) / 2.0f;
    return {middle, Vec3(middle.x, 0, first->z - 1)};
  }

  // Its model, its health field or its mark on the minimap.
  static bool ShowsAnywhere(const UnitEntity& unit) {
    // A concealed renderer can still be enabled, so a model counts as shown only if one of its
    // renderers is both enabled and not concealed.
    const bool hasModel = std::ranges::any_of(
        unit.Object().GetComponentsInChildren<Renderer>(),
        [](const Renderer* renderer) { return renderer->IsEnabled() && !renderer->IsConcealed(); });
    return hasModel || unit.infoUI->IsDisplayed() || unit.miniMapIcon->Object().IsActiveSelf();
  }

  static bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one from
    // 0 to 10 and one from 10 to 20 are apart.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  }

  void FellCitadelOf(Team team) {
    // `team` is the side that loses: Red gives the player a victory and Blue a defeat. The citadel
    // dies with no killer. The wait is for the result screen itself, whose ResultUI/Touch may come
    // later.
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
  // The thumb stays down until the Release further on, so the walk and the first tap on the attack
  // button happen together.
  PushStick({0, 1});
  Step(10);
  EXPECT_GT(Hero().Position().z, from.z + 0.2f);
  EXPECT_NEAR(Hero().Position().x, from.x, 0.05f);
  // The match is exact: the camera sits on the hero in the same frame and does not trail behind
  // it.
  EXPECT_EQ(Flat(Rig()), Flat(Hero().Position()));

  UnitEntity& enemy = Enemy(0);
  enemy.SetPosition(Hero().Position() + Vec3(1.5f, 0, 2));
  Step(30);
  // This tap, with the stick still held, is judged only by the target it picks. The blow is
  // awaited after the stick is let go and the button tapped again.
  Tap("Skill/Attack");
  EXPECT_EQ(World().Target(), &enemy);
  Release(kLeftThumb);
  Step();
  Tap("Skill/Attack");
  ASSERT_TRUE(WaitFor([&] { return !enemy.combat->IsAtFullLife(); }, 5));

  for (int slot = 1; slot <= 3; ++slot) {
    const std::string button = fmt::format("Skill/Skill{}", slot);
    // Both are healed before each skill, so that neither falls to the earlier blows before all
    // three have been cast.
    Heal(enemy);
    Heal(Hero());
    // A skill still running or a cooldown left on this button would swallow the tap.
    WaitFor([&] {
      return !Hero().combat->IsActiveSkillProcessing() && !IsShown(button + "/Cooldown");
    });
    Tap(button);
    // The cooldown appearing on the button is the sign that the skill was really cast.
    EXPECT_TRUE(WaitFor([&] { return IsShown(button + "/Cooldown"); }, 3)) << button;
    StepSeconds(0.55f);
    Look(fmt::format("battle_skill{}", slot));
  }
  const int casts = Hero().Achievement()->skill;
  EXPECT_EQ(casts, 3);
  // The third skill was cast a moment ago and is still cooling down, so this tap must not add to
  // the count.
  Tap("Skill/Skill3");
  EXPECT_EQ(Hero().Achievement()->skill, casts);
}

TEST_F(BattleControlsTest, PortraitsChooseTargetsAndMoveTheCamera) {
  StartMatch();
  HoldOthers();
  GoTo({-2, 0, 2});

  Tap("Heroes/Enemy3");
  EXPECT_EQ(World().Target(), nullptr) << "It is far off, in the fog.";
  // About 4.5 units from the hero, and so within its sight once the second has passed. The same
  // tap that did nothing before must now choose the target.
  Enemy(3).SetPosition({2, 0, 4});
  StepSeconds(1);
  Tap("Heroes/Enemy3");
  Step();
  EXPECT_EQ(World().Target(), &Enemy(3));
  EXPECT_TRUE(IsShown("Enemy3/Arrow"));

  const UnitEntity& ally = *World().TeamInfo().heroList[1];
  // Tapping an ally's portrait fixes the camera on that ally. The stick then moves the hero while
  // the rig must stay where the ally is.
  Tap("Heroes/Ally1");
  PushStick({-1, 0});
  Step(5);
  EXPECT_EQ(Flat(Rig()), Flat(ally.Position()));
  Tap("Top/Auto");
  Step();
  EXPECT_EQ(Flat(Rig()), Flat(ally.Position())) << "Like the stick, automatic mode keeps a focus.";
  // Automatic mode is switched off again first, so that the second tap on the portrait alone
  // accounts for the camera's return to the hero.
  Tap("Top/Auto");
  Tap("Heroes/Ally1");
  Step(2);
  EXPECT_EQ(Flat(Rig()), Flat(Hero().Position()));
  EXPECT_FALSE(IsShown("Ally1/Highlight"));
}

TEST_F(BattleControlsTest, TheHeroUpgradesRecallsDiesPlaysItselfAndGivesUp) {
  StartMatch();
  HoldOthers();
  // Read before GoTo takes the hero away, as recall and automatic play are both measured from
  // here.
  const Vec3 home = Hero().Position();
  GoTo({-2, 0, 2});

  EXPECT_FALSE(IsShown("Bottom/Upgrade"));
  // The upgrade button is hidden until the hero has a level to spend, so the level is given
  // directly and no fight is needed.
  VexGameWorldEvent::RewardExperience(Hero(), UnitEntity::kNextExp[1]);
  VexGameWorldEvent::LevelUp(Hero());
  Tap("Passive");
  Look("battle_upgrade");
  Tap("Passive");

  // The picker lies beside the skills, and neither covers any part of the other or of the stick,
  // on every shape of screen.
  const std::vector<std::string> picker = {"Upgrade/Life", "Upgrade/Damage", "Upgrade/SkillDamage"};
  const std::vector<std::string> others = {"VPad",         "Skill/Attack", "Skill/Skill1",
                                           "Skill/Skill2", "Skill/Skill3", "Recall"};
  // Kept so that the size can be put back after the loop; the rest of the test runs on the usual
  // screen.
  const Vec2 shown = Screen::Size();
  for (const Vec2 screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    Screen::Resize(ToInt(screen.x), ToInt(screen.y));
    // The step lets the controls take their places for the new size before their rectangles are
    // read.
    Step();
    const std::string shape = fmt::format(" at {}x{}", screen.x, screen.y);
    for (const std::string& button : picker) {
      EXPECT_TRUE(IsTappable(button)) << button << shape;
      for (const std::string& other : others) {
        EXPECT_FALSE(Overlap(ScreenRectOf(*Find(button)), ScreenRectOf(*Find(other))))
            << button << " and " << other << shape;
      }
    }
    // The ground up to 6 units south of the hero, where its fight goes on, stays in view.
    const Vec3 south = Camera::Main()->WorldToScreenPoint(Hero().Position() - kForward * 6.0f);
    const Rect picked = ScreenRectOf(*Find("Upgrade/Damage"));
    // The button's upper bound in y must stay below that of the ground point, or the picker would
    // cover the fight.
    EXPECT_LT(picked.y + picked.height, south.y) << shape;
  }
  Screen::Resize(ToInt(shown.x), ToInt(shown.y));
  Step();
  Tap("Upgrade/Damage");
  Step();
  // One upgrade raises the attack from its first level to its second and uses up the point, so the
  // button goes away again.
  EXPECT_EQ(TextOf("Bottom/Attack/Text"), "Lv.2");
  EXPECT_FALSE(IsShown("Bottom/Upgrade"));

  Tap("Recall");
  EXPECT_TRUE(WaitFor([&] { return Distance(Hero().Position(), home) < 1; }, 5));

  GoTo({-2, 0, 2});
  // The death is credited to an enemy, so it must show in the red side's score as well as in the
  // hero's own deaths.
  VexGameWorldEvent::Die(Hero(), &Enemy(0));
  StepSeconds(1.5f);
  EXPECT_TRUE(IsGrey());
  // Read a second and a half after the death, so a change to the hero's first respawn time changes
  // this number.
  EXPECT_EQ(TextOf("Ally0/Timer"), "3");
  EXPECT_EQ(TextOf("Info/Red"), "1");
  EXPECT_EQ(TextOf("Death/Text"), "1");
  Look("battle_death");
  WaitFor([] { return Hero().isAlive; });
  // The hero is alive before the screen is, so the grey and the timer get two frames to clear.
  Step(2);
  EXPECT_FALSE(IsGrey());
  EXPECT_EQ(TextOf("Ally0/Timer"), "");

  Tap("Top/Auto");
  // Recall and attack are pressed while the hero plays itself. Neither may hold it back: it must
  // still get more than 8 units from home within 10 seconds.
  Tap("Recall");
  Tap("Skill/Attack");
  EXPECT_TRUE(WaitFor([&] { return Distance(Hero().Position(), home) > 8; }, 10));
  Tap("Top/Auto");
  // Leaving automatic mode must hand the hero back to the AI that obeys the player.
  EXPECT_NE(Hero().AI()->PlayerControlAI(), nullptr);

  Tap("Top/Menu");
  EXPECT_EQ(BoxText(), Say("MsgGiveUpQ"));
  Look("battle_give_up");
  Tap("COMessageBox/Ok");
  WaitForScene("Lobby");
  // A match given up is never reported to the server, so it can bring no reward.
  EXPECT_EQ(Wire().Count("gameFinish"), 0);
}

TEST_F(BattleControlsTest, AWinIsPaidAndLeftThroughTheResultScreen) {
  StartMatch();
  const int trophies = Info::My::Singleton().hero->trophy;
  // The back key opens the give-up question, and the citadel falls while it is still up.
  PressBack();
  FellCitadelOf(Team::Red);
  EXPECT_EQ(BoxText(), "") << "The give-up question must not outlast the match.";

  // A tap and the back key before ResultUI/Touch is shown must not leave the screen; the wait that
  // follows would fail if they did.
  Tap("ResultUI");
  PressBack();
  WaitUntilShown("ResultUI/Touch");
  // A copy, so the expected numbers stay fixed while the test goes on to the lobby.
  const Info::Game::Result result = Info::Game::Singleton().result;
  EXPECT_GT(result.trophy, 0);
  EXPECT_TRUE(IsShown("Victory") && !IsShown("Defeat"));
  EXPECT_EQ(TextOf("Trophies/Amount"), std::to_string(trophies + result.trophy));
  EXPECT_EQ(TextOf("Trophies/Change"), "+" + std::to_string(result.trophy));
  EXPECT_EQ(TextOf("Coins/Amount"), ToText(result.coin, "N0"));
  Look("battle_victory");

  Tap("ResultUI");
  WaitForScene("Lobby");
  // The player's own total is polled, as it may be brought up to date only after the lobby has
  // opened.
  EXPECT_TRUE(
      WaitFor([&] { return Info::My::Singleton().hero->trophy == trophies + result.trophy; }));
}

// Giving up a result that the server could not write leaves the match unpaid, and the result screen
// says so rather than show a reward that is not there.
TEST_F(BattleControlsTest, AResultThatTheServersDiskCannotTakeIsGivenUpUnpaid) {
  // Declared before the match and kept to the end of the test, so that it outlasts every write the
  // server makes here.
  const FailingDisk disk;
  StartMatch();
  const int trophies = Info::My::Singleton().hero->trophy;
  const int coins = Info::My::Singleton().coin;
  // The disk fills up only now, since signing in and starting the match need it to work.
  FailingDisk::Set(FailingDisk::Fault::Full);
  FellCitadelOf(Team::Red);
  WaitUntilShown("COMessageBox");
  EXPECT_EQ(BoxText(), Say("msgDiskFullRetry"));
  Look("battle_result_not_kept");
  expectedErrors = 1;  // The server's, which names the store.

  // The disk works again before the player cancels, so the missing reward below comes from giving
  // up and not from a second failed write.
  FailingDisk::Set(FailingDisk::Fault::None);
  Tap("COMessageBox/Cancel");
  Tap("ResultUI");
  WaitUntilShown("ResultUI/Touch");
  EXPECT_EQ(TextOf("Trophies/Amount"), std::to_string(trophies));
  EXPECT_EQ(TextOf("Trophies/Change"), "+0");
  EXPECT_EQ(TextOf("Coins/Amount"), "0");
  Look("battle_result_unpaid");
  Tap("ResultUI");
  WaitForScene("Lobby");
  // The totals are read only once the server has finished, or a late payment would go unnoticed.
  AwaitServer();
  EXPECT_EQ(Info::My::Singleton().hero->trophy, trophies);
  EXPECT_EQ(Info::My::Singleton().coin, coins);
  // The one failed report is all that was sent: cancelling does not try again.
  EXPECT_EQ(Wire().Count("gameFinish"), 1);
  EndRun();
}

// A result kept in a store that has left its place would be lost with the run: the match ends the
// game after the box, as a purchase does, and not with a result screen that shows a reward.
TEST_F(BattleControlsTest, AResultAfterTheStoreWasDeletedIsKeptNowhereAndEndsTheGame) {
  StartMatch();
  // The file goes while the match is running, so the result is the first thing to find it missing.
  std::filesystem::remove(DataFolder() / "server/store.sqlite");
  FellCitadelOf(Team::Red);
  WaitUntilShown("COMessageBox");
  EXPECT_EQ(BoxText(), Say("msgStoreMoved"));
  Look("battle_store_deleted");
  expectedErrors = 1;  // The server's, which names the store.
  Tap("COMessageBox/Ok");
  // The box offers no way on: confirming it ends the program with a failure code.
  EXPECT_TRUE(Runtime::IsQuitting());
  EXPECT_EQ(Runtime::ExitCode(), EXIT_FAILURE);
  EXPECT_EQ(Wire().Count("gameFinish"), 1);
  EndRun();
}

// The stick is never touched, and yet the camera stays on the hero, which leaves its spawn at once.
TEST_F(BattleControlsTest, ANewcomerWatchesItsHeroPlayAWholeMatchAndIsPaidInTheLobby) {
  // In seconds of play, 1200 in all. It only bounds the loop; the match is expected to end sooner
  // by itself.
  constexpr float kLongestMatch = 20 * 60;
  constexpr float kKilledAfter = 30;
  StartMatch();
  const int coins = Info::My::Singleton().coin;
  const Vec3 home = Hero().Position();
  Tap("Top/Auto");

  int framesOffTheHero = 0;
  int respawns = 0;
  bool wasDead = false;
  float farthest = 0;
  // Steps until the time is up or the match ends, and keeps the tallies above across both calls.
  const auto watch = [&](float seconds) {
    for (float left = seconds; left > 0 && World().gameStart; left -= kFrameSeconds) {
      Step();
      // The match is checked again because this very step may have ended it, after which the
      // camera is free to leave the hero.
      framesOffTheHero += World().gameStart && Flat(Rig()) != Flat(Hero().Position());
      // The exchange gives the last frame's state and stores this one's, so it must stay on the
      // left of the && to run every frame. Dead, dead, alive counts one respawn, on the third
      // frame.
      respawns += std::exchange(wasDead, Hero().IsDead()) && !Hero().IsDead();
      farthest = std::max(farthest, Distance(Hero().Position(), home));
    }
  };
  watch(kKilledAfter);
  ASSERT_TRUE(World().gameStart);
  // Killed by hand if need be, so that the camera is sure to be watched through a death and a
  // respawn.
  if (!Hero().IsDead()) VexGameWorldEvent::Die(Hero(), &Enemy(0));
  watch(kLongestMatch);
  EXPECT_FALSE(World().gameStart);
  EXPECT_EQ(framesOffTheHero, 0);
  EXPECT_GE(respawns, 1);
  EXPECT_GT(farthest, 20);
  WaitUntilShown("ResultUI/Touch");
  const int reward = Info::Game::Singleton().result.coin;
  EXPECT_GT(reward, 0);

  Tap("ResultUI");
  WaitForScene("Lobby");
  WaitFor([&] { return Info::My::Singleton().coin == coins + reward; });
}

TEST_F(BattleControlsTest, ADefeatIsLeftByTheBackKey) {
  StartMatch();
  // Blue is the player's own side, so its citadel's fall is a defeat.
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

  // Straight ahead and near enough for the attack key to choose it, once a second has let the
  // hero's sight catch up.
  Enemy(0).SetPosition(Hero().Position() + kForward * 3.0f);
  StepSeconds(1);
  Key(Key::Space);
  EXPECT_EQ(World().Target(), &Enemy(0));
}

// The keys of the battle's buttons press nothing once those have gone with the fallen citadel, and
// no key but the back key leaves the result screen, so that its rewards are seen.
TEST_F(BattleControlsTest, KeysMashedAsTheCitadelFallsLeaveTheResultScreenUp) {
  constexpr int kFramesPerKey = 6;
  constexpr float kLongestEnding = 20;
  const std::array keys = {Key::Space, Key::Digit1, Key::Digit2, Key::Digit3, Key::Enter, Key::J};
  int frame = 0;
  const auto mash = [&] {
    // Each key has six frames, and the list starts again after 36: frame 13 gives 13 / 6 = 2, the
    // third key. The type is written with its namespace because the fixture has a function of the
    // same name.
    const kv::Key key = keys[frame / kFramesPerKey % keys.size()];
    // Pressed on the first of its six frames and let go on the fourth, so two keys are never down
    // together.
    if (frame % kFramesPerKey == 0) HoldKey(key);
    if (frame % kFramesPerKey == kFramesPerKey / 2) ReleaseKey(key);
    Step();
    ++frame;
  };
  StartMatch();
  HoldOthers();
  const int casts = Hero().Achievement()->skill;
  // Not through FellCitadelOf, which would wait for the result screen without a key being pressed.
  VexGameWorldEvent::Die(*World().GetTeamInfoByForce(Team::Red).citadel, nullptr);
  while (!IsShown("ResultUI/Touch") && frame * kFrameSeconds < kLongestEnding) mash();
  // Another 180 frames of keys once the screen can be left, which is five rounds of the whole
  // list.
  for (const int shown = frame; frame < shown + 3 * 60;) mash();

  EXPECT_EQ(Scene::Name(), "Arena");
  EXPECT_TRUE(IsShown("ResultUI/Touch") && IsShown("Reward"));
  // The number keys went on being struck throughout, so an equal count shows that no skill
  // answered them.
  EXPECT_EQ(Hero().Achievement()->skill, casts);
  PressBack();
  WaitForScene("Lobby");
}

// The stick sets the goal a second's walk ahead, so near the border it lies past the map's edge.
TEST_F(BattleControlsTest, AHeroSteeredIntoTheBorderWalksUpToItsWallAndBackAgain) {
  StartMatch();
  HoldOthers();
  const Vec3 spring = Hero().Position();
  // Both pushes below rely on the spring lying close to the western and the southern border at
  // once.
  ASSERT_LT(std::max(spring.x, spring.z), VexTileMap::kWestEdge + 6) << "A corner of the map.";
  for (const Vec2 outward : {Vec2(-1, 0), Vec2(0, -1)}) {
    SCOPED_TRACE(fmt::format("outward ({}, {})", outward.x, outward.y));
    // Counted anew for each direction, so that a goal beyond the map is shown to log nothing.
    const int errors = Log::ErrorCount();
    Put(Hero(), spring);
    PushStick(outward);
    StepSeconds(2);
    Release(kLeftThumb);
    Step();
    const Vec2 reached(Hero().Position().x, Hero().Position().z);
    // The product is how far out the hero stands from the map's centre. With a west edge of -38 it
    // would have to pass 35. The same bound serves the south, as the map is square.
    EXPECT_GT(glm::dot(reached, outward), -VexTileMap::kWestEdge - 3) << "It stopped short.";
    EXPECT_TRUE(VexTileUtil::IsMovableTile(Hero().Position()));
    EXPECT_EQ(Log::ErrorCount(), errors) << Log::LastError();

    PushStick(-outward);
    StepSeconds(1);
    Release(kLeftThumb);
    const Vec2 back(Hero().Position().x, Hero().Position().z);
    // Measured along the way back, so sliding along the wall does not count as having left it.
    EXPECT_GT(glm::dot(back - reached, -outward), 2);
  }
}

TEST_F(BattleControlsTest, AMatchUnderWayCanBeRead) {
  StartMatch();
  Tap("Heroes/Ally0");
  Tap("Top/Auto");
  // Waits up to two minutes of play for the hero to be hurt, which is the sign that a real fight
  // is on screen.
  WaitFor([] { return !Hero().combat->IsAtFullLife(); }, 120);
  StepSeconds(1.5f);
  Look("battle_lane");

  // Ten heroes close enough to come to blows at once, all of them in view.
  WaitFor([] { return Hero().isAlive; });
  const Vec3 middle = Flat(Hero().Position());
  for (int i = 0; i < 5; ++i) {
    UnitEntity& ally = *World().TeamInfo().heroList[i];
    Heal(ally);
    Heal(Enemy(i));
    // The sides face each other in two staggered columns, five rows 2 units apart. For i = 0 the
    // ally stands at x -3.5 and z -4, for i = 1 at -2.3 and -2; the enemies mirror them in x.
    Put(ally, middle + Vec3(-3.5f + 1.2f * (i % 2), 0, 2.0f * (i - 2)));
    Put(Enemy(i), middle + Vec3(3.5f - 1.2f * (i % 2), 0, 2.0f * (i - 2)));
  }
  StepSeconds(0.8f);
  Look("battle_team_fight");

  Tap("Top/Auto");
  WaitFor([] { return Hero().isAlive; });
  // Healed and alive, because it is about to be set down beside an enemy tower.
  Heal(Hero());
  GoTo(World().EnemyInfo().towerList[1]->Position() + Vec3(-5, 0, -4));
  Tap("MiniMap");
  Look("battle_tower");

  // The enlarged map leaves every control beside it free to tap, on every shape of screen.
  for (const Vec2 screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    Screen::Resize(ToInt(screen.x), ToInt(screen.y));
    Step();
    for (const char* control : {"Heroes/Ally0", "Heroes/Ally1", "Heroes/Ally2", "Passive", "VPad"})
      EXPECT_TRUE(IsTappable(control)) << control << " at " << screen.x << "x" << screen.y;
  }
  // The second tap makes the map small again, and the portrait of Ally1 must be back at its usual
  // place.
  Tap("MiniMap");
  EXPECT_EQ(RectTransform::Of(*Find("Heroes/Ally1")).AnchoredPosition(), Vec2(176, -384));
}

TEST_F(BattleControlsTest, AnEnemyInABushOrInTheFogShowsNowhere) {
  StartMatch();
  HoldOthers();
  StepSeconds(1);  // The marks of the starting places are laid where the heroes stand.
  // Two bushes near each other: an ally waits in one, an enemy in the other, and the hero stands
  // at the enemy's.
  std::vector<std::pair<Vec3, Vec3>> bushes;
  for (int number = 0; number < std::ssize(World().bushZones); ++number)
    bushes.push_back(Bush(number));
  size_t allyBush = 0, enemyBush = 1;
  // Finds the closest two bushes whose middles are at least 4 units apart. Each pair comes up
  // twice, but the second time it is no nearer and is skipped.
  float nearest = kInfinity;
  for (size_t a = 0; a < bushes.size(); ++a) {
    for (size_t b = 0; b < bushes.size(); ++b) {
      const float apart = Distance(bushes[a].first, bushes[b].first);
      if (a == b || apart < 4 || apart >= nearest) continue;
      allyBush = a;
      enemyBush = b;
      nearest = apart;
    }
  }
  UnitEntity& ally = *World().TeamInfo().heroList[1];
  Put(ally, bushes[allyBush].first);
  Put(Enemy(0), bushes[enemyBush].first);
  // The hero comes last, so the second that GoTo waits also serves the two units placed before it.
  GoTo(bushes[enemyBush].second);
  StepSeconds(1);
  ASSERT_TRUE(Enemy(0).Fog()->IsVisible(Team::Blue)) << "Only the bush hides it.";
  EXPECT_FALSE(ShowsAnywhere(Enemy(0)));
  // The same cover must not hide an ally from its own side.
  EXPECT_TRUE(ShowsAnywhere(ally));
  // Without this the next step would take the camera back to the hero.
  VexCameraManager::SetCameraType(VexCameraManager::State::DoNothing);
  // Both bushes in view, and clear of the stick.
  VexCameraManager::SetCameraToPosition((bushes[allyBush].first + bushes[enemyBush].first) / 2.0f -
                                        Vec3(1, 0, 2.5f));
  Step();
  Look("battle_bush");

  // At the edge of sight, far from every ally: one enemy just inside it and one beyond, both in
  // view of a camera that looks past the hero.
  const Vec3 edge = World().EnemyInfo().towerList[2]->Position() + Vec3(-14, 0, -14);
  // The camera must follow again, or GoTo would move the hero and leave the view at the bushes.
  VexCameraManager::SetCameraType(VexCameraManager::State::MoveWithDragging);
  GoTo(edge);
  // About 3.6 units from the hero, while the next enemy is put about 16 away.
  Put(Enemy(0), edge + Vec3(3, 0, 2));
  Put(Enemy(1), edge + Vec3(2, 0, 16));
  StepSeconds(1);
  EXPECT_TRUE(ShowsAnywhere(Enemy(0)));
  // Checked on its own, so that the enemy is known to be hidden by the fog and not by a bush.
  EXPECT_FALSE(Enemy(1).Fog()->IsVisible(Team::Blue));
  EXPECT_FALSE(ShowsAnywhere(Enemy(1)));
  VexCameraManager::SetCameraType(VexCameraManager::State::DoNothing);
  VexCameraManager::SetCameraToPosition(edge + Vec3(0, 0, 6));
  Step();
  Look("battle_fog_edge");
}

class BattleLanguageTest : public BattleControlsTest,
                           public testing::WithParamInterface<Localization::Locale> {};

TEST_P(BattleLanguageTest, EveryTextFits) {
  // Set before StartMatch, which begins with the lobby, so every text from there on is in this
  // language.
  language = GetParam();
  StartMatch();
  // The point is given directly to bring up the upgrade picker, and the notice of a missing target
  // is switched on by hand, so that one picture holds as many texts as it can.
  Hero().point = 1;
  Tap("Passive");
  Find("NoTarget")->SetActive(true);
  // The locale's code in the name keeps each language's pictures apart.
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
