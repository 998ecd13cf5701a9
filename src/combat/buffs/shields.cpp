/*
 * Absorbs, reflects, stores or postpones damage on behalf of the bearer. The OnDamage methods take
 * a hit and return what is still to be suffered, while the update methods stop an effect whose
 * points are spent. The time bomb delegates its soaking to a BuffShield of its own and watches
 * whether that is still active. BuffReturning and BuffUndying settle their account when they end,
 * the one by striking enemies, the other by letting the bearer die.
 */
#include "combat/buffs/shields.h"

#include "battle/presentation/hud/info_ui.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/unit_walks.h"

namespace kv {

float BuffShield::OnDamage(float damage) {
  // With 30 points left, a hit of 50 takes the shield to -20 and returns 20; a hit of 10 leaves 20
  // and returns 0.
  lifePoint -= damage;
  return std::max(-lifePoint, 0.0f);
}

void BuffShield::OnBuffAffectStart() {
  victim->combat->SetShield(this);
  // Combat is given a bare pointer to this effect, so it must be cleared when the effect stops.
  OnStop([this] { victim->combat->SetShield(nullptr); });
  victim->infoUI->SetShield(lifePoint);
}

void BuffShield::OnBuffAffectProcess(float /*deltaTime*/) {
  victim->infoUI->UpdateShield(lifePoint);
  if (lifePoint <= 0) StopBuffing();
}

void BuffShield::OnBuffVisualStart() {
  const Look look = Look::Of(shooter, effectName);
  Wear(alignDirectionEffect ? look.TurningWith(LookAnchor()) : look.On(LookAnchor()));
}

void BuffShield::OnBuffVisualEnd() {
  Look::Of(shooter, effectName_End).On(LookAnchor()).Play(Look::kBurstSeconds);
}

Transform& BuffShield::LookAnchor() const {
  return hittedSocket ? victim->Hitted() : victim->GetTransform();
}

// The shield comes after the bomb in the bearer's list, so the bomb's time runs out first.
void BuffTimeBombShield::OnBuffAffectStart() {
  // The bomb keeps its own reference because its updates and its end read the shield's state after
  // handing it over.
  shieldBuff = std::make_shared<BuffShield>(totalDuration, lifePoint);
  shieldBuff->hittedSocket = false;
  shieldBuff->alignDirectionEffect = true;
  shieldBuff->effectName = effectName;
  parent->ApplyBuff(shieldBuff, shooter);
}

void BuffTimeBombShield::OnBuffAffectProcess(float /*deltaTime*/) {
  if (!shieldBuff->isActive) StopBuffing();
}

void BuffTimeBombShield::OnBuffAffectEnd() {
  // Read this before the shield is stopped below, or a shield that held would look broken.
  const bool hasHeld = shieldBuff->isActive && shieldBuff->lifePoint > 0;
  // Only a timeout with points left counts as an explosion. OnBuffVisualEnd uses the same flag to
  // pick its look.
  isForcedEnd = !hasHeld || stopReason != StopReason::Timeout;
  shieldBuff->StopBuffing();
  if (isForcedEnd || !shooter) return;
  ForEachLivingEnemy(*shooter,
                     [this](UnitEntity& enemy) { Affect::ApplyAffect(shooter, enemy, damage); });
}

void BuffTimeBombShield::OnBuffVisualEnd() {
  Look::Of(shooter, isForcedEnd ? effectName_End2 : effectName_End1)
      .TurningWith(victim->GetTransform())
      .Play(Look::kBurstSeconds);
}

void BuffReflectDamage::OnBuffVisualStart() {
  Look::Shared("ShieldStart").On(*victim).Play(Look::kBurstSeconds);
  Wear(Look::Shared(buffEffectName.empty() ? "ShieldRoof" : buffEffectName).On(*victim));
}

float BuffReturningDamage::OnDamage(float damage) {
  // The heal is the whole hit, not just the covered part: with `lifePoint` 50, a hit of 80 heals
  // 80 and returns 30.
  if (shooter) Affect::ApplyHeal(shooter, *shooter, damage);
  return std::max(damage - lifePoint, 0.0f);
}

void BuffReturningDamage::OnBuffAffectProcess(float /*deltaTime*/) {
  if (lifePoint <= 0) StopBuffing();
}

void BuffReturningDamage::OnBuffVisualStart() {
  Wear(Look::Of(shooter, effectName).On(hittedSocket ? victim->Hitted() : victim->GetTransform()));
}

float BuffReturning::OnDamage(float damage) {
  gainReturingDamage += damage;
  return 0;
}

void BuffReturning::OnBuffAffectEnd() {
  // Stored hits of 100 and 200 with a coefficient of 50 make 150, which is dealt in full to each
  // enemy rather than shared out.
  const float damage = gainReturingDamage * damageCoefficient * 0.01f;
  ForEachLivingEnemy(*victim, [&](UnitEntity& enemy) {
    Affect::ApplyAffect(victim, enemy, damage, Affect::AdditionalOption::ReflectionHit);
  });
}

void BuffUndying::OnBuffAffectStart() {
  victim->combat->SetCurrentLifePoint(1);
  HoldPercent(Stat::Damage, damageUp);
  HoldPercent(Stat::AttackSpeed, attackSpeedUp);
  Hold(State::Invincible);
  if (shooter) Wear(Look::Shared("Passive_Imperishability").On(*shooter));
}

void BuffUndying::OnBuffAffectEnd() {
  // Life must be 0 before the death check, which is given the killer kept in `pendingKiller`.
  victim->combat->SetCurrentLifePoint(0);
  Affect::CheckDeath(*victim, victim->combat->pendingKiller);
}

}  // namespace kv
