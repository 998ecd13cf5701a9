/*
 * Applies timed changes to a unit's numbers, mostly by holding a modifier from the start of an
 * effect. BuffChangeStatus can be built from plain values or from a skill preset, whose rows also
 * choose its look and whether recasts replace each other. BuffIncreasePower instead edits the
 * unit's own record and must reverse that edit itself. BuffCondition either holds stats on its
 * caster, rechecking life on each update where a threshold is involved, or adjusts single hits
 * through OnDamage.
 */
#include "combat/buffs/stat_changes.h"

#include <cmath>

#include "battle/world/unit_entity.h"
#include "combat/buffs/level_growth.h"
#include "combat/look.h"
#include "foundation/model/unit.h"

namespace kv {

namespace {

// The flags of a stat-change preset.
constexpr int kLookOnTop = 1;
constexpr int kLookTurns = 2;
constexpr int kReplacesEarlierCast = 4;
// Has no effect when kLookOnTop is set too, since that flag is tested first.
constexpr int kLookOnChest = 8;
// The amount must then be marked as a percentage in row 1. A constant would leave `percentValue`
// at 0, and the change would be 0.
constexpr int kRefersToCaster = 16;

}  // namespace

BuffChangeStatus::BuffChangeStatus(float duration, BasisBuffDefine::Type type, float constant,
                                   float percent, bool referShooterStat)
    : BuffBase(kCode, duration),
      referShooterStat(referShooterStat),
      buffType(type),
      constantValue(constant),
      percentValue(percent) {
  overlapped = true;
}

// The preset's rows are (seconds), (1 for a percentage, flags, stat number) and (amount).
BuffChangeStatus::BuffChangeStatus(const Data::SkillPreset& preset, int skillCode, int presetCount,
                                   int skillLevel)
    : BuffBase(kCode, CurvedValue(preset, 0, skillLevel)),
      effectName(preset.customBuffEffect),
      buffType(BasisBuffDefine::ChangeOf(ToInt(preset.SharedValue(1, 2)))),
      parentSkillCode(skillCode),
      parentPresetCount(presetCount) {
  // The amount goes to one field and the other stays 0, which is how OnBuffAffectStart tells them
  // apart. For amounts 10 and 20, level 4 gives a factor of about 0.11 and so about 12.2, and
  // level 10 gives about 30.
  const bool isPercent = preset.SharedValue(1, 0) != 0;
  (isPercent ? percentValue : constantValue) = CurvedValue(preset, 2, skillLevel);

  // Flags of 18 (16 + 2) give a look at the bearer's own transform that turns with it, an amount
  // taken from the caster's stat, and casts that may overlap.
  const int flags = ToInt(preset.SharedValue(1, 1));
  socket = flags & kLookOnTop ? Socket::Top : flags & kLookOnChest ? Socket::Hitted : Socket::None;
  rotate = flags & kLookTurns;
  overlapped = !(flags & kReplacesEarlierCast);
  referShooterStat = flags & kRefersToCaster;
}

int BuffChangeStatus::ChangeStatusBuffCode() const {
  // Caster 12, skill 3 and preset 1 give 120301. The parts stay distinct only while the skill code
  // and preset number are each below 100.
  return (shooter ? shooter->code : 0) * 10000 + parentSkillCode * 100 + parentPresetCount;
}

bool BuffChangeStatus::Replaces(const BuffBase& running) const {
  // The code is compared first because the cast is valid only for another BuffChangeStatus.
  return running.buffCode == kCode &&
         static_cast<const BuffChangeStatus&>(running).ChangeStatusBuffCode() ==
             ChangeStatusBuffCode();
}

void BuffChangeStatus::OnBuffAffectStart() {
  if (referShooterStat) {
    const Stat stat = BasisBuffDefine::StatOf(buffType);
    // The caster's stat is read once, so later changes to it do not alter the bonus. A stat of 150
    // at 20 percent adds a constant 30, and without a caster the change is 0.
    const float casterValue = shooter ? shooter->combat->CombatStatus()[stat] : 0;
    HoldOn(victim, buffType, ValueType::AddConstant, casterValue * percentValue * 0.01f);
  } else if (constantValue != 0) {
    HoldOn(victim, buffType, ValueType::AddConstant, constantValue);
  } else {
    HoldOn(victim, buffType, ValueType::AddPercent, percentValue);
  }
}

void BuffChangeStatus::OnBuffVisualStart() {
  if (!effectName.empty()) {
    const Look look = Look::Of(shooter, effectName);
    Wear(rotate ? look.TurningWith(LookAnchor()) : look.On(LookAnchor()));
  } else if (Changes(Stat::Defense) && !IsDebuff()) {
    Wear(Look::Shared("Shield_Dmg_1").On(victim->Hitted()));
  }
}

Transform& BuffChangeStatus::LookAnchor() const {
  if (socket == Socket::Top) return victim->Top();
  // Effects built from plain values keep the default Top and never get here. A preset without a
  // socket flag puts a defense look at the chest, unless it turns.
  if (socket == Socket::Hitted || (!rotate && Changes(Stat::Defense))) return victim->Hitted();
  return victim->GetTransform();
}

void BuffAwakening::OnBuffAffectStart() {
  HoldPercent(Stat::HP, maxLifeRatio);
  Hold(State::Immune);
}

void BuffAwakening::OnBuffVisualProcess() {
  constexpr float kAwakenedScale = 1.2f;
  constexpr float kSwellSeconds = 0.25f;
  // Taking the smaller of time passed and time left makes the bearer shrink at the end just as it
  // grew: 0.1 seconds from either end, `swell` is 0.4 and the scale 1.08.
  const float swell = std::min(elapsedTime, RemainingTime()) / kSwellSeconds;
  victim->GetTransform().SetLocalScale(kOne * Lerp(1.0f, kAwakenedScale, swell));
}

void BuffAwakening::OnBuffVisualEnd() { victim->GetTransform().SetLocalScale(kOne); }

void BuffWeakened::OnBuffVisualStart() { Wear(Look::Of(shooter, effectName).On(victim->Top())); }

void BuffIncreasePower::OnBuffAffectStart() {
  // The record is captured so that the undo reaches the same one that was raised. Combat must
  // recalculate after each edit to take it up.
  const auto raise = [this, status = victim->unit->status](float percent) {
    status->Add(Stat::Damage, 0, percent);
    status->Add(Stat::SkillDamage, 0, percent);
    victim->combat->RecalculateStatus();
  };
  raise(buffValue);
  // Adding the negative cancels just this effect's share, so changes made to the record in the
  // meantime survive.
  OnStop([this, raise] { raise(-buffValue); });
}

void BuffAbsorptionCapacity::OnBuffVisualStart() {
  Wear(Look::Shared(damageRate > 0 ? "AttackUp" : "AttackDown").On(victim->Top()));
}

void BuffDamageTable::OnBuffAffectStart() {
  Combat::DamageTable& entries = *victim->combat.*table;
  const auto index = static_cast<size_t>(type);
  // A type beyond the end of the table adds nothing.
  if (index < entries.size()) HoldAdded(entries[index], value);
}

void BuffComaResistance::OnBuffAffectStart() {
  HoldAdded(victim->combat->buffComaResistance, resistRate);
}

void BuffComaTransitionResistance::OnBuffAffectStart() {
  HoldAdded(victim->combat->buffComaTransitionResistance, resistRate);
}

void BuffCondition::OnBuffAffectStart() {
  using enum ActivateBuffConditionType;
  if (!shooter) return;
  if (activeType == unitHPCurrent) {
    // Worked out once, at the start: a maximum life of 2000 and a ratio of 5 add 100 to each of
    // the two stats.
    HoldBothStats(ValueType::AddConstant, shooter->combat->CurrentLifePointMax() * ratio * 0.01f);
  } else if (activeType != unitHPUpper && activeType != unitHPLower) {
    // The damage pipeline asks only the effects of a unit that holds this state.
    HoldOn(shooter, State::Sign);
  }
}

void BuffCondition::OnBuffAffectProcess(float /*deltaTime*/) {
  using enum ActivateBuffConditionType;
  if (!shooter || (activeType != unitHPUpper && activeType != unitHPLower)) return;
  // Positive on the side of the threshold that earns the bonus. Exactly on it, nothing changes.
  const float above = static_cast<float>(shooter->combat->LifeRatio()) - conditionRatio;
  // With a threshold of 0.5 and life at 0.3, `above` is -0.2, so unitHPLower gets a margin of 0.2
  // and earns the bonus while unitHPUpper loses it.
  const float margin = activeType == unitHPUpper ? above : -above;
  if (margin < 0) {
    Undo();
  } else if (margin > 0 && !IsHolding()) {
    HoldBothStats(ValueType::AddPercent, ratio);
  }
}

void BuffCondition::HoldBothStats(ValueType valueType, float value) {
  HoldOn(shooter, BasisBuffDefine::ChangeOf(changeStateType1), valueType, value);
  HoldOn(shooter, BasisBuffDefine::ChangeOf(changeStateType2), valueType, value);
}

float BuffCondition::OnDamage(const UnitEntity* attacker, const UnitEntity& target,
                              float damage) const {
  using enum ActivateBuffConditionType;
  // The sign of `ratio` is dropped and the branch sets the direction: for a hit of 200, a ratio of
  // 10 or -10 means 220 when dealing and 180 when taking.
  const float change = damage * 0.01f * std::abs(ratio);
  if (attacker == victim) {
    // Equal physical and magical damage gives a lead of 0, which earns neither bonus.
    const float physicalLead = target.combat->CurrentDamage() - target.combat->CurrentMDamage();
    if (activeType == enemyPhysicDamage && physicalLead > 0) return damage + change;
    if (activeType == enemyMagicDamage && physicalLead < 0) return damage + change;
  }
  if (activeType == enemyHPcompareTounit && attacker && &target == victim &&
      victim->combat->CurrentLifePointMax() < attacker->combat->CurrentLifePointMax()) {
    return damage - change;
  }
  return damage;
}

}  // namespace kv
