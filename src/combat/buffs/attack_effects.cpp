#include "combat/buffs/attack_effects.h"

#include "ai/vex_component_ai.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/control_effects.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/skills/skill_normal_attack.h"
#include "combat/unit_walks.h"
#include "engine/core/log.h"

namespace kv {

BuffAggro::BuffAggro(float duration, UnitEntity* target)
    : BuffBase(kCode, duration), aggroTarget(target) {}

void BuffAggro::OnBuffAffectStart() {
  // An unlimited duration does not survive this, and runs out at once.
  ShortenDuration();
  Hold(State::Aggro);
  victim->AI()->SetAggro(aggroTarget);
}

void BuffAggro::OnBuffAffectEnd() { victim->AI()->SetAggro(nullptr); }

void BuffAggro::OnBuffVisualStart() { Wear(Look::Shared("Aggro").On(victim->Hitted())); }

void BuffMakeAggro::OnBuffAffectProcess(float /*deltaTime*/) {
  // A little over the second between two taunts, so that they leave no gap.
  constexpr float kTauntSeconds = 1.1f;
  if (!CountsSecond(count)) return;
  ForEachLivingEnemy(victim->force, [&](UnitEntity& enemy) {
    if (IsWithin(enemy, victim->Position(), aggroRange)) {
      enemy.buff->Apply<BuffAggro>(victim, kTauntSeconds, victim);
    }
  });
}

void BuffMarking::OnBuffAffectStart() {
  constexpr float kCallRange = 50;
  if (shooter) shooterInstance = shooter->instanceID;
  Hold(State::Sign);
  if (type != Type::TargetMark) return;
  Hold(State::Targeting);
  ForEachLivingEnemy(victim->force, [&](UnitEntity& enemy) {
    if (IsWithin(enemy, victim->Position(), kCallRange)) enemy.AI()->Attack(victim);
  });
}

void BuffMarking::OnBuffVisualStart() {
  Transform& anchor = type == Type::MarkOfAssassin ? victim->Top() : victim->GetTransform();
  Wear(Look::Of(shooter, effectName).On(anchor));
}

// The reset that replaces a normal attack also drops the bearer's effects without their undo, so
// this effect and the next never outlive the attack they change.
void BuffNormalAttackEffect::OnBuffAffectStart() {
  SkillNormalAttack* attack = victim->combat->NormalAttack();
  if (!attack) return;
  const HookToken hit = attack->cbNormalAttackHit.Add(
      [this](UnitEntity& target, float finalDamage) { OnNormalAttackHit(target, finalDamage); });
  const HookToken swing = attack->cbNormalAttack.Add([this] { OnNormalAttack(); });
  OnStop([attack, hit, swing] {
    attack->cbNormalAttackHit.Remove(hit);
    attack->cbNormalAttack.Remove(swing);
  });
}

void BuffNormalAttackEffect::OnNormalAttack() {
  constexpr int kHealingHero = 3;
  if (victim->code != kHealingHero) return;
  victim->combat->SetCurrentLifePoint(victim->combat->CurrentLifePoint() + value1);
}

void BuffNormalAttackEffect::OnNormalAttackHit(UnitEntity& target, float /*finalDamage*/) {
  constexpr int kStunningHero = 1;
  if (victim->code == kStunningHero) target.buff->Apply<BuffStunned>(victim, value1);
}

void BuffImproveNormalAttack::OnBuffAffectStart() {
  SkillNormalAttack* attack = victim->combat->NormalAttack();
  if (!attack) return;
  attack->SetImprove(true);
  OnStop([attack] { attack->SetImprove(false); });
}

void BuffGainSP::OnCritialDamage() {
  spendSP = 100;
  delayTimer = 0.01f;
  Log::Info("Gain SP on Critial : {}", TargetName());
}

void BuffGainSP::OnBuffAffectProcess(float deltaTime) {
  delayTimer = std::max(delayTimer - deltaTime, 0.0f);
}

void BuffGainSP::OnBuffVisualStart() {
  Look::Of(shooter, startEffect).At(victim->Position()).Play(totalDuration + 1);
}

void BuffRage::OnBuffAffectStart() {
  constexpr int kLastRagingSkill = 2;
  const int count = std::min(victim->combat->ActiveSkillCount(), kLastRagingSkill);
  for (int number = 1; number <= count; ++number) {
    // Active skills are kept through a reset, which drops this effect without its undo.
    SkillBase* skill = victim->combat->GetSkill(number);
    const HookToken token = skill->AddStartCallback([this, self = weak_from_this()] {
      if (!self.expired()) CbStartSkill();
    });
    OnStop([skill, token] { skill->RemoveStartCallback(token); });
  }
}

}  // namespace kv
