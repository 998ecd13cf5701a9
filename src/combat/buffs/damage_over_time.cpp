/*
 * Deals damage over time as separate hits, timed by counters that the per-frame process methods
 * advance. Bleeding sorts its stacks into two series, physical and the rest, and sums what falls
 * due in a frame into one hit per series. Flame, poisoning and pollution share the ticker of
 * BuffDamagePerSecond, while the aura, the delayed hit and the overload keep their own time. A hit
 * may end the effect that deals it, so the loops that deal several test isActive before each.
 */
#include "combat/buffs/damage_over_time.h"

#include <cmath>

#include "combat/combat.h"
#include "combat/look.h"
#include "combat/unit_walks.h"

namespace kv {

using Affect::DamageType;

namespace {

// Keeps a look from sinking into the body that wears it.
constexpr float kTowardsCamera = 1;

}  // namespace

BuffDotDamage::BuffDotDamage(float duration, float damage, DamageType damageType)
    : BuffBase(kCode, 0) {
  OverlapedDotDamage(duration, damage, damageType);
}

// A duration of 2.5 with a damage of 10 gives three ticks at 4 a second, which pay 4, 4 and 2. A
// duration under one second counts as one, so the whole damage falls in a single tick.
void BuffDotDamage::OverlapedDotDamage(float duration, float damage, DamageType damageType) {
  currentDuration = duration;
  // The extra second leaves room for the last tick.
  totalDuration = std::max(totalDuration, elapsedTime + duration + 1);
  const float seconds = std::max(duration, 1.0f);
  // OnBuffAffectProcess casts this index back to a DamageType, so the slots must keep the order of
  // the enum.
  Series& series = seriesByType[damageType == DamageType::Physical ? 0 : 1];
  series.entries.push_back({ToInt(std::ceil(seconds)), damage / seconds, damage});
}

float BuffDotDamage::Series::Advance(float deltaTime) {
  float due = 0;
  // A long frame pays for each second it crosses: from 0.9, a step of 1.2 reaches 2.1 and runs the
  // ticks of seconds 1 and 2.
  for (time += deltaTime; time >= static_cast<float>(count); ++count) {
    for (DotDamageEntity& entry : entries) {
      const float share = --entry.ticksLeft > 0 ? entry.damagePerSecond : entry.damageLeft;
      entry.damageLeft -= share;
      due += share;
    }
    std::erase_if(entries, [](const DotDamageEntity& entry) { return entry.ticksLeft == 0; });
  }
  // An empty series rewinds its clock, so the next stack waits a full second. A stack that joins a
  // running series takes its first tick at the next whole second of that series, which may come
  // sooner.
  if (entries.empty()) {
    time = 0;
    count = 1;
  }
  return due;
}

void BuffDotDamage::OnBuffAffectProcess(float deltaTime) {
  for (size_t type = 0; type < seriesByType.size() && isActive; ++type) {
    const float due = seriesByType[type].Advance(deltaTime);
    // Without this, BeAttackedForPassive would also run in frames where no tick fell.
    if (due <= 0) continue;
    Affect::ApplyAffect(shooter, *victim, due, static_cast<DamageType>(type));
    victim->combat->BeAttackedForPassive();
  }
}

void BuffDotDamage::OnBuffVisualStart() {
  const char* name = currentDuration >= 3   ? "Public/Bleeding 3sec"
                     : currentDuration >= 2 ? "Public/Bleeding 2sec"
                                            : "Public/Bleeding 1sec";
  Wear(Look::Shared(name).On(victim->Top(), kTowardsCamera));
}

void BuffDamagePerSecond::OnBuffAffectProcess(float deltaTime) {
  if (ticker.Tick(deltaTime)) Strike();
}

void BuffDamagePerSecond::Strike() { Affect::ApplyAffect(shooter, *victim, damage, damageType); }

void BuffFlame::OnBuffAffectStart() {
  constexpr float kResistancePercent = -20;
  HoldPercent(Stat::Defense, kResistancePercent);
  // The slot of a magical defence, which no unit has.
  HoldPercent(Stat::NoUse, kResistancePercent);
}

void BuffFlame::OnBuffVisualStart() {
  Wear(Look::Fitted("Iignition_", *victim).On(victim->Hitted(), kTowardsCamera));
}

void BuffPoisoning::OnBuffVisualStart() { Wear(Look::Fitted("Poison_", *victim).On(*victim)); }

void BuffPollution::Strike() {
  ForEachLivingMember(victim->force, [this](UnitEntity& mate) {
    if (isActive && IsWithin(mate, victim->Position(), kRange)) {
      Affect::ApplyAffect(victim, mate, damage, damageType);
    }
  });
}

void BuffPollution::OnBuffVisualStart() { Wear(Look::Fitted("Pollution_", *victim).On(*victim)); }

void BuffFlameAura::OnBuffAffectProcess(float deltaTime) {
  if (!ticker.TickLate(deltaTime)) return;
  // Read anew at each tick, so a change in magical damage counts from the next one. The rate is
  // already a fraction: 30 percent of 200 gives 60.
  const float finalDamage = victim->combat->CurrentMDamage() * damageRate;
  ForEachLivingEnemy(victim->force, [&](UnitEntity& enemy) {
    if (isActive && IsWithin(enemy, victim->Position(), range)) {
      Affect::ApplyAffect(victim, enemy, finalDamage);
    }
  });
}

void BuffFlameAura::OnBuffVisualStart() { Wear(Look::Shared("Passive_FlameAura").On(*victim)); }

void BuffDelayHit::OnBuffAffectProcess(float deltaTime) {
  elapsedTime += deltaTime;
  // Tested before the delay, so a caster who falls in the very frame the hit is due still calls it
  // off. The null test comes first because the others read the caster.
  const bool isCalledOff = !shooter || shooter->combat->CurrentLifePoint() == 0 ||
                           (checkCancel && !shooter->combat->IsSkillProcessing());
  if (isCalledOff) return StopBuffing();
  if (elapsedTime < delayTime) return;

  Affect::ApplyAffect(shooter, *victim, damage, damageType);
  Look::Of(shooter, hitEffectName).At(victim->Hitted().Position()).Play(Look::kLongBurstSeconds);
  StopBuffing(StopReason::Timeout);
}

void BuffDelayHit::OnBuffVisualStart() {
  Wear(Look::Of(shooter, effectName).On(socket != 0 ? victim->Top() : victim->GetTransform()));
}

void BuffOverloaded::OnBuffAffectStart() {
  HoldOn(victim, buffType, ValueType::AddPercent, increaseRate);
}

void BuffOverloaded::OnBuffAffectProcess(float deltaTime) {
  if (timer >= 1) {
    timer = 0;
    const auto life = static_cast<float>(victim->combat->CurrentLifePoint());
    // The share is of current life, not of the maximum, so it shrinks as life does: at 10 percent,
    // 1000 life gives a hit of 100 and 900 life one of 90.
    Affect::ApplyAffect(shooter, *victim, life * decreaseRate * 0.01f);
  }
  timer += deltaTime;
}

void BuffDegeneration::OnBuffVisualStart() {
  Wear(Look::Of(shooter, effectName).On(victim->Top()));
}

}  // namespace kv
