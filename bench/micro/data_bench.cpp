// Reading, deciphering and parsing all the data that the game needs at its start. Aim: under 30 ms.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "foundation/data/global.h"
#include "foundation/data/shop.h"
#include "foundation/data/skill_list.h"
#include "foundation/data/unit.h"
#include "foundation/text/localization.h"
#include "foundation/util/vex_utility.h"

namespace kv {
namespace {

void StartUpData(benchmark::State& state) {
  for (auto _ : state) {
    if (!Data::Unit::Load() || !Data::SkillList::LoadAsset()) {
      state.SkipWithError("the data files are missing");
      break;
    }
    Data::Shop::Load();
    std::string unread;
    Data::Global().Load(unread);
    if (!unread.empty()) {
      state.SkipWithError(unread.c_str());
      break;
    }
    Localization::Singleton().LoadLanguage();
    VexUtility::LoadFilterString();
  }
  Runtime::Reset();
}
BENCHMARK(StartUpData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv
