// What combat costs at its most frequent: one hit, and one frame of a unit's timed effects.
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "battle/support/battle.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/stat_changes.h"
#include "combat/combat.h"

namespace kv {
namespace {

constexpr int kKnight = 5;

template <class Work>
void Measure(benchmark::State& state, Work work) {
  work();
  const size_t allocationsBefore = AllocationCount();
  for (auto _ : state) work();
  const size_t allocations = AllocationCount() - allocationsBefore;
  state.counters["allocations"] = static_cast<double>(allocations);
}

// Between two heroes of a full match, so with its HUD and its calls for help. Aim: under 1 µs, and
// no allocation.
void PlainHit(benchmark::State& state) {
  Battle battle;
  battle.StartMatch();
  UnitEntity& shooter = *Battle::Side(Team::Blue).heroList[1];
  UnitEntity& victim = *Battle::Side(Team::Red).heroList[1];
  Measure(state, [&] {
    benchmark::DoNotOptimize(Affect::ApplyAffect(&shooter, victim, 1));
    victim.combat->SetCurrentLifePoint(victim.combat->CurrentLifePointMax());
  });
}
BENCHMARK(PlainHit);

// The argument is the number of effects. Aim: next to nothing for none, and no allocation.
void TimedEffectsFrame(benchmark::State& state) {
  Battle battle;
  battle.StartEmpty();
  UnitEntity& unit = battle.PlaceHero(kKnight, Team::Blue, kZero);
  const auto damage = BasisBuffDefine::ChangeOf(Info::Status::Type::Damage);
  for (int count = 0; count < state.range(0); ++count) {
    unit.buff->Apply<BuffChangeStatus>(&unit, BuffBase::kUnlimited, damage, 1, 0);
  }
  Measure(state, [&] { unit.buff->UpdateStep(Battle::kFrame); });
}
BENCHMARK(TimedEffectsFrame)->Arg(0)->Arg(4);

}  // namespace
}  // namespace kv
