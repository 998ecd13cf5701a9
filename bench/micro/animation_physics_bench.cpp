// What animation and ground probes cost with no window.
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/core/template.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace kv {
namespace {

void AnimatedCrowd(benchmark::State& state) {
  constexpr int kUnits = 80;
  const auto engine = Engine::Start({});
  std::vector<Animator*> animators;
  for (int unit = 0; unit < kUnits; ++unit) {
    animators.push_back(Instantiate("Prefabs/Hero/Rowan_1")->GetComponentInChildren<Animator>());
  }
  // One unit changes its state in every frame.
  int frame = 0;
  for (auto _ : state) {
    // Frames 0 to 79 put each unit in state 2, frames 80 to 159 put each in state 3, and so on, so
    // after the first lap every write is a real change.
    animators[frame % kUnits]->SetInteger("State", 2 + frame / kUnits % 2);
    ++frame;
    engine->Step(1.0f / 45);
  }
}
BENCHMARK(AnimatedCrowd)->Unit(benchmark::kMicrosecond);

// The argument is the probe's radius in tenths.
void GroundProbes(benchmark::State& state) {
  constexpr int kWallsPerSide = 18;
  constexpr int kProbesPerSide = 128;
  const auto engine = Engine::Start({});
  for (int wall = 0; wall < kWallsPerSide * kWallsPerSide; ++wall) {
    auto* box = GameObject::Create("Wall")->AddComponent<BoxCollider>();
    box->size = {3, 4, 2};
    // Boxes 3 by 2 stand 5 apart, which leaves gaps between them: wall 19 is at (5, 0, 5).
    box->GetTransform().SetPosition(Vec3(wall % kWallsPerSide, 0, wall / kWallsPerSide) * 5.0f);
  }
  for (auto _ : state) {
    // Built inside the timed loop, so a result covers one grid build and 16,384 probes.
    const ColliderGrid grid(LayerMask::Everything());
    for (int probe = 0; probe < kProbesPerSide * kProbesPerSide; ++probe) {
      // The factor scales the height too, so probes start at 9. They span 95.25 each way, past the
      // last wall's centre at 85.
      const Vec3 origin = Vec3(probe % kProbesPerSide, 12, probe / kProbesPerSide) * 0.75f;
      benchmark::DoNotOptimize(grid.ProbeDown(origin, state.range(0) / 10.0f, 10));
    }
  }
}
BENCHMARK(GroundProbes)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv
