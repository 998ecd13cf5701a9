// How long the player waits for the title, and for a screen that opens for the first time.
#include <benchmark/benchmark.h>

#include "app/game_manager.h"
#include "engine/render/compositor.h"
#include "lobby/stack/ui_manager.h"
#include "support/temp_folder.h"
#include "wiring/game.h"

namespace kv {
namespace {

constexpr float kFrameSeconds = 1.0f / 45;

GameOptions Drawn() {
  GameOptions options;
  options.engine.headless = false;
  options.engine.offscreen = options.engine.drawOnDemand = true;
  return options;
}

// Reading the picture back waits until it has really been drawn.
void StepAndDraw(Game& game) {
  game.Step(kFrameSeconds);
  benchmark::DoNotOptimize(Compositor::Screenshot());
}

// A first run: the server makes its store and certificate too.
void TitleIsDrawn(benchmark::State& state) {
  for (auto _ : state) {
    const TempFolder dataDir;
    GameOptions options = Drawn();
    options.engine.dataDir = dataDir.Path();
    options.embedServer = true;
    std::unique_ptr<Game> game = Game::Start(options);
    if (!game) return state.SkipWithError("The game cannot start");
    game->OpenScene("Title");
    game->Step(kFrameSeconds);
    StepAndDraw(*game);

    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(TitleIsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void ScreenFirstOpens(benchmark::State& state, ScreenType type) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Game> game = Game::Start(Drawn());
    if (!game) return state.SkipWithError("The game cannot start");
    game->OpenScene("Lobby");
    GameManager::Singleton().isNotice = true;
    game->Step(kFrameSeconds);
    game->Step(1);  // Past the entrance fade.
    StepAndDraw(*game);
    state.ResumeTiming();

    UIManager::Open(type);
    StepAndDraw(*game);

    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

void Timed(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}
BENCHMARK_CAPTURE(ScreenFirstOpens, COMessageBox, ScreenType::COMessageBox)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, Shop, ScreenType::Shop)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, ShopBuyPopup, ScreenType::ShopBuyPopup)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, PostBox, ScreenType::PostBox)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, RewardBox, ScreenType::RewardBox)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, KorvanePass, ScreenType::KorvanePass)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, TrophyRoad, ScreenType::TrophyRoad)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, Option, ScreenType::Option)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, UserInfo, ScreenType::UserInfo)->Apply(Timed);

}  // namespace
}  // namespace kv
