/*
 * Holds the effects running on one unit and decides which new ones get in. ApplyBuff passes a new
 * effect through Admits, ties it to caster and bearer, settles what it replaces, and only then
 * lists and starts it. A stopped effect stays in activeBuffList, marked inactive, until UpdateStep
 * sweeps it out, which lets hooks stop and add effects while the list is being walked. Code that
 * searches the list must therefore choose whether such leftovers count.
 */
#include "combat/buffs/buff.h"

#include <algorithm>

#include "app/game_manager.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "combat/buffs/healing_effects.h"
#include "combat/buffs/protective_states.h"
#include "combat/buffs/shields.h"
#include "combat/buffs/stat_changes.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

namespace {

using Code = BuffDefine::Code;
using State = BasisBuffDefine::Type;
using StopReason = BuffBase::StopReason;

// Only these meet immunities and resistances.
constexpr Code kCrowdControl[] = {
    Code::Stunned, Code::Knockback, Code::Airborne,        Code::Backstep, Code::Dazzle,
    Code::Grab,    Code::Silence,   Code::AbsoluteCapture, Code::Tempt,    Code::Trasform,
    Code::Frozen,  Code::Fear,      Code::Exhaustion,      Code::Blind,
};

// What the attempt adds to the caster's statistics, whether or not it succeeds.
void CountAttempt(const BuffBase& buff, CombatStats::Stats& attack) {
  // The cast relies on this code belonging to BuffVampiric alone.
  if (buff.buffCode == Code::Vampiric) {
    AddToTally(attack.vampiric, static_cast<float>(static_cast<const BuffVampiric&>(buff).Heal()));
  }
  if (buff.buffCode == Code::Stunned) ++attack.stuntCount;
  if (buff.buffCode == Code::Tempt) ++attack.confusionCount;
}

bool ResistsStun(const UnitEntity& unit) {
  // In tenths of a percent.
  const float resistance = unit.combat->CurrentStunResistance();
  // A resistance of 250 is 25 percent and holds against rolls below 25. Purify is asked only when
  // this roll has failed.
  if (resistance > 0 && resistance > GameManager::RandomPercent() * 10) {
    if (BuildOptionDefine::useDebugLog) Log::Info("기절저항 {}%", resistance);
    return true;
  }
  const auto* purify = unit.buff->GetActive<BuffPurify>();
  if (!purify || !purify->PurifyCheck()) return false;
  Look::ShowIcon("Purify", unit.GetTransform());
  return true;
}

bool ResistsAirborne(const UnitEntity& unit) {
  const auto* field = unit.buff->GetActive<BuffGravityField>();
  if (!field || !field->GravityFieldCheck()) return false;
  Look::ShowIcon("Passive_GravityField", unit.GetTransform());
  return true;
}

}  // namespace

// Gives the earliest listed match that is still active, or null. The list owns the object, so the
// pointer must not be kept beyond the next UpdateStep or Reset.
template <class Test>
BuffBase* Buff::FindRunning(Test test) const {
  for (const auto& buff : activeBuffList) {
    if (buff->isActive && test(*buff)) return buff.get();
  }
  return nullptr;
}

bool Buff::ApplyBuff(std::shared_ptr<BuffBase> createdBuff, UnitEntity* caster, bool force) {
  BuffBase& buff = *createdBuff;
  if (!Admits(buff, caster, force)) return false;
  // Has to come before the steps below, which read the caster from the effect itself, as
  // CountShield does.
  buff.Initialize(*this, caster, unitEntity);

  BuffBase* replaced = nullptr;
  if (!buff.overlapped) replaced = FindRunning([&](auto& old) { return buff.Replaces(old); });
  // The running effect takes over the new duration and the new object is dropped unstarted, yet
  // the call reports success. Elapsed time is left alone, so one that is 4 seconds in and is given
  // 6 has 2 left.
  if (replaced && buff.buffCode == Code::Degeneration) {
    replaced->totalDuration = buff.totalDuration;
    return true;
  }
  // Done while the old shield still stands, because its remaining points are subtracted.
  if (buff.buffCode == Code::Shield) CountShield(buff, replaced);
  if (replaced) replaced->StopBuffing(StopReason::Replaced);
  // The end of a last stand or a self-destruct is fatal.
  if (!unitEntity.isAlive) return false;

  // Placed after every refusal, so an effect that was turned away or merged earns no credit.
  CreditHero(caster);
  // Listed first, so that whatever its start applies comes after it in every step.
  activeBuffList.push_back(createdBuff);
  buff.StartBuffing();
  return true;
}

// Invincibility turns away every hostile effect, whatever its force flags, but lets through those
// of the unit's own team and those without a caster. A structure takes only effects marked
// isForced.
bool Buff::Admits(const BuffBase& buff, UnitEntity* caster, bool force) {
  const bool isHostile = caster && caster->force != unitEntity.force;
  if (isHostile && unitEntity.IsBuffActive(State::Invincible)) return false;
  if (!unitEntity.isAlive || (unitEntity.IsStructure() && !buff.isForced)) return false;

  // Counted after the tests above but before resistance, so a resisted stun counts while one on a
  // dead unit does not.
  if (caster) CountAttempt(buff, caster->combatStats->attack);
  const bool isCrowdControl = std::ranges::count(kCrowdControl, buff.buffCode) > 0;
  return !isCrowdControl || !ResistsCrowdControl(buff.buffCode, force);
}

bool Buff::ResistsCrowdControl(Code code, bool force) {
  const auto* immune = GetActive<BuffImmune>();
  // This is the only test that force skips; the immunity and the rolls below still apply to a
  // forced effect.
  if (immune && !force && immune->Refuses(code)) return true;

  const Combat& combat = *unitEntity.combat;
  if (combat.CurrentComaImmunity() > 0) {
    ++unitEntity.combatStats->defense.comaTransImunityCount;
    Look::ShowIcon("Battleui_icon_immuneunusua", unitEntity.GetTransform());
    return true;
  }
  const float resistance = combat.buffComaResistance;
  // Here the value is in whole percent, unlike the stun resistance: 30 holds against rolls below
  // 30.
  if (resistance > 0 && resistance > GameManager::RandomPercent()) return true;

  if (code == Code::Stunned) return ResistsStun(unitEntity);
  return code == Code::Airborne && ResistsAirborne(unitEntity);
}

// Only what a new shield adds to the points left in the old one counts.
void Buff::CountShield(const BuffBase& shield, const BuffBase* replaced) {
  const UnitEntity* caster = shield.Shooter();
  if (!caster) return;
  // A new shield of 500 over one with 200 left counts 300, and one of 150 counts 0. Points below
  // zero are taken as 0, as is a missing old shield.
  const auto points = [](const BuffBase* buff) {
    return buff ? std::max(static_cast<const BuffShield*>(buff)->lifePoint, 0.0f) : 0;
  };
  Affect::Statistics(&caster->combatStats->attack, unitEntity.combatStats->defense,
                     std::max(points(&shield) - points(replaced), 0.0f), Affect::AffectType::Shield,
                     Affect::DamageType::Magical);
}

// Only heroes are recorded, on both sides. A hero's effect on itself falls under the assist
// branch, since the force is the same.
void Buff::CreditHero(UnitEntity* caster) {
  VexComponent_Achievement* record = unitEntity.IsHero() ? unitEntity.Achievement() : nullptr;
  if (!record || !caster || !caster->IsHero()) return;
  if (caster->force == unitEntity.force) {
    record->SetAssist(*caster);
  } else {
    record->SetAttack(*caster);
  }
}

// Hooks append to the list while it is walked, so this and the walks below go by index, and this
// is the only place that erases.
void Buff::UpdateStep(float deltaTime) {
  // The size is read again on each pass, so an effect added by a hook gets its first update in the
  // same step. The reference below is to the effect, not to its slot in the list, so it survives
  // the list growing.
  for (size_t index = 0; index < activeBuffList.size();) {
    BuffBase& buff = *activeBuffList[index];
    buff.Update(deltaTime);
    if (buff.isActive) {
      ++index;
    } else {
      // The index stays put, because the next effect moves into the freed place.
      activeBuffList.erase(activeBuffList.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
}

// Also true for an effect that was stopped but not yet swept out, where GetActiveBuff would give
// null. The lookup by tag below behaves the same way.
bool Buff::IsBuffActive(Code code) const {
  return std::ranges::any_of(activeBuffList, [code](auto& buff) { return buff->buffCode == code; });
}

bool Buff::IsBuffActiveWithTag(int tag) const {
  return std::ranges::any_of(activeBuffList, [tag](auto& buff) { return buff->tag == tag; });
}

BuffBase* Buff::GetActiveBuff(Code code) const {
  return FindRunning([code](const BuffBase& buff) { return buff.buffCode == code; });
}

// A null caster finds an effect that has no caster.
BuffBase* Buff::GetActiveBuffFrom(Code code, const UnitEntity* caster) const {
  return FindRunning(
      [&](const BuffBase& buff) { return buff.buffCode == code && buff.Shooter() == caster; });
}

// Stops just the earliest running one; with several of the same code, use RemoveEveryBuff.
void Buff::RemoveBuff(Code code) {
  if (BuffBase* buff = GetActiveBuff(code)) buff->StopBuffing();
}

void Buff::RemoveBuffWithTag(int tag) {
  BuffBase* buff = FindRunning([tag](const BuffBase& running) { return running.tag == tag; });
  if (buff) buff->StopBuffing();
}

void Buff::RemoveEveryBuff(Code code) {
  // The count is fixed beforehand, so effects added by the stops themselves are spared.
  for (size_t index = 0, count = activeBuffList.size(); index < count; ++index) {
    if (activeBuffList[index]->buffCode == code) activeBuffList[index]->StopBuffing();
  }
}

void Buff::RemoveAllBuff() {
  // Unlike RemoveEveryBuff, this reads the size on every pass and so also stops what the stops
  // add. The reason is chosen anew each time: if one stop kills the unit, the rest end with Death.
  for (size_t index = 0; index < activeBuffList.size(); ++index) {
    activeBuffList[index]->StopBuffing(unitEntity.isAlive ? StopReason::Removed
                                                          : StopReason::Death);
  }
}

float Buff::ConditionOnDamage(const UnitEntity* shooter, const UnitEntity& target,
                              float damage) const {
  for (const auto& buff : activeBuffList) {
    if (!buff->isActive || buff->buffCode != BuffCondition::kCode) continue;
    // Each condition receives the result of the one before it, in list order: two that each halve
    // the damage turn 100 into 25.
    damage = static_cast<const BuffCondition&>(*buff).OnDamage(shooter, target, damage);
  }
  return damage;
}

// Nothing is stopped through StopBuffing here, so no end hook runs and no undo takes place.
void Buff::Reset() {
  // An area may still hold one of them, and must find it over.
  for (const auto& buff : activeBuffList) buff->isActive = false;
  activeBuffList.clear();
}

void Buff::DrawGizmo() const {
  for (const auto& buff : activeBuffList) {
    if (buff->isActive) buff->DrawGizmo();
  }
}

}  // namespace kv
