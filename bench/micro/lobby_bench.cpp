// How long the player waits for the title, and for a screen that opens for the first time.
#include <benchmark/benchmark.h>

#include "app/game_manager.h"
#include "engine/render/compositor.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "lobby/stack/ui_manager.h"
#include "support/temp_folder.h"
#include "wiring/game.h"

namespace kv {
namespace {

constexpr float kFrameSeconds = 1.0f / 45;
constexpr int kEntranceFrames = 68;  // The lobby fades in and readies its pictures.

// Draws offscreen and only when a picture is asked for, so the frames stepped for preparation cost
// no drawing.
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
    // A new folder in each round, so that no store or certificate from an earlier round is found.
    // Declared before the game, it also outlives it.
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
    // Reset by hand, because at the end of the scope its teardown would be timed.
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(TitleIsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// With no server the overall ranking would be empty.
void FillRanking() {
  constexpr int kListed = 100;
  for (int place = 1; place <= kListed; ++place) {
    // Trophies run from 99 down to 0, so the entries go in already sorted.
    const Info::Rank entry{
        .usn = {}, .name = fmt::format("Player {}", place), .trophy = kListed - place, .time = {}};
    Info::Game::Singleton().rankDic[0].top.push_back(std::make_shared<Info::Rank>(entry));
  }
}

// Two screens are given a unit from the player's inventory; the others open with no parameters.
UIParameters ParametersOf(ScreenType type) {
  if (type != ScreenType::HeroInfo && type != ScreenType::UpgradePopup) return {};
  return {Info::My::Singleton().inven.GetUnit(1)};
}

// Each round starts a new game, as a screen can open for the first time only once in each.
// Starting, entering the lobby and teardown are all untimed; what is measured is Open, one step
// and the picture.
void ScreenFirstOpens(benchmark::State& state, ScreenType type) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Game> game = Game::Start(Drawn());
    if (!game) return state.SkipWithError("The game cannot start");
    game->OpenScene("Lobby");
    GameManager::Singleton().isNotice = true;
    game->Step(kFrameSeconds);
    FillRanking();
    for (int frame = 0; frame < kEntranceFrames; ++frame) game->Step(kFrameSeconds);
    // The lobby itself is drawn once before the clock runs, so its own first drawing is not
    // charged to the screen being measured.
    StepAndDraw(*game);
    state.ResumeTiming();

    UIManager::Open(type, ParametersOf(type));
    StepAndDraw(*game);

    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

// Real time, since waits for drawing would not show in the thread's processor time; three rounds,
// since each needs a whole new game.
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
BENCHMARK_CAPTURE(ScreenFirstOpens, HeroList, ScreenType::HeroList)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, HeroInfo, ScreenType::HeroInfo)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, UpgradePopup, ScreenType::UpgradePopup)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, Ranking, ScreenType::Ranking)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, Option, ScreenType::Option)->Apply(Timed);
BENCHMARK_CAPTURE(ScreenFirstOpens, UserInfo, ScreenType::UserInfo)->Apply(Timed);

}  // namespace
}  // namespace kv
