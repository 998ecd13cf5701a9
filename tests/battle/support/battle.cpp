/*
 * Runs the real game without a visible window and gives tests short ways to set up and advance a
 * battle. The constructor prepares the game, one of the Start methods opens a scene and runs it
 * until the world has started, and only then can units be placed or walls changed, since those
 * calls reach into the live world. Time moves only through Step, on which Play and RunUntil are
 * built.
 */
#include "battle/support/battle.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_monster_ai.h"
#include "app/game_manager.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/world/entity_manager.h"
#include "battle/world/vex_component_pathfinder.h"
#include "engine/core/resources.h"
#include "foundation/model/my.h"
#include "wiring/game.h"

namespace kv {
namespace {

constexpr int kVeteranTrophies = 1000;
// Long enough for the versus banner.
constexpr float kStartSeconds = 30;

constexpr const char* kEmptyScene = R"({ "children": [
  { "name": "SceneRoot", "components": { "GamePlayScene": {} }, "children": [
    { "name": "MapRoot", "components": { "BoxCollider": { "size": [75, 20, 75] } },
      "children": [{ "name": "Plane" }] },
    { "name": "Info", "include": "Prefabs/Arena/Info" },
    { "name": "Prefabs", "children": [{ "name": "UI_fx_target", "active": false }] }
  ] },
  { "name": "CameraRig", "include": "Prefabs/Battle/CameraRig" },
  { "name": "Floor", "include": "Prefabs/Battle/Floor" }
] })";

VexTileMap& Walls() {
  return *VexTileMapManager::Singleton()->GetTileMapByLayer(VexTileMapManager::kLayerTerrainWall);
}

std::shared_ptr<Info::User> MakeUser(int code, int grade) {
  auto user = std::make_shared<Info::User>();
  user->heroid = code;
  // Code 0 gets a blank unit instead of a table row, and the grade is then ignored.
  user->hero = code == 0 ? std::make_shared<Info::Unit>() : Info::Unit::Make(code, grade);
  return user;
}

}  // namespace

// The resources member is declared before game, so the folder exists before the game starts and is
// removed after it ends. It is mounted once here; files written later land in the mounted folder.
Battle::Battle() : game(Game::Start({})) {
  game->GetEngine().PlaceUnseen();
  Resources::Mount(resources.Path());
  game->PrepareWithoutTitle();
  GameManager::InitRandom(1);
  Info::My::Singleton().trophy = kVeteranTrophies;
}

// Defined here because the header only declares Game, and unique_ptr needs the full type to delete
// it.
Battle::~Battle() = default;

void Battle::StartEmpty() {
  AddResource("Scenes/Empty.json", kEmptyScene);
  StartScene("Empty", Info::Game::Mode::None);
  // Ids below kPlayerCount are kept for heroes, to which PlaceHero gives them from 0 upwards.
  EntityManager::Singleton().count = Info::Game::kPlayerCount;
  nextHeroID = 0;
}

void Battle::StartMatch(const Roster& roster) {
  SetRoster(roster);
  StartScene("Arena", Info::Game::Mode::MOBA);
}

void Battle::StartPractice(const Roster& roster) {
  SetRoster(roster);
  StartScene("Test", Info::Game::Mode::Test);
}

void Battle::StartScene(const std::string& name, Info::Game::Mode mode) {
  game->OpenScene(name);
  // The mode is set before the first frame of the new scene runs.
  Info::Game::Singleton().mode = mode;
  Step();
  // The singleton is tested first because World() dereferences it.
  RunUntil([] { return GameWorld::Singleton() && World().gameStart; }, kStartSeconds);
}

void Battle::SetRoster(const Roster& roster) {
  for (size_t slot = 0; slot < roster.size(); ++slot) {
    Info::Game::Singleton().players[slot] =
        roster[slot] == kEmptySlot ? nullptr : MakeUser(roster[slot], 1);
  }
}

UnitEntity& Battle::PlaceHero(int code, Team force, Vec3 position, int grade) {
  UnitEntity& hero = *World().GenerateHero(MakeUser(code, grade), force, {position});
  // Heroes placed after the first kPlayerCount keep the id they were generated with.
  if (nextHeroID < static_cast<int>(Info::Game::kPlayerCount)) hero.instanceID = nextHeroID++;
  Side(force).heroList.push_back(&hero);
  return hero;
}

UnitEntity& Battle::PlacePlayer(int code, Vec3 position) {
  UnitEntity& hero = PlaceHero(code, Team::Blue, position);
  hero.AI()->SetAIType(VexComponent_AI::AIType::Player, false);
  GamePlayScene::Singleton()->player = &hero;
  return hero;
}

UnitEntity& Battle::PlaceUnit(int code, Team force, Vec3 position) {
  const std::shared_ptr<Info::Unit> record = Info::Unit::Make(code);
  auto type = static_cast<EntityObject::Type>(record->GetType());
  if (type == EntityObject::Type::Hero) type = EntityObject::Type::Monster;
  UnitEntity& unit = *World().SpawnUnit(type, record, force, {position});
  unit.AI()->isStop = true;
  if (unit.IsTower()) Side(force).towerList.push_back(&unit);
  if (unit.IsBase()) Side(force).citadel = &unit;
  // Makes the spot where the monster is placed its home.
  if (VexMonsterAI* monster = unit.AI()->MonsterAI()) monster->originalPosition = position;
  return unit;
}

UnitEntity& Battle::Wake(UnitEntity& unit) {
  // This applies to any hero, so one from PlacePlayer leaves player control.
  if (unit.IsHero()) unit.AI()->SetAIType(VexComponent_AI::AIType::Hero, false);
  unit.AI()->isStop = false;
  return unit;
}

void Battle::StopAllAI() {
  for (const GamePlayTeamInfo& side : World().teamInfo) {
    for (const UnitEntity* unit : side.unitList) {
      unit->AI()->isStop = true;
      // Stopping the AI alone would not cancel a path already being walked. Units that spawn later
      // are not affected.
      unit->PathAISystem()->Stop();
    }
  }
}

void Battle::Step(int frames, float seconds) {
  for (int frame = 0; frame < frames; ++frame) game->Step(seconds);
}

// Rounds to whole frames: 0.75 s is 33.75 frames, so 34 are played.
void Battle::Play(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool Battle::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame, so one that already holds costs no time. It is
  // called again for the result, so it should have no side effects.
  for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) Step();
  return condition();
}

void Battle::AddResource(const std::string& file, const std::string& text) {
  resources.Write(file, text);
}

void Battle::ClearWalls() { Walls().map = {}; }

void Battle::AddWall(Vec3 corner, Vec3 oppositeCorner) {
  const VexPointInt2 a = VexTileMap::GetTileIndexByRealPos(corner);
  const VexPointInt2 b = VexTileMap::GetTileIndexByRealPos(oppositeCorner);
  // The corners may come in either order and both end tiles are included: x indices 3 and 1 fill
  // columns 1, 2 and 3. Two equal points make a single wall tile.
  for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) Walls()[{x, y}] = 1;
  }
}

}  // namespace kv
