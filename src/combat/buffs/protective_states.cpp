/*
 * Carries out what protective effects do as they start, run and end, while the simpler ones take
 * their state in the class declaration. Blitz saves its work for its end, where the unit recorded
 * in `targetUnit` becomes the target of a counter-attack. The chance-based effects share one roll,
 * and the cure acts once, at its start.
 */
#include "combat/buffs/protective_states.h"

#include <algorithm>

#include "ai/vex_component_ai.h"
#include "app/game_manager.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/passives/passive_skill.h"
#include "combat/skills/skill_special_attack.h"
#include "engine/core/log.h"

namespace kv {

// A code without its own bit is refused only through kAnyCrowdControl: type 1 stops Stunned, but
// for Knockback the test is 1 & (0 | 32), which is 0.
int BuffImmune::BitOf(Code code) {
  switch (code) {
    case Code::Stunned: return kStun;
    case Code::Fear: return kFear;
    case Code::Silence: return kSilence;
    case Code::Tempt: return kTempt;
    case Code::Blind: return kBlind;
    default: return 0;
  }
}

void BuffInvincible::OnBuffVisualStart() { Wear(Look::Of(shooter, effectName).On(*victim)); }

void BuffHide::OnBuffAffectProcess(float /*deltaTime*/) {
  if (IsHolding()) return;
  // Waiting must not use up the duration, so the clock is held at 0 until the state is taken.
  elapsedTime = 0;
  if (!victim->AI()->IsEnabled()) return;

  Hold(State::Hide);
  victim->combat->SetTransparent(true);
  OnStop([this] { victim->combat->SetTransparent(false); });
  Look::ShowIcon("Passive_Hide", victim->GetTransform());
}

void BuffBlitz::OnBuffAffectEnd() {
  constexpr float kImmuneSeconds = 0.1f;
  const auto passive = parentSkill.lock();
  // A charge that ends with no `targetUnit` recorded triggers no counter-attack.
  if (!victim->isAlive || !targetUnit || !targetUnit->isAlive || !passive) return;
  SkillSpecialAttack* counterAttack = victim->combat->PassiveActiveSkill();
  if (!counterAttack) return Log::Error("can not found PassiveActive Skill");

  for (Code code : {Code::Stunned, Code::Knockback, Code::Airborne, Code::Dazzle, Code::Tempt}) {
    parent->RemoveEveryBuff(code);
  }
  parent->Apply<BuffImmune>(victim, kImmuneSeconds, BuffImmune::kEverything);
  counterAttack->remainingCoolTime = 0;
  passive->ResetPassiveCoolTime();
  victim->AI()->Attack(targetUnit);
}

void BuffBlitz::OnBuffVisualStart() { Wear(Look::Shared("Gaus_Passive_Charging").On(*victim)); }

void BuffBlitz::OnBuffVisualEnd() {
  Look::Shared("Gaus_Passive_Start").OnFloorUnder(*victim).Play(Look::kBurstSeconds);
}

// The comparison is strict, so a probability of 0 fails even on a roll of exactly 0.
bool BuffChance::Roll() const { return GameManager::RandomFloat(0, 100) < probability; }

void BuffCureBadState::OnBuffAffectStart() {
  for (Code code : {Code::Stunned, Code::Dazzle, Code::Grab, Code::AbsoluteCapture, Code::Silence,
                    Code::Tempt, Code::Exhaustion, Code::Fear, Code::Frozen, Code::Trasform}) {
    parent->RemoveBuff(code);
  }
}

BuffPropertyImmune::BuffPropertyImmune(const std::array<bool, 6>& checkList)
    : BuffBase(kCode, kUnlimited), sameProperty(checkList.back()) {
  // Copies the five element flags and leaves out the sixth. With `sameProperty` set, all five stay
  // false.
  if (!sameProperty) std::copy_n(checkList.begin(), properties.size(), properties.begin());
}

}  // namespace kv
