/*
 * Turns one row of passive data into behaviour for its unit. The constructor sets counters and
 * hooks by type; from then on UpdateStep drives what depends on time or life, while attacks,
 * skills, hits taken and death arrive as calls. Effects are built by code and handed to the unit's
 * buffs through ApplyTo. One counter, accuCount, serves as swings counted, charges held or uses
 * left, depending on the type. Retire must run before the passive or a hooked skill goes away.
 */
#include "combat/passives/passive_skill.h"

#include "app/game_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/move_control.h"
#include "combat/buffs/all_effects.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/passives/background_skills.h"
#include "combat/skills/skill_normal_attack.h"
#include "combat/skills/skill_special_attack.h"
#include "combat/unit_walks.h"
#include "engine/core/log.h"

namespace kv {

using BasisBuffDefine::ChangeOf;
using Stat = Info::Status::Type;

namespace {

constexpr float kUnlimited = BuffBase::kUnlimited;
constexpr int kSelfDestructSkill = 1;

}  // namespace

// The unit's combat must already hold its skills, because they are hooked right here. Setting up
// the type comes first and does not depend on the background skill.
PassiveSkill::PassiveSkill(const Data::PassiveSkill& info, int level, UnitEntity& entity,
                           float value)
    : info(info), unitEntity(entity), level(level), fixedValue(value) {
  SetUp();
  BuildBackgroundSkill();
}

// Grows in a straight line from level 1: a base of 10 and a growth of 2 give 14 at level 3.
float PassiveSkill::Scaled(size_t row) const {
  return Value(row, 0) + Value(row, 1) * static_cast<float>(level - 1);
}

int PassiveSkill::WholeValue(size_t row, size_t column) const { return ToInt(Value(row, column)); }

bool PassiveSkill::RollsProbability() const {
  // The comparison is strict, so a probability of 0 never succeeds.
  return probability > static_cast<float>(GameManager::RandomInt(0, 100));
}

bool PassiveSkill::ApplyTo(UnitEntity& unit, std::shared_ptr<BuffBase> effect) const {
  // A null effect counts as refused, which lets the Make methods return null for codes they do not
  // handle.
  return effect && unit.buff->ApplyBuff(std::move(effect), &unitEntity);
}

void PassiveSkill::SetUp() {
  constexpr int kMaxHeldCharges = 2;
  switch (info.type) {
    case Type::NormalAttackEffect: {
      HookNormalAttack(true);
      // Additional damage comes after a fixed number of swings and needs no luck; the other codes
      // roll on each swing.
      const bool countsSwings = info.buffCode == Code::AdditionalDamage;
      probability = countsSwings ? 100 : Scaled(1);
      necessaryCount = countsSwings ? WholeValue(0, 0) : 1;
      break;
    }
    case Type::NormalAttackEffectWithCoolTime: HookNormalAttack(false); break;
    case Type::SkillEffect: HookActiveSkills(); break;
    case Type::DyingEffect:
      // A single use for the whole life of the passive, as nothing charges it again.
      accuCount = 1;
      if (info.buffCode == Code::Rebirth) probability = Value(1, 0);
      break;
    case Type::CheckHP:
    case Type::Rush: accuCount = 1; break;
    case Type::Charging: StartCharging(Value(0, 1), kMaxHeldCharges); break;
    case Type::AmplifiedSkill: StartCharging(Value(1, 0), WholeValue(1, 1)); break;
    case Type::BeAttacked:
      checkBeAttacked = true;
      probability = Scaled(1);
      StartCharging(Value(0, 1), 1);
      break;
    default: break;
  }
}

void PassiveSkill::HookNormalAttack(bool swingsToo) {
  SkillNormalAttack* attack = unitEntity.combat->NormalAttack();
  if (!attack) return Log::Info("NormalAttack is null - PassiveSkill");
  // The variant with a cooldown leaves swings unhooked, since its count comes from UpdateCoolDown
  // and a swing would add to it.
  if (swingsToo) Hook(attack->cbNormalAttack, &PassiveSkill::OnNormalAttack);
  Hook(attack->cbNormalAttackHit, &PassiveSkill::OnNormalAttackHit);
}

void PassiveSkill::HookActiveSkills() {
  constexpr int kLastHookedSkill = 2;
  const Combat& combat = *unitEntity.combat;
  // Skills are numbered from 1 here, and at most the first two are hooked. The cast relies on
  // these being special attacks.
  for (int number = 1; number <= std::min(combat.ActiveSkillCount(), kLastHookedSkill); ++number) {
    auto* skill = static_cast<SkillSpecialAttack*>(combat.GetSkill(number));
    Hook(skill->cbSkillEffect, &PassiveSkill::OnSkillEffect);
  }
}

// Binds a plain pointer to this passive and keeps a reference to the hook list for the removal.
// Both must still exist when the stored function runs.
template <class Hooks, class Handler>
void PassiveSkill::Hook(Hooks& hooks, Handler handler) {
  const HookToken token = hooks.Add(std::bind_front(handler, this));
  unhookList.emplace_back([&hooks, token] { hooks.Remove(token); });
}

void PassiveSkill::Retire() {
  Dispose();
  // The list is emptied before the removals run, so retiring twice removes each hook once.
  for (const auto& unhook : std::exchange(unhookList, {})) unhook();
}

void PassiveSkill::BuildBackgroundSkill() {
  Combat& combat = *unitEntity.combat;
  // A unit has one slot for such a skill, and the passive that fills it first keeps it.
  if (combat.PassiveActiveSkill()) return;
  if (info.buffCode == Code::Blitz) {
    combat.SetPassiveActiveSkill(MakeBlitzSkill(info), kBlitzSkillIndex);
  } else if (info.type == Type::Rush) {
    combat.SetPassiveActiveSkill(MakeRushSkill(info), kRushSkillIndex);
  }
}

void PassiveSkill::UpdateStep(float deltaTime) {
  // Runs on the first update instead of in the constructor, and again after RestartPassiveBuff has
  // cleared the flag. Delayed passives are left out because they use the same flag to mark that
  // their first delay is over.
  if (!applyingBuff && info.type != Type::DelayBuff) {
    ApplyLastingEffects();
    applyingBuff = true;
  }
  switch (info.type) {
    case Type::DelayBuff: return UpdateDelayedPower(deltaTime);
    case Type::Charging: return UpdateChargingPassive(deltaTime);
    case Type::AmplifiedSkill:
    case Type::NormalAttackEffectWithCoolTime: return UpdateCoolDown(deltaTime);
    case Type::BeAttacked:
      if (info.buffCode == Code::Invincible) UpdateCoolDown(deltaTime);
      return;
    case Type::CheckHP: return UpdateCheckHP();
    default: return;
  }
}

void PassiveSkill::RestartPassiveBuff() {
  // The listed types are applied anew on the next update. A timed taunt is not among them, so it
  // happens once.
  for (Type type : {Type::GlobalBuff, Type::Buff, Type::Vanguard, Type::PerfectImunity}) {
    if (info.type == type) applyingBuff = false;
  }
}

void PassiveSkill::ApplyLastingEffects() {
  constexpr float kTauntRange = 10;
  Buff& own = *unitEntity.buff;
  const auto changeStat = [&](Stat stat, float constant, float percent) {
    own.Apply<BuffChangeStatus>(&unitEntity, kUnlimited, ChangeOf(stat), constant, percent);
  };

  if (info.type == Type::GlobalBuff && info.buffCode == Code::ChangeStatus) {
    own.Apply<BuffGlobalBuff>(&unitEntity, ChangeOf(WholeValue(0, 0)), 0.0f, Scaled(2));
  } else if (info.type == Type::Buff) {
    ApplyTo(unitEntity, MakeLastingEffect());
  } else if (info.type == Type::TimeBuff && info.buffCode == Code::Aggro) {
    // Taunts the enemies within reach at this moment; those who come closer later are not
    // affected.
    for (UnitEntity* enemy : GetInRangedEnemyList(kTauntRange)) {
      ApplyTo(*enemy, std::make_shared<BuffAggro>(Value(0, 0), &unitEntity));
    }
  } else if (info.type == Type::PerfectImunity) {
    changeStat(Stat::ComaImmunity, 1, 0);
    changeStat(Stat::ComaTransImunity, 1, 0);
  } else if (info.type == Type::Vanguard) {
    changeStat(Stat::MoveSpeed, 0, Scaled(0));
    changeStat(Stat::HP, 0, Scaled(1));
  }
}

std::shared_ptr<BuffBase> PassiveSkill::MakeLastingEffect() const {
  using std::make_shared;
  // The first value means something different for each code: a stat, a damage type, a condition or
  // a kind of immunity. It is read once here and converted in each case.
  const int kind = WholeValue(0, 0);
  switch (info.buffCode) {
    case Code::ChangeStatus: {
      // A value given to the constructor overrides the table and its growth by level, provided it
      // is above 0.
      const float amount = fixedValue > 0 ? fixedValue : Scaled(2);
      const bool isPercent = WholeValue(1, 0) != 0;
      // The amount goes in as either a constant or a percentage, and the other is 0, so it never
      // counts twice.
      return make_shared<BuffChangeStatus>(kUnlimited, ChangeOf(kind), isPercent ? 0 : amount,
                                           isPercent ? amount : 0);
    }
    case Code::Immune: return make_shared<BuffImmune>(kUnlimited, kind);
    case Code::PropertyImmune: {
      // Two flags to a row.
      std::array<bool, 6> flags{};
      for (size_t index = 0; index < flags.size(); ++index) {
        // Index 3 reads row 1, column 1.
        flags[index] = Value(index / 2, index % 2) != 0;
      }
      return make_shared<BuffPropertyImmune>(flags);
    }
    case Code::DamageReduce:
      return make_shared<BuffDamageReduce>(kUnlimited, BuffDamageTable::Type{kind}, Scaled(1));
    case Code::DamageAbsorption:
      return make_shared<BuffDamageAbsorption>(kUnlimited, BuffDamageTable::Type{kind}, Scaled(1));
    case Code::FlameAura: return make_shared<BuffFlameAura>(Value(0, 0), Scaled(1), kUnlimited);
    case Code::Rage: return make_shared<BuffRage>(Scaled(0));
    case Code::ComaResistance: return make_shared<BuffComaResistance>(Scaled(0));
    case Code::ComaTransitionResistance:
      return make_shared<BuffComaTransitionResistance>(Scaled(0));
    case Code::ConditionBuff:
      return make_shared<BuffCondition>(ActivateBuffConditionType{kind}, Stat{WholeValue(0, 1)},
                                        Stat{WholeValue(1, 0)}, kUnlimited, Value(2, 0),
                                        Value(2, 1));
    case Code::VampiricActive:
      return make_shared<BuffVampiricActvie>(Scaled(2), WholeValue(1, 0), Value(1, 1), info.effect,
                                             info.effect2);
    case Code::GainSP: return make_shared<BuffGainSP>(kUnlimited, Value(0, 1), Value(1, 0));
    case Code::GainHPOnSkill:
      return make_shared<BuffGainHPOnSkill>(kUnlimited, Value(0, 1), Value(1, 0));
    default: return nullptr;
  }
}

// After a first delay the unit grows stronger at every interval, until it dies.
void PassiveSkill::UpdateDelayedPower(float deltaTime) {
  if (info.buffCode != Code::IncreasePower) return;
  // Counts up here, unlike the charging passives, which count the same field down.
  remainCoolDown += deltaTime;
  if (!applyingBuff) {
    if (remainCoolDown < Value(0, 0)) return;
    // The interval starts from zero after the first delay: with a delay of 10 and an interval of
    // 5, the first gain comes at about 15 seconds and the second at about 20.
    remainCoolDown = 0;
    applyingBuff = true;
  }
  if (remainCoolDown < Value(0, 1)) return;
  remainCoolDown = 0;
  ApplyTo(unitEntity, std::make_shared<BuffIncreasePower>(kUnlimited, Value(1, 0)));
}

void PassiveSkill::UpdateCheckHP() {
  const Combat& combat = *unitEntity.combat;
  const float threshold = combat.CurrentLifePointMax() * Value(0, 0) * 0.01f;
  // The use is spent last, so a unit with enough life keeps it. With 1000 life and a threshold of
  // 30 percent, 300 does nothing and 299 triggers it once.
  if (combat.CurrentLifePoint() >= threshold || !SpendUse()) return;
  if (info.buffCode == Code::ReflectDamage) {
    ApplyTo(unitEntity, std::make_shared<BuffReflectDamage>(Value(1, 0), Scaled(2), Value(3, 0)));
  }
}

void PassiveSkill::OnNormalAttack() {
  constexpr int kRapidSwings = 2;
  // With three swings needed, the first two only count and the third goes on. Codes not handled
  // below leave the count full, which lets the following hit in OnNormalAttackHit make its roll.
  if (++accuCount < necessaryCount) return;
  SkillNormalAttack& attack = *unitEntity.combat->NormalAttack();
  if (info.buffCode == Code::AdditionalDamage) {
    attack.isThreeHit = true;
    accuCount = 0;
  } else if (info.buffCode == Code::RapidShot) {
    if (RollsProbability()) attack.rapidShotCount = kRapidSwings;
    accuCount = 0;
  }
}

// Runs for each hit that lands. Absorption and vampirism ignore the swing count and return early;
// the remaining codes need a full count or a held charge.
void PassiveSkill::OnNormalAttackHit(UnitEntity& target, float finalDamage) {
  if (info.buffCode == Code::AbsorptionCapacity) {
    if (target.IsBuffActive(BasisBuffDefine::Type::Immune)) return;
    // One hit marks both sides, each with its own strength but the same duration and limit.
    UpdateAbsorptionCapacity(unitEntity, Scaled(0), Value(2, 1), WholeValue(2, 0));
    UpdateAbsorptionCapacity(target, Scaled(1), Value(2, 1), WholeValue(2, 0));
    return;
  }
  if (info.buffCode == Code::Vampiric) {
    if (!RollsProbability()) return;
    // A share of 10 percent of a hit for 200 steals 20.
    const float stolen = Scaled(0) * finalDamage * 0.01f;
    ApplyTo(unitEntity, std::make_shared<BuffVampiric>(&target, stolen, 1.0f, "Passive_Vampiric"));
    return;
  }

  // Zeroing the count limits the rest to one roll for each swing.
  if (accuCount < necessaryCount) return;
  // Before the roll, so the cooldown is paid even when the roll fails.
  if (info.type == Type::NormalAttackEffectWithCoolTime) ResetPassiveCoolTime();
  accuCount = 0;
  if (GameManager::RandomPercent() >= probability) return;
  if (info.buffCode == Code::AdditionalDamage) {
    Strike(&unitEntity, target, finalDamage);
  } else {
    ApplyTo(target, MakeOnHitEffect());
  }
}

// These effects share one layout, with their single argument in the first value of the table.
std::shared_ptr<BuffBase> PassiveSkill::MakeOnHitEffect() const {
  const float amount = Value(0, 0);
  switch (info.buffCode) {
    case Code::Stunned: return std::make_shared<BuffStunned>(amount);
    case Code::Knockback: return std::make_shared<BuffKnockback>(amount);
    case Code::Airborne: return std::make_shared<BuffAirborne>(amount);
    case Code::Dazzle: return std::make_shared<BuffDazzle>(amount);
    case Code::Tempt: return std::make_shared<BuffTempt>(amount);
    default: return nullptr;
  }
}

void PassiveSkill::UpdateAbsorptionCapacity(UnitEntity& entity, float damage, float duration,
                                            int maxStack) {
  const auto* running = entity.buff->GetActive<BuffAbsorptionCapacity>();
  // Counts on from the running effect: 2 stacks become 3, while at a limit of 5 a sixth hit stays
  // at 5. The stack must be read before the new effect is applied.
  const int stack = std::min(running ? running->StackCount() + 1 : 1, maxStack);
  ApplyTo(entity, std::make_shared<BuffAbsorptionCapacity>(duration, stack, damage));
}

void PassiveSkill::OnSkillEffect() {
  if (info.buffCode != Code::Invincible) return;
  ApplyTo(unitEntity, std::make_shared<BuffInvincible>(Scaled(0)));
}

void PassiveSkill::BeAttack() {
  // A failed roll costs nothing. The charge is spent once both conditions hold.
  if (!RollsProbability() || accuCount <= 0) return;
  UseCharge();
  if (info.buffCode != Code::Invincible) return;
  auto invincible = std::make_shared<BuffInvincible>(Value(0, 0));
  invincible->effectName = info.effect;
  ApplyTo(unitEntity, std::move(invincible));
}

float PassiveSkill::ApplyAplifiedSkillDamage(UnitEntity* shooter, UnitEntity& victim,
                                             float damage) const {
  // The table holds the extra percentage, not the total: 50 turns 200 damage into 300. The result
  // is what the victim really took.
  return Strike(shooter, victim, damage + damage * Scaled(2) / 100);
}

float PassiveSkill::Strike(UnitEntity* shooter, UnitEntity& victim, float damage) {
  const float taken = Affect::ApplyAffect(shooter, victim, damage);
  // Told after the damage has been dealt, so the victim's passives respond to its new state.
  victim.combat->BeAttackedForPassive();
  return taken;
}

// Takes a use without starting a cooldown, which is what sets it apart from UseCharge.
bool PassiveSkill::SpendUse() {
  if (accuCount <= 0) return false;
  --accuCount;
  return true;
}

// Tells whether a use is left, not whether it will work: the roll is made in OnDying.
bool PassiveSkill::EnabledRebirth() const {
  return info.buffCode == Code::Rebirth && accuCount > 0;
}

bool PassiveSkill::EnabledDyingPassive() const {
  const Code code = info.buffCode;
  return accuCount > 0 &&
         (code == Code::Generate || code == Code::SelfDestruct || code == Code::Rebirth);
}

// Averting a death must leave the unit with some life, or on its way to dying after all.
bool PassiveSkill::OnDying() {
  switch (info.buffCode) {
    case Code::Generate:
      // It has no units to leave behind, so the death goes ahead.
      SpendUse();
      return false;
    case Code::SelfDestruct: return StartSelfDestruct();
    case Code::Undying:
      // The use is gone even if the effect is refused, and then the unit dies.
      return SpendUse() && ApplyTo(unitEntity, std::make_shared<BuffUndying>(Scaled(1), Value(0, 0),
                                                                             Value(0, 1)));
    case Code::Rebirth:
      // The count is tested before the roll, and a failed roll leaves the use unspent.
      if (accuCount <= 0 || !RollsProbability()) return false;
      SpendUse();
      Revive();
      return true;
    default: return false;
  }
}

bool PassiveSkill::StartSelfDestruct() {
  Combat& combat = *unitEntity.combat;
  if (combat.ActiveSkillCount() < kSelfDestructSkill) return false;
  SkillBase& skill = *combat.GetSkill(kSelfDestructSkill);
  // Asked again while the skill runs, it holds the death off without spending another use.
  if (skill.IsSkillProcessing()) return true;
  if (!SpendUse()) return false;

  // The running skill is stopped and the cooldown cleared first, as either could keep the
  // self-destruct from starting. The unit itself is passed as the target.
  combat.StopSkill();
  skill.remainingCoolTime = 0;
  if (!combat.TryUseSkill(kSelfDestructSkill, &unitEntity)) return false;
  // Holds the unit in place once the skill has really started; a refused start leaves its movement
  // alone.
  unitEntity.moveControl->Pause(true);
  return true;
}

// The unit never fell, so its effects are all still there and only its life needs giving back.
void PassiveSkill::Revive() {
  Combat& combat = *unitEntity.combat;
  const float percent = fixedValue > 0 ? fixedValue : Scaled(0);
  // At least 1 point, or the unit would be revived without life: 30 percent of 500 gives 150, but
  // 1 percent of 50 would give 0.5.
  combat.SetCurrentLifePoint(std::max(combat.CurrentLifePointMax() * percent * 0.01f, 1.0f));
  Look::Shared("Passive_Revival").On(unitEntity).Play(Look::kLongBurstSeconds);
  SoundContainer::PlaySound("Passive_Revival", &unitEntity);
}

// Collects living enemies around the unit's present position, in the order they are visited. The
// list holds plain pointers and is meant for use right away.
std::vector<UnitEntity*> PassiveSkill::GetInRangedEnemyList(float range) const {
  std::vector<UnitEntity*> enemies;
  const Vec3 position = unitEntity.Position();
  ForEachLivingEnemy(unitEntity, [&](UnitEntity& enemy) {
    if (IsWithin(enemy, position, range)) enemies.push_back(&enemy);
  });
  return enemies;
}

int PassiveSkill::SortByCurrentHP(const UnitEntity& x, const UnitEntity& y) {
  const double lead = x.combat->CurrentLifePoint() - y.combat->CurrentLifePoint();
  // Gives 1, 0 or -1. Casting the difference to int instead would make units less than one point
  // apart look equal.
  return (lead > 0) - (lead < 0);
}

}  // namespace kv
