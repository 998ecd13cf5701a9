// The developer scenes, each opened as --scene opens it and driven by real input.
#include <gmock/gmock.h>

#include <cstdlib>

#include "ai/vex_component_ai.h"
#include "app/game_manager.h"
#include "battle/map/vex_a_star.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "devtools/console/console.h"
#include "devtools/map_editor/vex_tile_brusher.h"
#include "devtools/skill_test/skill_test_scene.h"
#include "devtools/viewers/animation_test.h"
#include "devtools/viewers/effect_test_scene.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "play/support/play_test.h"
#include "wiring/game.h"

namespace kv {
namespace {

// Runs the whole game for each test and drives it by taps and keys. Each test opens a developer
// scene by name and reads the scene's component to see what the input did.
class DevSceneTest : public testing::Test, public Driver {
 protected:
  DevSceneTest() {
    GameOptions options;
    // Without the environment variable no picture is needed, so the engine runs headless.
    options.engine.headless = !shots;
    options.engine.offscreen = options.engine.drawOnDemand = true;
    game = Game::Start(options);
    Drive(game->GetEngine());
    // The editor saves beside the map that it finds, which must never be the project's own.
    folder.Write("Data/TileMap.xml", *Resources::LoadText("Data/TileMap"));
    Resources::Mount(folder.Path());
  }
  // The count must match exactly, so an expected error that fails to appear is a failure too.
  void TearDown() override { EXPECT_EQ(Log::ErrorCount(), expectedErrors) << Log::LastError(); }

  // The component is looked up after a few frames, when the scene has had time to load. It is
  // dereferenced unchecked, so T must exist in that scene.
  template <class T>
  T& Open(const std::string& scene) {
    game->OpenScene(scene);
    Step(4);
    return *Scene::FindComponent<T>();
  }
  SkillTestScene& OpenSkillTest() {
    auto& scene = Open<SkillTestScene>("SkillTest");
    // The scene loads before its battle has begun, and tests act on units, so this waits for the
    // start.
    WaitFor([] { return GameWorld::Singleton()->gameStart; });
    return scene;
  }
  void Pick(int row) {
    // Rows are picked by position, but scrolling and tapping go by name, so the name is read
    // first.
    const std::string name = Find("UnitList/Content")->Child(row)->Name();
    ScrollTo("UnitList/" + name);
    Tap("UnitList/" + name);
  }

  // Panels measure from the top left.
  void TapPanel(float x, float y) {
    // Input counts y from the bottom, so a panel point 22 from the top becomes the height less 22.
    TapAt({x, Screen::Size().y - y});
    Step(2);
  }
  static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }
  // Does nothing unless the screenshot folder is set, so tests may call it freely.
  void Look(const std::string& name) {
    if (shots) Screenshot(std::filesystem::path(shots) / (name + ".png"));
  }

  const char* shots = std::getenv("KORVANE_SCREENSHOTS");
  TempFolder folder;
  std::unique_ptr<Game> game;
  int expectedErrors = 0;
};

TEST_F(DevSceneTest, TheConsoleListsCollapsesAndClears) {
  Console& console = Open<Console>("AnimationTest");
  StepSeconds(2);  // The services log as they start.
  auto& messages = GameManager::Singleton().debugMsgList;
  // Drops what the start has logged, so that the row counts below are exact.
  messages.clear();
  for (int count = 0; count < 3; ++count) Log::Warning("100% ##same");
  Log::Info("two\nlines");
  Log::Warning("100% ##same");
  Key(Key::BackQuote);
  Step(2);
  // Each line of text takes a row: three warnings, two lines from one message and one more warning
  // make 6. Row 4, counted from 0, is the second line of the message.
  ASSERT_EQ(console.RowCount(), 6);
  EXPECT_EQ(console.LineAt(4).text, "lines");
  Look("console");

  TapPanel(90, 698);
  // Only neighbours that are equal collapse. The three warnings become one row, and the fourth
  // stays apart behind the two lines: 1 + 2 + 1.
  EXPECT_EQ(console.RowCount(), 4);
  // The lines go straight into the list and all differ, so collapsing leaves each its row on top
  // of the 4.
  for (int count = 0; count < 100'000; ++count) messages.push_back({std::to_string(count), ""});
  Step(600);
  EXPECT_EQ(console.RowCount(), 100'004);
  TapPanel(30, 698);
  EXPECT_EQ(console.RowCount(), 0);
}

// The log keeps only its newest lines, however long the run, and the console follows it as the
// oldest go.
TEST_F(DevSceneTest, TheConsoleListsTheNewestLinesAsTheOldestAreLetGo) {
  constexpr int kKept = GameManager::kKeptDebugMessages;
  Console& console = Open<Console>("AnimationTest");
  StepSeconds(2);
  GameManager::Singleton().debugMsgList.clear();
  Key(Key::BackQuote);
  for (int line = 0; line < kKept; ++line) Log::Info("{}", line);
  Step(2);
  ASSERT_EQ(console.RowCount(), kKept);

  // Three messages beyond the limit push out 0, 1 and 2. As each has two lines, the rows grow by 3
  // while the number of messages stays the same.
  for (int line = kKept; line < kKept + 3; ++line) Log::Info("{}\nmore", line);
  Step(2);
  const auto& messages = GameManager::Singleton().debugMsgList;
  ASSERT_EQ(messages.size(), kKept);
  EXPECT_EQ(messages.front().message, "3");
  ASSERT_EQ(console.RowCount(), kKept + 3);
  EXPECT_EQ(console.LineAt(0).text, "3");
  // The last message fills the last two rows, its number in kKept + 1 and its second line in kKept
  // + 2.
  EXPECT_EQ(console.LineAt(kKept + 1).text, std::to_string(kKept + 2));
  EXPECT_EQ(console.LineAt(kKept + 2).text, "more");
}

TEST_F(PlayTest, TheVersionTextOpensAConsoleThatHoldsNoSecret) {
  SignIn();
  Tap("Version");
  Step(2);
  const Console& console = *Scene::FindComponent<Console>();
  // An empty console would let the loop below pass without having looked at anything.
  ASSERT_GT(console.RowCount(), 0);
  for (int row = 0; row < console.RowCount(); ++row) {
    // Matches one of these names followed by a value that starts with a letter or digit, quoted or
    // not. An empty value, or one masked by other signs, passes.
    EXPECT_THAT(
        std::string(console.LineAt(row).text),
        testing::Not(testing::ContainsRegex(R"x("(key|usn|token|gamecenter)": ?"?[0-9a-zA-Z])x")));
  }
}

TEST_F(DevSceneTest, ATapPlaysAnEffectAndADragLaunchesIt) {
  auto& viewer = Open<EffectTestScene>("EffectTest");
  TapAt(OnScreen(kZero));
  // No effect has been chosen yet, so the tap has nothing to play.
  EXPECT_FALSE(viewer.isAliveObject);
  TapPanel(50, 270);
  // The tap on the panel only chooses; it must not also count as a tap in the scene.
  EXPECT_FALSE(viewer.isAliveObject);
  TapAt(OnScreen(kZero));
  Step(12);
  EXPECT_TRUE(viewer.isAliveObject);
  EXPECT_TRUE(viewer.curPS);
  Look("effects");
  StepSeconds(5);
  EXPECT_FALSE(viewer.isAliveObject);

  TapPanel(107, 564 + 50);
  EXPECT_EQ(viewer.projectileSpeed, 20);
  PressAt(OnScreen(kZero));
  // The drag sets the direction, here along x. Its length of 3 is not the distance flown: at a
  // speed of 20 the effect is near x = 20 after 1 second.
  MoveBy(OnScreen({3, 0, 0}) - OnScreen(kZero));
  Release();
  StepSeconds(1);
  EXPECT_NEAR(Scene::Find(viewer.chosen->Name())->GetTransform().Position().x, 20, 1);
}

TEST_F(DevSceneTest, TheAnimationViewerShowsTheClipsOfThePickedHero) {
  auto& viewer = Open<AnimationTest>("AnimationTest");
  const Vec3 rig = Find("Rig")->GetTransform().Position();
  TapPanel(50, 22);
  TapPanel(50, 55);
  ASSERT_EQ(viewer.selectChamp, "Cairn_1");
  const std::vector<std::string> clips = viewer.aniNameList;
  TapPanel(50, 22);
  // The rows of the open list are 33 apart, so this is the fifth, counted from the first at 55.
  TapPanel(50, 55 + 4 * 33);
  EXPECT_EQ(viewer.selectChamp, "Rowan_1");
  EXPECT_FALSE(Scene::Find("Cairn_1"));
  EXPECT_EQ(viewer.aniNameList, clips);
  // Opening the list and picking from it must not move the camera rig, while the drag outside the
  // panel below must.
  EXPECT_EQ(Find("Rig")->GetTransform().Position(), rig);

  PressAt({1000, 100});
  MoveBy({150, 0});
  Release();
  EXPECT_NE(Find("Rig")->GetTransform().Position(), rig);
  TapPanel(230, 22);
  Look("animation");
}

TEST_F(DevSceneTest, APaintedWallBlocksTheNextBattleAndAFailedSaveKeepsTheFile) {
  auto& brusher = Open<VexTileBrusher>("MapEditor");
  const std::filesystem::path file = folder.Path() / "Data/TileMap.xml";
  const auto original = ReadFile(file);
  const auto save = [this] { TapPanel(1220, 95); };
  TapPanel(1220, 360);  // AutoDraw finds the walls that there are.
  save();
  // Reading the walls back and saving them unchanged must give the same file, byte for byte.
  EXPECT_EQ(ReadFile(file), original);

  TapAt(OnScreen(VexTileMap::GetCenterOfTile(52, 50)));
  TapPanel(50, 95);
  TapPanel(50, 155);
  EXPECT_EQ((brusher.loadedTileMap[{52, 51}]), 1);
  EXPECT_EQ((brusher.loadedTileMap[{53, 51}]), 0);
  Look("map_editor");

  // A folder that bears the name of the temporary file keeps the save from writing it, so the save
  // fails before the real file is touched.
  const std::filesystem::path obstacle = file.string() + ".tmp";
  std::filesystem::create_directory(obstacle);
  save();
  std::filesystem::remove(obstacle);
  // An empty name and one that leads out of the folder must both be refused.
  for (const char* name : {"", "../Data/TileMap"}) {
    brusher.fileName = name;
    save();
  }
  brusher.fileName = "TileMap";
  // These lie just outside the accepted row counts at either end; 100, used below, is accepted.
  for (const int rows : {0, 101}) {
    brusher.tileRowCount = rows;
    save();
  }
  // One error for the blocked save, two for the names and two for the row counts.
  expectedErrors = 5;
  EXPECT_EQ(ReadFile(file), original);

  brusher.tileRowCount = 100;
  save();
  OpenSkillTest();
  // The line runs along row 50 and crosses the painted tile at 52, so false means that the wall
  // was saved, loaded and blocks the way.
  EXPECT_FALSE(VexAStar::RayTest({48, 50}, {56, 50}, VexTileMapManager::kLayerTerrainWall));
}

TEST_F(DevSceneTest, TheBrushGrowsAndErasesAndLoadingUndoesIt) {
  auto& brusher = Open<VexTileBrusher>("MapEditor");
  const auto isWall = [&](int x) { return brusher.loadedTileMap[{x, 50}] == 1; };
  TapAt(OnScreen(VexTileMap::GetCenterOfTile(52, 50)));
  TapPanel(50, 335);  // ChangSize
  TapPanel(50, 95);
  TapPanel(50, 155);
  // After the size button the brush centred on 52 reaches two tiles to the side, to 54 and not to
  // 55.
  EXPECT_TRUE(isWall(54) && !isWall(55));
  TapPanel(50, 95);
  EXPECT_FALSE(isWall(52));

  TapPanel(50, 95);
  TapPanel(50, 155);
  ASSERT_TRUE(isWall(52));
  // Nothing was saved, so loading brings back the file's state, in which this tile is free.
  TapPanel(1220, 675);  // LoadTile
  EXPECT_FALSE(isWall(52));
}

TEST_F(DevSceneTest, TheSkillTestChangesViewSlowsPausesAndRemembersTheAlly) {
  SkillTestScene& scene = OpenSkillTest();
  Pick(4);
  const Vec3 eye = Camera::Main()->GetTransform().Position();
  Tap("LowView");
  EXPECT_LT(Camera::Main()->GetTransform().Position().y, eye.y);

  // CurrentAttackSpeed is the time between attacks, so slower means a larger number here.
  const float interval = scene.unitEntity->combat->CurrentAttackSpeed();
  Tap("Buttons/Slower");
  EXPECT_GT(scene.unitEntity->combat->CurrentAttackSpeed(), interval);
  Tap("Buttons/Pause");
  EXPECT_EQ(scene.isPause, 1);

  Tap("AllyCode");
  Key(Key::Backspace);
  Type("9");
  Key(Key::Enter);
  Tap("Buttons/Ally");
  Key(Key::Escape);
  Tap("Buttons/Reset");
  StepSeconds(1);
  EXPECT_EQ(Scene::Name(), "SkillTest");
  // The reset has opened the scene anew, so the component is looked up again and the earlier
  // reference is not used.
  EXPECT_EQ(Scene::FindComponent<SkillTestScene>()->allyCode, 9);
}

TEST_F(DevSceneTest, EveryUnitCanBePickedAndOnlyTheLastStays) {
  SkillTestScene& scene = OpenSkillTest();
  for (int row = 0; row < Find("UnitList/Content")->ChildCount(); ++row) {
    Pick(row);
    Step(10);
    ASSERT_EQ(GamePlayScene::Player(), scene.unitEntity.Get());
    // Dead units may remain in the list, so only the living are counted.
    ASSERT_EQ(std::ranges::count_if(GameWorld::Singleton()->GetAllyList(Team::Blue),
                                    &UnitEntity::IsAlive),
              1);
  }
}

TEST_F(DevSceneTest, ThePanelActsOnTheUnitsAndAResetKeepsOnlyTheChoices) {
  SkillTestScene& scene = OpenSkillTest();
  // No unit has been picked yet; the button must cope with that.
  Tap("Buttons/Stun");
  Pick(0);
  Tap("Amplified");
  Pick(4);
  UnitEntity& hero = *scene.unitEntity;
  // The switch was set while the first unit stood there, and it shows in the unit picked
  // afterwards.
  EXPECT_EQ(hero.unit->grade, 5);
  Tap("Skill/Skill2");
  EXPECT_TRUE(hero.combat->IsActiveSkillProcessing());
  StepSeconds(2);
  Tap("EnemyCode");
  Key(Key::Backspace);
  Type("12");
  // The field takes digits only, so the letter is dropped and the code stays 12.
  Type("x");
  Key(Key::Enter);
  // The AI is switched off before the enemy is placed, so that the enemy must start out stopped.
  // Switching it on again below sets the fight going.
  Tap("Buttons/AI");
  Tap("Buttons/Enemy");
  Tap("Buttons/Ally");
  const UnitEntity& enemy = *GameWorld::Singleton()->GetAllyList(Team::Red).at(0);
  EXPECT_EQ(enemy.code, 12);
  EXPECT_TRUE(enemy.AI()->isStop);
  Tap("Buttons/AI");
  WaitFor([&] { return !enemy.combat->IsAtFullLife(); });
  Look("skill_test");

  const float interval = hero.combat->CurrentAttackSpeed();
  Tap("Buttons/Faster");
  EXPECT_LT(hero.combat->CurrentAttackSpeed(), interval);
  using Code = BuffDefine::Code;
  for (const auto& [button, code] : {std::pair("Buttons/Silence", Code::Silence),
                                     {"Buttons/Tempt", Code::Tempt},
                                     {"Buttons/Fear", Code::Fear},
                                     {"Buttons/Stun", Code::Stunned}}) {
    Tap(button);
    EXPECT_TRUE(hero.buff->IsBuffActive(code)) << button;
  }
  Tap("Buttons/Damage");
  EXPECT_FALSE(hero.IsAlive());

  Tap("Buttons/Reset");
  // Presses buttons again right after the reset, while the scene may still be changing. Neither a
  // unit nor a pause may be carried into the new scene.
  for (const char* button : {"Buttons/Enemy", "Buttons/Pause", "Buttons/Reset"}) Tap(button);
  StepSeconds(1);
  WaitFor([] { return GameWorld::Singleton()->gameStart; });
  // Inactive objects are searched too, so a unit that was merely hidden would be found.
  EXPECT_FALSE(Scene::FindComponent<UnitEntity>(Include::Inactive));
  EXPECT_EQ(Scene::FindComponent<SkillTestScene>()->enemyCode, 12);
  Tap("Buttons/Latest");
  // The fifth row was the last pick, and its code of 5 has outlived the resets.
  EXPECT_EQ(GamePlayScene::Player()->code, 5);
}

}  // namespace
}  // namespace kv
