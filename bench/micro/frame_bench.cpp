// What a frame costs when nothing has anything to do.
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/engine.h"

namespace kv {
namespace {

Routine Sleep() { co_await WaitSeconds(kInfinity); }

void IdleFrame(benchmark::State& state) {
  constexpr int kObjects = 5000;
  constexpr int kRoutines = 500;
  const auto engine = Engine::Start({});
  for (int i = 0; i < kObjects; ++i) {
    Component* component = GameObject::Create("Idle")->AddComponent<Component>();
    if (i < kRoutines) component->StartRoutine(Sleep());
  }
  for (auto _ : state) engine->Step(1.0f / 45);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
