// The passives that gather charges on a cooldown and spend them by themselves.

#include <algorithm>

#include "battle/presentation/sound_container.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/control_effects.h"
#include "combat/buffs/protective_states.h"
#include "combat/buffs/shields.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/passives/passive_skill.h"

namespace kv {

// Grants nothing at once: the first charge comes after a full cooldown. The number of charges held
// is left as it is.
void PassiveSkill::StartCharging(float seconds, int maxCharges) {
  coolDown = seconds;
  remainCoolDown = seconds;
  accuCountMax = maxCharges;
}

// At the most charges the countdown rests at or below 0, until one is used.
void PassiveSkill::UpdateCoolDown(float deltaTime) {
  if (remainCoolDown <= 0) return;
  remainCoolDown -= deltaTime;
  if (remainCoolDown > 0) return;
  // Adding the cooldown, instead of setting it, carries the overshoot over: with 5 seconds and a
  // rest of -0.1, the next charge takes 4.9. One update gives at most one charge.
  if (++accuCount < accuCountMax) remainCoolDown += coolDown;
}

// Expects a charge to be held, which the callers check. A countdown already running goes on, so
// spending the second of two charges restarts it, while spending one with 3 seconds left keeps
// those 3 seconds.
void PassiveSkill::UseCharge() {
  --accuCount;
  if (remainCoolDown <= 0) remainCoolDown = coolDown;
}

// Gathers charges first and acts only while one is held. Shield and blitz spend theirs at once;
// the capture and the bolt look for an enemy at intervals and keep the charge until they find one.
void PassiveSkill::UpdateChargingPassive(float deltaTime) {
  constexpr float kCapturePeriod = 0.5f;
  constexpr float kBoltPeriod = 0.1f;
  if (!unitEntity.isAlive) return Dispose();
  UpdateCoolDown(deltaTime);
  if (accuCount <= 0) return;

  switch (info.buffCode) {
    case Code::Shield: return RaiseForceShield();
    case Code::Blitz: return RaiseBlitz();
    case Code::AbsoluteCapture:
      if (Pulses(deltaTime, kCapturePeriod)) CaptureWeakestEnemy();
      // Comes after the attempt, so the look is not started for a charge that was just spent.
      return ShowChargedLook("Zazedara_Jiro_PassiveRecharge", unitEntity.GetTransform());
    case Code::Invalid:
      if (Pulses(deltaTime, kBoltPeriod)) StrikeFirstEnemy();
      return ShowChargedLook("Overcharge_Recharge", unitEntity.Hitted());
    default: return UseCharge();
  }
}

bool PassiveSkill::Pulses(float deltaTime, float period) {
  delayTime += deltaTime;
  if (delayTime < period) return false;
  // Keeps the remainder, so pulses do not drift: 0.52 against a period of 0.5 leaves 0.02. Time
  // counts only while a charge is held, since the caller returns earlier without one.
  delayTime -= period;
  return true;
}

void PassiveSkill::RaiseForceShield() {
  // A percentage of the largest life: 15 of 2000 gives a shield of 300.
  const float points = unitEntity.combat->CurrentLifePointMax() * Scaled(1) * 0.01f;
  auto shield = std::make_shared<BuffShield>(Value(0, 0), points);
  shield->effectName = info.effect;
  shield->hittedSocket = false;
  ApplyTo(unitEntity, std::move(shield));
  SoundContainer::PlaySound("Passive_ForceShield", &unitEntity);
  UseCharge();
}

void PassiveSkill::RaiseBlitz() {
  // A blitz that is still waiting is not replaced, yet the charge is spent all the same.
  if (!unitEntity.IsBuffActive(BasisBuffDefine::Type::Blitz)) {
    auto blitz = std::make_shared<BuffBlitz>(BuffBase::kUnlimited);
    // Held weakly, so the effect does not keep the passive alive.
    blitz->parentSkill = weak_from_this();
    blitz->damageTrigerPercentage = Value(1, 1) * 0.01f;
    ApplyTo(unitEntity, std::move(blitz));
  }
  UseCharge();
}

void PassiveSkill::CaptureWeakestEnemy() {
  constexpr float kFadeSeconds = 2;
  std::vector<UnitEntity*> enemies = GetInRangedEnemyList(Value(0, 0));
  // Weakest first; enemies with equal life keep the order in which they were found.
  std::ranges::stable_sort(enemies, [](auto* x, auto* y) { return SortByCurrentHP(*x, *y) < 0; });
  for (UnitEntity* enemy : enemies) {
    // An enemy that refuses the effect is passed over for the next weakest. If they all refuse,
    // the charge stays for the next pulse.
    if (!ApplyTo(*enemy, std::make_shared<BuffAbsoluteCapture>(Value(1, 0)))) continue;
    Look::Shared("Zazedara_Jiro_Passive").On(*enemy).Play(Look::kLongBurstSeconds);
    UseCharge();
    return DisposeChargedLook(kFadeSeconds);
  }
}

void PassiveSkill::StrikeFirstEnemy() {
  constexpr float kFadeSeconds = 1;
  const std::vector<UnitEntity*> enemies = GetInRangedEnemyList(Value(0, 0));
  if (enemies.empty()) return;
  // The first in the order of the search, not the nearest or weakest.
  UnitEntity& enemy = *enemies.front();
  // At 150 percent, a damage of 80 strikes for 120.
  Strike(&unitEntity, enemy, unitEntity.combat->CurrentDamage() * Scaled(1) / 100);
  Look::Shared("Overcharge_Lightning").At(enemy.Position()).Play(Look::kBurstSeconds);
  Look::Shared("Overcharge_Hit").On(enemy.Hitted()).Play(Look::kBurstSeconds);
  UseCharge();
  DisposeChargedLook(kFadeSeconds);
}

// The bolt just thrown may have come back and killed its thrower.
void PassiveSkill::ShowChargedLook(std::string_view name, Transform& anchor) {
  // The flag keeps the look and its sound from starting again each frame. Spending the charge
  // through a strike or capture clears it.
  if (accuCount <= 0 || isShowingCharge || !unitEntity.isAlive) return;
  isShowingCharge = true;
  overchargeEffect = Look::Shared(name).On(anchor).Play(0);
  SoundContainer::PlaySound("Passive_OverCharge", &unitEntity);
}

void PassiveSkill::DisposeChargedLook(float delay) {
  isShowingCharge = false;
  DisposeEffect(overchargeEffect, delay);
}

}  // namespace kv
