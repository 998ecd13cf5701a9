/*
 * Implements effects that stop, confuse or weaken their bearer. Most start hooks take a state or a
 * stat change through the Hold operations, which the base class reverts before the end hook runs.
 * End hooks are left with what has no undo note, such as putting a living bearer back into its
 * idle pose. Several effects shorten their duration first, so the later hooks and the clock work
 * with the reduced time.
 */
#include "combat/buffs/control_effects.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_unit_base_ai.h"
#include "app/game_manager.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/template.h"

namespace kv {

using Data::AnimationDefine;

void BuffStunned::OnBuffAffectStart() {
  parent->RemoveBuff(Code::Dazzle);
  ShortenDuration();
  Hold(State::Stunned);
  if (isEffect) victim->PlayAnimation(AnimationDefine::Stun);
}

void BuffStunned::OnBuffAffectProcess(float /*deltaTime*/) {
  constexpr float kDegreesPerFrame = -10;
  constexpr float kSpinUpSeconds = 2;
  if (!unitTransformShake) return;
  // The turn is per update and grows with the clock: -5 degrees at 1 second, and the full -10 from
  // 2 seconds on.
  const float degrees = kDegreesPerFrame * Clamp01(elapsedTime / kSpinUpSeconds);
  victim->GetTransform().Rotate(kUp * degrees);
}

void BuffStunned::OnBuffAffectEnd() {
  // This stun's own hold is already gone here, so a Stunned state that remains comes from another
  // source, and the pose must stay.
  if (victim->isAlive && !victim->IsBuffActive(State::Stunned)) {
    victim->PlayAnimation(AnimationDefine::Idle);
  }
}

void BuffStunned::OnBuffVisualStart() {
  if (!isEffect) return;
  if (!startEffect.empty()) {
    // Played for a set time instead of worn, so an early stop does not cut it short. A stun of 4
    // seconds reduced to 3 shows it for 4.
    Look::Shared(startEffect).At(victim->Position()).Play(totalDuration + 1);
  } else if (defaultEffect) {
    Wear(Look::Shared("stun").On(victim->Top()));
  }
}

void BuffStunned::OnBuffVisualEnd() {
  if (isEffect) Look::Shared(endEffect).At(victim->Position()).Play(Look::kBurstSeconds);
}

void BuffAbsoluteCapture::OnBuffAffectEnd() {
  parent->RemoveEveryBuff(Code::Undying);
  // The override hides the stun's end hook, so it is called by hand to restore the idle pose.
  BuffStunned::OnBuffAffectEnd();
}

void BuffSilence::OnBuffAffectStart() {
  ShortenDuration();
  Hold(State::Silence);
}

void BuffSilence::OnBuffVisualStart() { Wear(Look::Shared("silence").On(victim->Top())); }

void BuffTempt::OnBuffAffectStart() {
  parent->RemoveBuff(Code::Dazzle);
  ShortenDuration();
  // Drops the present target, so the bearer does not carry on with a fight from before the effect.
  victim->AI()->Attack(nullptr);
  Wear(Look::Shared("daze").On(victim->Top()));
}

void BuffTempt::OnBuffAffectEnd() {
  if (!victim->isAlive) return;
  victim->AI()->Attack(nullptr);
  // Otherwise it would fight a friend it picked meanwhile to the death.
  VexUnitBaseAI* agent = victim->AI()->UnitAI();
  if (agent && agent->onTargetUnit && agent->onTargetUnit->force == victim->force) {
    agent->onTargetUnit = nullptr;
  }
}

// Unlike the stun, this keeps its full duration. Undo runs in reverse: the sheep or octopus goes
// first, then the model shows again, and the stunned state is lifted last.
void BuffTransform::OnBuffAffectStart() {
  Hold(State::Stunned);
  victim->SetModelHidden(UnitEntity::HideReason::Transform, true);
  OnStop([this] { victim->SetModelHidden(UnitEntity::HideReason::Transform, false); });
  if (transformType == 0) {
    WearSheep();
  } else {
    Wear(Look::Shared("Ariel_Skill1_Hit_Octopus").On(*victim));
  }
}

void BuffTransform::WearSheep() {
  const auto source = GameManager::LoadUnit("Prefabs/Monster/Sheep");
  sheep = source ? Instantiate(*source, &victim->Object()) : nullptr;
  // The sheep stays null if the prefab did not load, which is why later uses test it.
  if (!sheep) return;
  sheep->SetActive(true);
  if (auto* animator = sheep->GetComponentInChildren<Animator>()) {
    animator->SetInteger("State", static_cast<int>(AnimationDefine::Idle));
  }
  OnStop([this] {
    if (!sheep) return;
    sheep->SetActive(false);
    sheep->Destroy();
  });
}

// The sheep is no part of the unit's model, so the fog does not hide it by itself.
void BuffTransform::OnBuffVisualProcess() {
  if (sheep) sheep->SetActive(victim->isUIVisible);
}

void BuffTransform::OnBuffAffectEnd() {
  if (victim->isAlive) victim->Idle();
}

void BuffFrozen::OnBuffAffectStart() {
  ShortenDuration();
  Hold(State::Stunned);
  victim->StopAnimation();
}

// Repeated on each update, so an animation started meanwhile does not keep playing on a frozen
// bearer.
void BuffFrozen::OnBuffAffectProcess(float /*deltaTime*/) { victim->StopAnimation(); }

void BuffFrozen::OnBuffAffectEnd() {
  if (victim->isAlive) victim->Idle();
}

void BuffFrozen::OnBuffVisualEnd() { victim->combat->ClearHitEffect(); }

void BuffRootFetter::OnBuffAffectStart() {
  // On an immune bearer the effect still runs its time but changes no speed.
  if (victim->IsBuffActive(State::Immune)) return;
  // A rate of 30 gives -30 percent on the Red side and +30 on any other.
  const float rate = victim->force == Team::Red ? -speedRate : speedRate;
  HoldPercent(Stat::AttackSpeed, rate);
  HoldPercent(Stat::MoveSpeed, rate);
}

void BuffExhaustion::OnBuffAffectStart() {
  constexpr float kSpeedPercent = -70;
  Log::Info("BuffExhaustion Before{}", victim->combat->CombatStatus().ToString());
  HoldPercent(Stat::MoveSpeed, kSpeedPercent);
  HoldPercent(Stat::AttackSpeed, kSpeedPercent);
  Log::Info("BuffExhaustion Apply{}", victim->combat->CombatStatus().ToString());
}

void BuffExhaustion::OnBuffVisualStart() { Wear(Look::Shared("Exhaustion").On(*victim)); }

void BuffBlind::OnBuffAffectStart() {
  constexpr float kAccuracyPerPoint = -10;
  ShortenDuration();
  // A ratio of 3 lowers accuracy by 30 until the stop.
  HoldConstant(Stat::AccuracyRates, kAccuracyPerPoint * ratio);
}

void BuffBlind::OnBuffVisualStart() { Wear(Look::Shared("blind").On(victim->Top())); }

}  // namespace kv
