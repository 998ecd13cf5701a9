// What a crowded panel costs: its draws, its time on screen, and its time with no window.
#include <benchmark/benchmark.h>

#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

// A hundred sliced images, each with an outlined label.
constexpr std::string_view kPanel = R"({
  "style": "LobbyCanvas",
  "components": {"GridLayoutGroup": {"cellSize": [240, 130], "spacing": 12, "align": "Center"}},
  "children": [{"each": 100, "name": "Cell${i}", "style": "PlainButton", "with": {"label": "칸 ${i}"}}]
})";

void CrowdedPanel(benchmark::State& state, bool headless) {
  const auto engine = Engine::Start({.headless = headless, .offscreen = true});
  if (!engine) return state.SkipWithError("cannot draw");
  const TempFolder folder;
  folder.Write("Panel.json", kPanel);
  Resources::Mount(folder.Path());
  Instantiate("Panel");

  constexpr float kFrameSeconds = 1.0f / 60;
  engine->Step(kFrameSeconds);
  for (auto _ : state) engine->Step(kFrameSeconds);
  if (!headless) state.counters["draws"] = Graphics::Counts().draws;
}
BENCHMARK_CAPTURE(CrowdedPanel, Drawn, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(CrowdedPanel, Headless, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
