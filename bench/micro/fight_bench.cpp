// What a frame costs at 1280x720 while ten heroes and two waves fight in the middle of the screen.
#include <benchmark/benchmark.h>

#include "app/game_manager.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/world/game_world.h"
#include "battle/world/match/vex_game_mission_base.h"
#include "battle/world/unit_entity.h"
#include "combat/combat.h"
#include "engine/render/graphics.h"
#include "wiring/game.h"

namespace kv {
namespace {

constexpr float kFrameSeconds = 1.0f / 45;
constexpr int kWarmUpFrames = 90;
constexpr int kFrames = 270;
constexpr int kWave[] = {1002, 1002, 1002, 1003, 1003, 1004};
constexpr int kRedCodeOffset = 1000;
// The game seeds its generator from the clock; a fixed seed makes every run the same fight, so that
// draws and triangles repeat and times can be compared.
constexpr int kSeed = 1;

std::vector<UnitEntity*> Gather(GameWorld& world) {
  std::vector<UnitEntity*> fighters;
  for (const Team team : kPlayingTeams) {
    const float side = team == Team::Blue ? -1 : 1;
    float z = -3;
    for (UnitEntity* hero : world.GetTeamInfoByForce(team).heroList) {
      hero->SetPosition({side * 3, 0, z += 1.2f});
      fighters.push_back(hero);
    }
    z = -3;
    for (const int code : kWave) {
      fighters.push_back(world.GenerateNonPlayerCharacter(
          EntityObject::Type::Minion, code + (team == Team::Red ? kRedCodeOffset : 0), team,
          {Vec3(side, 0, z += 1)}));
    }
  }
  VexCameraManager::SetCameraToPosition(kZero);
  return fighters;
}

// Without `drawn`, all but the drawing itself is done.
void TeamFight(benchmark::State& state, bool drawn) {
  GameOptions options;
  options.engine = {
      .title = {}, .dataDir = {}, .headless = false, .offscreen = true, .drawOnDemand = !drawn};
  const auto game = Game::Start(options);
  if (!game) return state.SkipWithError("cannot draw");
  game->PrepareWithoutTitle();
  GameManager::InitRandom(kSeed);
  game->OpenScene("Arena");
  Info::Game::Singleton().mode = Info::Game::Mode::MOBA;
  // The fighters gather once the match is under way, so that its opening plays at the spawn, as
  // in a real match, and not under the fight.
  const auto underWay = [] {
    const GameWorld* world = GameWorld::Singleton();
    return world && world->gameStart && world->mission && world->mission->isMissionStarted;
  };
  while (!underWay()) game->Step(0.1f);

  const std::vector<UnitEntity*> fighters = Gather(*GameWorld::Singleton());
  const auto fight = [&] {
    for (const UnitEntity* unit : fighters)
      unit->combat->SetCurrentLifePoint(unit->combat->CurrentLifePointMax());
    game->Step(kFrameSeconds);
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) fight();

  DrawCounts most;
  for (auto _ : state) {
    fight();
    most.draws = std::max(most.draws, Graphics::Counts().draws);
    most.triangles = std::max(most.triangles, Graphics::Counts().triangles);
  }
  if (!drawn) return;
  state.counters["most_draws"] = most.draws;
  state.counters["most_triangles"] = most.triangles;
}
BENCHMARK_CAPTURE(TeamFight, Drawn, true)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(TeamFight, Undrawn, false)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv
