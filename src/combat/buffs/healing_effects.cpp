/*
 * Gives life back through Affect::ApplyHeal or by setting it directly, and shows a look for it.
 * Some effects act by laying another: the conditional regeneration hands over to a heal over time,
 * and the lasting life steal lays one BuffVampiric on the caster for each hit. Several read the
 * caster, not the bearer, for their condition or amount, and do nothing once it is gone.
 */
#include "combat/buffs/healing_effects.h"

#include "combat/buffs/buff.h"
#include "combat/buffs/protective_states.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/unit_walks.h"

namespace kv {

void BuffDotHeal::OnBuffAffectProcess(float /*deltaTime*/) {
  if (!CountsSecond(count)) return;
  if (range <= 0) {
    if (!victim->combat->IsAtFullLife()) Heal(*victim, healPoint);
    return;
  }
  if (!shooter) return;
  // The percentage is of the caster's maximum, so each mate gets the same amount: 5 percent of
  // 2000 is 100, whatever the mate's own life.
  const float amount = shooter->combat->CurrentLifePointMax() * healPoint * 0.01f;
  ForEachLivingMember(victim->force, [&](UnitEntity& mate) {
    if (!mate.IsStructure() && IsWithin(mate, victim->Position(), range)) Heal(mate, amount);
  });
}

void BuffDotHeal::Heal(UnitEntity& unit, float amount) const {
  Affect::ApplyHeal(shooter, unit, amount);
  ShowEffect(unit);
}

void BuffDotHeal::ShowEffect(const UnitEntity& entity) const {
  Look::Of(shooter, effectName).On(entity).Play(Look::kLongBurstSeconds);
}

void BuffOverRecovery::OnBuffAffectStart() {
  Hold(State::Invincible);
  parent->Apply<BuffDotHeal>(shooter, totalDuration, healPoint);
  parent->Apply<BuffImmune>(shooter, totalDuration, BuffImmune::kEverything);
}

void BuffRegeneration::OnBuffAffectProcess(float deltaTime) {
  // The ticker is asked first, so it advances even while the other conditions fail.
  if (!ticker.TickLate(deltaTime) || !shooter || shooter->combat->LifeRatio() > checkHP) return;
  // The amount is fixed now from the bearer's maximum: a rate of 5 percent of 2000 heals 100 at
  // each tick, even if the maximum changes later.
  auto heal =
      std::make_shared<BuffDotHeal>(healTime, victim->combat->CurrentLifePointMax() * healRate);
  heal->effectName = "Passive_Regeneration";
  parent->ApplyBuff(std::move(heal), victim);
  StopBuffing();
}

void BuffRegenerationUp::OnBuffAffectProcess(float deltaTime) {
  if (!ticker.TickLate(deltaTime) || !shooter) return;
  if (shooter->combat->LifeRatio() > checkRate) {
    Undo();
  } else if (!IsHolding()) {
    HoldOn(shooter, BasisBuffDefine::ChangeOf(Stat::HPRegen), ValueType::AddConstant, addGenValue);
  }
}

void BuffRecovery::OnBuffAffectStart() {
  if (!shooter) return;
  ForEachLivingMember(shooter->force, [this](UnitEntity& mate) {
    Affect::ApplyHeal(shooter, mate, mate.combat->CurrentLifePointMax() * healPoint * 0.01f);
    ShowEffect(mate);
  });
}

void BuffRecovery::ShowEffect(const UnitEntity& entity) const {
  Look::Shared(effectName).On(entity).Play(Look::kBurstSeconds);
}

void BuffGainHPOnSkill::OnBuffAffectProcess(float deltaTime) {
  // The timer starts at 0, so the first frame makes a change, and -1 then marks it as idle.
  // OnSkillActive sets it again, so another skill during the wait restarts the delay.
  if (delayTimer < 0) return;
  delayTimer -= deltaTime;
  if (delayTimer > 0) return;
  delayTimer = -1;

  Combat& combat = *victim->combat;
  const double life = combat.CurrentLifePoint() + combat.CurrentLifePointMax() * gainValue * 0.01f;
  // A loss stops at 1: with 100 of 1000 life and a value of -20, the sum is -100 and life becomes
  // 1.
  combat.SetCurrentLifePoint(life > 0 ? life : 1);
}

void BuffGainHPOnSkill::OnBuffVisualStart() {
  Look::Of(shooter, startEffect).At(victim->Position()).Play(totalDuration + 1);
}

BuffVampiric::BuffVampiric(UnitEntity* target, float healPoint, float speed, std::string buffEffect)
    : BuffBase(kCode, 1),
      target(target),
      healPoint(healPoint),
      speed(speed),
      buffEffect(std::move(buffEffect)) {
  // One splash lays several in a frame, and each must live to heal.
  overlapped = true;
}

int BuffVampiric::Heal() const { return ToInt(healPoint); }

void BuffVampiric::OnBuffAffectProcess(float /*deltaTime*/) {
  // The heal comes in the first frame; the rest of the duration only lets the look fly.
  if (!std::exchange(hasHealed, true) && shooter) Affect::ApplyHeal(shooter, *shooter, healPoint);
}

void BuffVampiric::OnBuffVisualStart() {
  if (!target || !shooter) return;
  targetPosition = target->Hitted().Position();
  effect = Look::Of(shooter, buffEffect).At(targetPosition).Play(0);
  OnStop([this] { DisposeEffect(effect); });
}

void BuffVampiric::OnBuffVisualProcess() {
  if (!effect || !effect->meshEffect || !shooter) return;
  // Here speed is the flight time in seconds, and zero or less puts the look at the thief at once.
  const float progress = speed > 0 ? elapsedTime / speed : 1;
  effect->meshEffect->SetPosition(Lerp(targetPosition, shooter->Hitted().Position(), progress));
}

void BuffVampiricActvie::OnBuffAffectStart() {
  if (!shooter) return;
  HoldOn(shooter, BasisBuffDefine::ChangeOf(Stat::Vampiric), valueType, value);
  // Read after the hold above, so it includes this effect's own share. Taken earlier, it would
  // make OnDamage show the extra look without any further raise.
  cachedVampiricValue = shooter->combat->CurrentVampiric();
}

void BuffVampiricActvie::OnDamage(UnitEntity& target, float damage) {
  if (!shooter) return;
  const float vampiric = shooter->combat->CurrentVampiric();
  // With a life steal of 15, a hit of 200 gives back 30.
  shooter->buff->Apply<BuffVampiric>(shooter, &target, vampiric * damage * 0.01f, vampiricSpeed,
                                     vampiricEffect);
  if (vampiric > cachedVampiricValue) {
    Look::Of(shooter, vampiricExtraEffect).On(*shooter).Play(Look::kLongBurstSeconds);
  }
}

}  // namespace kv
