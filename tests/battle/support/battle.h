// A headless battle for tests and benchmarks: the real game with the shipped data and map.
//
//   TEST_F(BattleTest, ASwingHurts) {
//     StartEmpty();
//     UnitEntity& knight = PlaceHero(5, Team::Blue, {0, 0, 0});
//     UnitEntity& footman = PlaceUnit(2002, Team::Red, {1, 0, 0});
//     knight.UseSkill(0, &footman);
//     EXPECT_TRUE(RunUntil([&] { return !footman.combat->IsAtFullLife(); }));
//   }
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "support/temp_folder.h"

namespace kv {

class Game;

class Battle {
 public:
  static constexpr float kFrame = 1.0f / 45;
  // Hero codes, Blue first. 0 is a player with no hero, kEmptySlot no player.
  using Roster = std::array<int, Info::Game::kPlayerCount>;
  static constexpr int kEmptySlot = -1;
  static constexpr Roster kDefaultRoster = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

  // Starts the game and loads its tables, which a test may then replace. The seed is 1, and the
  // player is past the rookie bonus. There is no server. The HUD and effects are placed as with a
  // window, so that tests can look at where they are.
  Battle();
  ~Battle();

  // Each returns with the world running. One may follow another.
  //
  // No units, waves, zones, fog or HUD. The ground is open within 10 of the origin, and the camera
  // looks at the origin.
  void StartEmpty();
  void StartMatch(const Roster& roster = kDefaultRoster);
  void StartPractice(const Roster& roster = kDefaultRoster);
  void StartScene(const std::string& name, Info::Game::Mode mode);

  // A hero with no AI type, in its side's list and with a hero's id.
  UnitEntity& PlaceHero(int code, Team force, Vec3 position, int grade = 1);
  // The same, as the local player's Blue hero under player control.
  UnitEntity& PlacePlayer(int code, Vec3 position);
  // A minion, tower or citadel by its row of the table; a hero's row gives a monster. It stands
  // still until Wake.
  UnitEntity& PlaceUnit(int code, Team force, Vec3 position);
  // Lets the unit's AI act. A hero that has none gets that of a computer player.
  static UnitEntity& Wake(UnitEntity& unit);
  // Makes every unit on the field stand still.
  static void StopAllAI();

  void Step(int frames = 1, float seconds = kFrame);
  void Play(float seconds);
  // False when the condition has not come true within that many game seconds.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  // Offers a resource ahead of the shipped ones: AddResource("Data/TileMap.xml", text).
  void AddResource(const std::string& file, const std::string& text);
  // Makes every tile open; the box of tiles between two points a wall.
  static void ClearWalls();
  static void AddWall(Vec3 corner, Vec3 oppositeCorner);

  static GameWorld& World() { return *GameWorld::Singleton(); }
  static GamePlayTeamInfo& Side(Team force) { return World().GetTeamInfoByForce(force); }
  static UnitEntity& Player() { return *GamePlayScene::Player(); }
  Game& GetGame() { return *game; }

 private:
  static void SetRoster(const Roster& roster);

  TempFolder resources;
  std::unique_ptr<Game> game;
  int nextHeroID = 0;
};

}  // namespace kv
