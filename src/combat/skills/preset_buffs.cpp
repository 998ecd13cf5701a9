// Turns a preset's `buffAffect` and its rows of values into the timed effect that they describe.
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/skills/skill_shapes.h"
#include "combat/skills/skill_special_attack.h"
#include "foundation/model/unit.h"

namespace kv {
namespace {

using Code = BuffDefine::Code;

// Lays one preset's effect for one unit that the preset has touched.
class PresetBuff {
 public:
  // Dereferences `skill.unitEntity`, so the skill must have a caster by the time it lays an
  // effect. The members are references and nothing is copied. An instance is meant to live for a
  // single Apply call, as in SetBuffAffect below.
  PresetBuff(SkillSpecialAttack& skill, const Data::SkillPreset& preset, UnitEntity& victim)
      : skill(skill), preset(preset), caster(*skill.unitEntity), victim(victim) {}

  void Apply() const;

 private:
  // Reads one entry of the preset's table exactly as stored, whatever the skill's level. Value
  // asks the skill for the figure of a whole row at its level instead, so swapping one for the
  // other changes whether a number grows with level.
  float Cell(size_t row, size_t column) const { return preset.SharedValue(row, column); }
  int WholeCell(size_t row, size_t column) const { return ToInt(Cell(row, column)); }
  float Value(size_t row) const { return skill.GetSharedValueByLevel(preset, row); }
  // Damage is taken from row 1 in every case that deals it, which leaves row 0 for times and
  // switches.
  SkillSpecialAttack::Damage RowDamage() const { return skill.GetSharedDamageByLevel(preset, 1); }
  // Row 1 as a percentage of the victim's maximum life, not the caster's. With a value of 20 and a
  // maximum of 1500 it gives 1500 * 20 * 0.01 = 300.
  float ShareOfLife() const { return victim.combat->CurrentLifePointMax() * Value(1) * 0.01f; }

  // The effect goes to the victim, and the caster is passed along as the one who laid it.
  void Lay(std::shared_ptr<BuffBase> effect) const {
    victim.buff->ApplyBuff(std::move(effect), &caster);
  }
  template <class Effect, class... Args>
  void Lay(Args&&... args) const {
    victim.buff->Apply<Effect>(&caster, std::forward<Args>(args)...);
  }
  // For effects that benefit the caster. Apply runs once for each unit that the preset touched, so
  // a preset that collects three units lays this on the caster three times.
  template <class Effect, class... Args>
  void LayOnCaster(Args&&... args) const {
    caster.buff->Apply<Effect>(&caster, std::forward<Args>(args)...);
  }
  // An effect that wears the preset's `customBuffEffect`.
  template <class Effect, class... Args>
  std::shared_ptr<Effect> Dressed(Args&&... args) const {
    auto effect = std::make_shared<Effect>(std::forward<Args>(args)...);
    // The name is set before the effect is handed to Lay, so it is already in place when the
    // effect is applied.
    effect->effectName = preset.customBuffEffect;
    return effect;
  }
  template <class Effect>
  void LayDamageOverTime() const {
    // The time comes from Cell and stays the same at every level, while the damage goes through
    // the skill and its level.
    const auto [amount, type] = RowDamage();
    Lay<Effect>(Cell(0, 0), amount, type);
  }

  void Taunt() const;
  void GenerateMinions() const;
  void Stun() const;
  void Lift() const;
  void Shield() const;
  void Bleed() const;
  void HealOverTime() const;
  float HealBase() const;
  void LayDamageArea() const;
  std::shared_ptr<BuffDamageArea> MakeDamageArea() const;
  void Mark() const;
  void DelayHit() const;
  void ReturnDamage() const;

  SkillSpecialAttack& skill;
  const Data::SkillPreset& preset;
  UnitEntity& caster;
  UnitEntity& victim;
};

// clang-format off
void PresetBuff::Apply() const {
  const std::string& look = preset.customBuffEffect;
  const std::string& secondLook = preset.customBuffEffect2;
  // Each case decides how the rows are read, and the layouts differ: row 0 is often a duration,
  // but for some codes it holds a unit, a condition or a healing rate. A code without a case lays
  // nothing.
  switch (preset.buffAffect) {
    // Control.
    case Code::Stunned:       return Stun();
    case Code::Airborne:      return Lift();
    case Code::Knockback:     return Lay<BuffKnockback>(Value(0), Cell(0, 2));
    case Code::Dazzle:        return Lay<BuffDazzle>(Value(0));
    case Code::Silence:       return Lay<BuffSilence>(Value(0));
    case Code::FixedPosition: return Lay<BuffFixedPosition>(Value(0));
    case Code::Tempt:         return Lay<BuffTempt>(Value(0));
    case Code::Trasform:      return Lay<BuffTransform>(Value(0), WholeCell(1, 0));
    case Code::Frozen:        return Lay<BuffFrozen>(Value(0));
    case Code::Fear:          return Lay<BuffFear>(Value(0));
    case Code::Exhaustion:    return Lay<BuffExhaustion>(Value(0));
    case Code::Blind:         return Lay<BuffBlind>(Value(0), Value(1));

    // Damage and healing over time.
    case Code::DotDamage:     return Bleed();
    case Code::Flame:         return LayDamageOverTime<BuffFlame>();
    case Code::Pollution:     return LayDamageOverTime<BuffPollution>();
    case Code::Poisoning:     return LayDamageOverTime<BuffPoisoning>();
    case Code::DelayHit:      return DelayHit();
    case Code::DamageArea:    return LayDamageArea();
    // The amount is negated here, so the data holds it as a positive number: a row value of 30
    // reaches the effect as -30.
    case Code::Degeneration:  return Lay(Dressed<BuffDegeneration>(Value(0), -Value(1)));
    case Code::DotHeal:       return HealOverTime();
    case Code::OverRecovery:  return Lay<BuffOverRecovery>(Cell(0, 0), ShareOfLife());
    case Code::GainHPOnSkill: return Lay<BuffGainHPOnSkill>(Value(0), Value(1), Cell(2, 0), look);
    // Nothing is read from the value rows here. The numbers are fixed, and the skill's current
    // target is passed along.
    case Code::Vampiric:      return LayOnCaster<BuffVampiric>(skill.target, 0.0f, 1.0f, look);

    // Stats and protection.
    case Code::Immune:          return Lay<BuffImmune>(Value(0), WholeCell(0, 2));
    case Code::Invincible:      return Lay(Dressed<BuffInvincible>(Value(0)));
    case Code::Hide:            return Lay<BuffHide>(Value(0));
    case Code::Awakening:       return Lay<BuffAwakening>(Value(0), Value(1));
    case Code::Weakened:        return Lay<BuffWeakened>(Cell(0, 0), Value(1));
    case Code::PropertyImprove: return Lay<BuffPropertyImprove>(Cell(0, 0), Value(1));
    case Code::ChangeStatus:
      // Hands over the preset itself with the skill's identifier, the preset's index and the
      // level, in place of single numbers read from the rows.
      return Lay<BuffChangeStatus>(preset, skill.identifier, skill.IndexOf(preset), skill.level);
    case Code::DamageReduce:
      return LayOnCaster<BuffDamageReduce>(Cell(0, 0), BuffDamageReduce::Type::All, Cell(0, 1));
    case Code::Overloaded:
      return Lay<BuffOverloaded>(look, Cell(0, 0), BasisBuffDefine::ChangeOf(WholeCell(0, 1)),
                                 Value(1), Value(2));
    case Code::ConditionBuff:
      // Both enums are cast straight from numbers in the data, so row 0 must hold valid values of
      // the two types in columns 0 and 1.
      return Lay<BuffCondition>(static_cast<ActivateBuffConditionType>(WholeCell(0, 0)),
                                static_cast<Info::Status::Type>(WholeCell(0, 1)),
                                Info::Status::Type::None, Cell(0, 2), Value(1), 0.0f);

    // Shields and reflection.
    case Code::Shield:          return Shield();
    case Code::ReflectDamage:   return Lay<BuffReflectDamage>(Value(0), Cell(1, 0), Value(2), look);
    case Code::ReturningDamage: return ReturnDamage();
    case Code::DamageReturning: return Lay<BuffReturning>(Cell(0, 0), Value(1));
    case Code::TimeBombShield:
      return Lay<BuffTimeBombShield>(Cell(0, 0), ShareOfLife(), Cell(2, 0), preset.hitEffect, look,
                                     secondLook);

    // Taunts, marks, attacks and units.
    case Code::Aggro:     return Taunt();
    case Code::MakeAggro: return Lay<BuffMakeAggro>(Value(0), Cell(1, 0));
    case Code::Marking:   return Mark();
    case Code::Generate:  return GenerateMinions();
    case Code::NormalAttackEffect:
      return LayOnCaster<BuffNormalAttackEffect>(Cell(0, 0), Cell(0, 1), Cell(0, 2));
    case Code::ImproveNormalAttack:
      return Lay<BuffImproveNormalAttack>(Cell(0, 0), look, secondLook, Cell(0, 1));

    default: return;
  }
}
// clang-format on

void PresetBuff::Taunt() const {
  // The caster turns only when the skill has a target. The taunt is laid on the victim either way
  // and carries the caster as the unit to go for.
  if (skill.target) caster.LookAt(skill.GetLookAtPoint());
  Lay<BuffAggro>(Value(0), &caster);
}

void PresetBuff::GenerateMinions() const {
  const Vec3 feet = caster.GroundPosition();
  // Worked out once, before the loop, so all the minions of one call are given the same place and
  // the caster's rotation.
  const Placement behind{OpenGroundToward(feet, feet + caster.BackDirection()), caster.Rotation()};
  // The count is made whole first, and a count of 0 or less spawns nothing.
  for (int left = ToInt(Value(1)); left > 0; --left) {
    // Each minion gets a record of its own, which is then set to the caster's level.
    std::shared_ptr<Info::Unit> record = Info::Unit::Make(WholeCell(0, 0));
    record->level = caster.unit->level;
    GameWorld::Singleton()->SpawnUnit(EntityObject::Type::Minion, std::move(record), caster.force,
                                      behind);
  }
}

void PresetBuff::Stun() const {
  auto stun = std::make_shared<BuffStunned>(Value(0));
  // Columns 1 to 3 of row 1 are switches, where anything but 0 means on. The stun borrows the
  // preset's projectile effect for its start and its hit effect for its end, so these fields do
  // not have their usual meaning here.
  if (Cell(1, 1) != 0) stun->startEffect = preset.projectileEffect;
  if (Cell(1, 2) != 0) stun->endEffect = preset.hitEffect;
  stun->unitTransformShake = Cell(1, 3) != 0;
  Lay(std::move(stun));
}

void PresetBuff::Lift() const {
  auto lift = std::make_shared<BuffAirborne>(Value(0));
  // Only exactly 1 in column 2 adds the stun. Column 3 then supplies its argument.
  if (Cell(0, 2) == 1) lift->SetStun(Cell(0, 3));
  Lay(std::move(lift));
}

void PresetBuff::Shield() const {
  // The time is the same at every level, while the strength follows the victim's maximum life: a
  // row 1 of 10 on a unit with 2000 gives a shield of 200.
  auto shield = Dressed<BuffShield>(Cell(0, 0), ShareOfLife());
  shield->effectName_End = preset.customBuffEffect2;
  Lay(std::move(shield));
}

void PresetBuff::Bleed() const {
  // A victim that is already bleeding has the new time and damage merged into the running effect,
  // so this path never lays a second bleed beside it.
  if (auto* running = victim.buff->GetActive<BuffDotDamage>()) {
    const auto [amount, type] = RowDamage();
    running->OverlapedDotDamage(Cell(0, 0), amount, type);
  } else {
    LayDamageOverTime<BuffDotDamage>();
  }
}

// With a range the effect itself takes the value as a percentage of the caster's life.
void PresetBuff::HealOverTime() const {
  const float range = Cell(1, 2);
  // Row 0 is the healing rate here, not a duration, which sits in column 1 of row 1. Without a
  // range the percentage is resolved now: a base of 2000 and a value of 5 give 100. With a range
  // the raw 5 is passed on.
  const float healRate = range > 0 ? Value(0) : HealBase() * Value(0) * 0.01f;
  auto heal = std::make_shared<BuffDotHeal>(Cell(1, 1), healRate, range);
  heal->bonusHeal = Cell(1, 3) != 0;
  heal->effectName = preset.hitEffect;
  Lay(std::move(heal));
}

float PresetBuff::HealBase() const {
  // These numbers are stored in the data and must keep their values. 2 is not among them, so it
  // falls to the default like any other number and uses the victim's own maximum life.
  enum { kCasterLife = 0, kCasterDamage = 1, kCasterMagicalDamage = 3 };
  switch (WholeCell(1, 0)) {
    case kCasterLife: return caster.combat->CurrentLifePointMax();
    case kCasterDamage: return caster.combat->CurrentDamage();
    case kCasterMagicalDamage: return caster.combat->CurrentMDamage();
    default: return victim.combat->CurrentLifePointMax();
  }
}

void PresetBuff::LayDamageArea() const {
  enum { kKnockback = 1, kSummon = 2, kStun = 3 };
  const std::shared_ptr<BuffDamageArea> area = MakeDamageArea();
  area->isForced = caster.IsStructure();
  // 0 means fixed, the reverse of the other switches.
  area->isFixed = Cell(2, 0) == 0;
  // The three reactions share one cell, so at most one of them is on. Any other number leaves all
  // three off.
  area->knockback = WholeCell(2, 1) == kKnockback;
  area->summon = WholeCell(2, 1) == kSummon;
  area->stun = WholeCell(2, 1) == kStun;
  // The area is laid on the caster, even when it is centred on the victim. BuffExplosion relies on
  // this, as it looks for damage areas among the caster's own effects.
  caster.buff->ApplyBuff(area, &caster);
}

std::shared_ptr<BuffDamageArea> PresetBuff::MakeDamageArea() const {
  const auto [amount, type] = RowDamage();
  // The duration is in row 3, because rows 1 and 2 are taken by the damage and by LayDamageArea's
  // switches.
  const float duration = Value(3);
  const float reach = Cell(0, 1);
  const bool isBox = Cell(0, 3) != 0;
  if (!isBox) {
    // A round area is centred on the ground where the victim stands at this moment.
    return std::make_shared<BuffDamageArea>(duration, reach, amount, type, victim.GroundPosition(),
                                            preset.customBuffEffect, preset.customBuffEffect2);
  }
  const Vec3 aim = skill.AimAt(skill.target);
  // The box's centre lies half the reach along the aim, so that it starts at the caster: a reach
  // of 8 puts the centre 4 ahead.
  return std::make_shared<BuffDamageArea>(duration, reach, Cell(0, 2), BoxAngle(aim), amount, type,
                                          caster.Position() + aim * (reach / 2));
}

void PresetBuff::Mark() const {
  constexpr float kTargetMarkWeakness = 50;
  const auto type = static_cast<BuffMarking::Type>(WholeCell(0, 2));
  auto mark = Dressed<BuffMarking>(Value(0), type);
  mark->userdata = WholeCell(1, 0);
  mark->userdata1 = WholeCell(1, 1);
  Lay(std::move(mark));
  // A target mark also weakens the victim for the same time, by a fixed amount that is not in the
  // data. The type is kept in a local because `mark` has been moved from by now.
  if (type == BuffMarking::Type::TargetMark) Lay<BuffWeakened>(Value(0), kTargetMarkWeakness);
}

void PresetBuff::DelayHit() const {
  // The damage is worked out when the effect is laid, not when the delayed hit lands.
  const auto [amount, type] = RowDamage();
  Lay<BuffDelayHit>(Cell(0, 0), Cell(0, 1) != 0, amount, type, preset.customBuffEffect,
                    preset.customBuffEffect2, WholeCell(0, 2));
}

void PresetBuff::ReturnDamage() const {
  // The duration is in row 2 here, since row 1 holds the share of life and row 0 the damage type.
  auto effect = Dressed<BuffReturningDamage>(Value(2), ShareOfLife());
  effect->damageType = static_cast<Affect::DamageType>(WholeCell(0, 1));
  Lay(std::move(effect));
}

}  // namespace

// The entry point for a single unit that is known to exist. The overload below ends up here for
// each of its units.
void SkillSpecialAttack::SetBuffAffect(const Preset& preset, UnitEntity& hitTarget) {
  PresetBuff(*this, preset, hitTarget).Apply();
}

void SkillSpecialAttack::SetBuffAffect(const Preset& preset, UnitEntity* hitTarget,
                                       bool isCollecting) {
  // When collecting, `hitTarget` is only the unit that the search is given, and the effect goes to
  // the units found. Otherwise the list holds just `hitTarget`, which may be null and is then
  // skipped.
  for (UnitEntity* unit :
       isCollecting ? CollectingTargetUnits(preset, hitTarget) : Units{hitTarget}) {
    if (unit) SetBuffAffect(preset, *unit);
  }
}

}  // namespace kv
