/*
 * Carries hits and heals from a raw amount to the victim's life, the screen and the tallies. A hit
 * is one Hit object whose Run takes fixed steps: avoid or land, strike back, consult the victim's
 * effects, deliver, check for death. The steps share the damage and the outcome flags, so their
 * order decides the result. A returned hit is a complete hit of its own, run inside the first one
 * before that is delivered. Heals take a shorter path but end in the same delivery, display and
 * tally functions.
 */
#include "combat/affect.h"

#include <algorithm>
#include <utility>

#include "ai/vex_component_ai.h"
#include "app/game_manager.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/basis_buff.h"
#include "combat/buffs/all_effects.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/skills/skill_base.h"
#include "engine/render/camera.h"
#include "foundation/util/zun_extension_method.h"

namespace kv::Affect {

namespace {

using State = BasisBuffDefine::Type;

constexpr float kDefenceThatHalves = 1000;
constexpr float kMaxReflectedShare = 1.3f;  // Of the victim's stronger attack stat.
constexpr float kCounterFactor = 2;
constexpr float kPoisonedHealFactor = 0.5f;

constexpr int kShakingSkills[] = {1, 2};
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeAmount = 0.3f;

// The first outcome present chooses the icon.
constexpr std::pair<AffectType, std::string_view> kOutcomeIcons[] = {
    {AffectType::Evade, "Battleui_icon_evasion"},
    {AffectType::Counter, "Battleui_icon_counterattack"},
    {AffectType::Invincible, "Battleui_icon_invincibility"},
    {AffectType::NormalAttackImunity, "Battleui_icon_Immuneattack"},
    {AffectType::PhysicalImunity, "Battleui_icon_immunephysic"},
    {AffectType::MagicalImunity, "Battleui_icon_immunemagic"},
    {AffectType::SynastryImunity, "Battleui_icon_immunesynastry"},
};

// A whole number from 0 to 99. The order and number of draws is part of the rules: the same seed
// must replay the same fight, so a draw is taken even against a chance of 0.
float Draw() { return static_cast<float>(GameManager::Random100()); }

CombatStats::Stats* AttackRecordOf(const UnitEntity* shooter) {
  return shooter ? &shooter->combatStats->attack : nullptr;
}

// One hit on its way from shooter to victim.
class Hit {
 public:
  Hit(UnitEntity* shooter, UnitEntity& victim, float damage, DamageType damageType,
      AdditionalOption option, bool isNormalAttack)
      : shooter(shooter),
        victim(victim),
        target(*victim.combat),
        damage(damage),
        damageType(damageType),
        option(option),
        isNormalAttack(isNormalAttack) {}

  // A paused victim ends the hit before any draw is taken. An avoided hit still goes on with
  // damage 0, so the AI hears of it and it is shown and counted.
  float Run() {
    if (victim.IsPuase()) return 0;
    if (IsAvoided()) {
      damage = 0;
    } else {
      Land();
    }
    if (damage > 0 && shooter && option != AdditionalOption::ReflectionHit) StrikeBack();
    ConsultVictimsEffects();
    CreditAttacker();
    Deliver();
    ShakeCamera();
    if (target.CurrentLifePoint() <= 0) CheckDeath(victim, Killer());
    return damage;
  }

 private:
  float ShooterStat(float (Combat::*stat)() const) const {
    return shooter ? (*shooter->combat.*stat)() : 0;
  }

  bool VictimHolds(State state) const { return victim.basicBuff->IsBuffActive(state); }

  // The victim's effect of that kind, if it also holds the state that goes with it.
  template <class Effect>
  Effect* VictimsEffect(State state) const {
    // The state is tested first, so an effect object without its matching state is ignored.
    return VictimHolds(state) ? victim.buff->GetActive<Effect>() : nullptr;
  }

  // Replaces the damage by an outcome.
  void Cancel(AffectType outcome) {
    // The outcome is added to the flags already there, so a critical hit that is reflected carries
    // both.
    flags = flags | outcome;
    damage = 0;
  }

  bool IsAvoided() {
    // Invincibility shows as a plain 0.
    if (VictimHolds(State::Invincible)) return true;
    // Accuracy is taken off evasion point for point. Evasion 30 against accuracy 10 leaves 20, so
    // draws 0 to 19 evade. A matching immunity is found first and spares the draw, while normal
    // attack immunity is only tested after it.
    const float evasion = target.CurrentEvade() - ShooterStat(&Combat::CurrentAccurancy);
    if (damageType == DamageType::Magical && target.CurrentMagicalImunity() > 0) {
      flags = AffectType::MagicalImunity;
    } else if (damageType == DamageType::Physical && target.CurrentPhysicalImunity() > 0) {
      flags = AffectType::PhysicalImunity;
    } else if (evasion > Draw()) {
      flags = AffectType::Evade;
    } else if (isNormalAttack && target.CurrentNormalAttackImunity() > 0) {
      flags = AffectType::NormalAttackImunity;
    }
    return flags != AffectType::None;
  }

  void Land() {
    // Drawn before the mark is looked at, so a mark does not change the number of draws. The mark
    // then replaces the result by 0, the best draw there is.
    float criticalDraw = Draw();
    if (ConsumesAssassinsMark()) criticalDraw = 0;
    ApplyConditions();
    Mitigate();

    // A draw of 0 is critical even for a critical stat of 0.
    const bool isCritical = option == AdditionalOption::ForceCriricalHit ||
                            criticalDraw <= ShooterStat(&Combat::CurrentCritical);
    if (damage > 0 && shooter && isCritical) {
      // The multiplier is a percentage: at 150, a hit of 200 becomes 300. It applies after
      // mitigation and before the shield.
      damage = damage * shooter->combat->CurrentCriticalMultiplier() * 0.01f;
      flags = AffectType::Critical;
    }
    // Whatever the stats, a hit never heals.
    damage = damage > 0 ? target.AffectShieldBuff(damage) : 0;
  }

  bool ConsumesAssassinsMark() {
    auto* mark = VictimsEffect<BuffMarking>(State::Sign);
    if (!mark || !shooter || mark->type != BuffMarking::Type::MarkOfAssassin) return false;
    if (!mark->CheckBuff(shooter->instanceID)) return false;
    // The mark is stopped by the hit that uses it, so it does not serve the next one.
    mark->StopBuffing();
    return true;
  }

  void ApplyConditions() {
    // The victim's condition comes first, and the shooter's works on its result.
    if (const auto* condition = VictimsEffect<BuffCondition>(State::Sign)) {
      damage = condition->OnDamage(shooter, victim, damage);
    }
    if (shooter && shooter->basicBuff->IsBuffActive(State::Sign)) {
      damage = shooter->buff->ConditionOnDamage(shooter, victim, damage);
    }
  }

  void Mitigate() {
    // Physical penetration serves both damage types.
    const float defence =
        std::max(target.CurrentDamageReduce() - ShooterStat(&Combat::CurrentPenetration), 0.0f);
    // Defence takes off the share defence / (defence + 1000): 250 turns 200 into 160, and 1000
    // turns it into 100. The floor of 0 above means that surplus penetration adds no damage, and
    // it keeps the divisor above zero.
    damage += damage * (-100 * defence / (defence + kDefenceThatHalves)) * 0.01f;

    const float increase = ShooterStat(&Combat::CurrentDamageIncrease);
    // The two percentages apply in turn and do not cancel out: 50 up and 50 down turn 100 into
    // 150, then 75. A reduction above 100 gives a negative amount, which Land turns into 0.
    if (increase > 0) damage += damage * increase * 0.01f;
    const float reduction = target.CurrentDamageReduction();
    if (reduction > 0) damage -= damage * reduction * 0.01f;
  }

  void StrikeBack() {
    // Holding the state replaces the chance of a reflection or counter, so no draws are taken on
    // that path.
    if (!VictimHolds(State::ReflectDamage)) {
      StrikeBackByChance();
    } else if (const auto* reflect = victim.buff->GetActive<BuffReflectDamage>()) {
      // The returned amount is worked out before Cancel clears the damage. A structure gets
      // nothing back, yet its hit is cancelled all the same.
      if (!shooter->IsStructure()) Return(reflect->GetReflectDamage(damage), DamageType::Physical);
      Cancel(AffectType::Reflect);
    } else if (auto* returning = victim.buff->GetActive<BuffReturningDamage>()) {
      damage = returning->OnDamage(damage);
    }
  }

  void StrikeBackByChance() {
    float strength = 0;
    const DamageType favourite = target.GetFavoriteDamage(strength);
    // The second draw is taken only if the first fails. Both tests are strict, so a rate of 0
    // never succeeds and a rate of 100 always does.
    if (Draw() < target.CurrentReflectRate()) {
      // With a strength of 100, a hit of 500 sends back 130. The victim is spared the whole hit,
      // however little is returned.
      Return(std::min(damage, strength * kMaxReflectedShare), damageType);
      Cancel(AffectType::Reflect);
    } else if (Draw() < target.CurrentCounter()) {
      // A counter strikes at twice the strength, whatever the size of the hit, and the victim
      // still takes its own damage.
      Return(strength * kCounterFactor, favourite);
      flags = flags | AffectType::Counter;
    }
  }

  void Return(float amount, DamageType type) {
    // The roles swap, and the returned hit meets the shooter's own immunities, defence and death
    // check. ReflectionHit keeps that hit from being returned again.
    ApplyAffect(&victim, *shooter, amount, type, AdditionalOption::ReflectionHit);
  }

  void ConsultVictimsEffects() {
    if (damage > 0 && shooter && VictimHolds(State::Overlap)) {
      // Only an overlap effect that came from this same shooter raises the damage.
      const auto* overlap = victim.buff->GetActiveFrom<BuffOverlapDamage>(shooter);
      if (overlap) damage = overlap->IncreaseDamage(damage);
    }
    auto* blitz = VictimsEffect<BuffBlitz>(State::Blitz);
    // The trigger is a fraction of full life: at 0.1 and a maximum of 3000, a hit must exceed 300.
    // Overlap has already been added by now and counts towards it.
    if (blitz && damage > target.CurrentLifePointMax() * blitz->damageTrigerPercentage) {
      // Set before StopBuffing, so the target is in place when the effect ends.
      blitz->targetUnit = shooter;
      blitz->StopBuffing();
      Cancel(AffectType::Invincible);
    }
    if (damage <= 0) return;
    if (const auto* weakened = VictimsEffect<BuffWeakened>(State::Weakened)) {
      damage = std::max(weakened->WeakenedDamage(damage), 0.0f);
    }
    if (auto* store = VictimsEffect<BuffReturning>(State::ReturningDamage)) {
      // Sees the damage after weakening, not the full hit.
      damage = store->OnDamage(damage);
    }
  }

  void CreditAttacker() const {
    if (damage <= 0 || !shooter || !victim.IsHero()) return;
    // A summoned unit's hit is credited to its summoner. This happens before the death check, so
    // the last attacker is on record when the victim dies.
    const UnitEntity* attacker = shooter->isSummoned ? shooter->Summoner() : shooter;
    VexComponent_Achievement* record = victim.Achievement();
    if (record && attacker && attacker->IsHero()) record->SetAttack(*attacker);
  }

  void Deliver() const {
    // Life changes first, so the AI and the callback already see the victim's new life.
    ApplyActualInfluenceToUnit(shooter, victim, damage);
    if (VexComponent_AI* ai = victim.AI(); ai && shooter) ai->OnDamage(shooter);
    if (victim.damageCallback) {
      victim.damageCallback(damage, HasAny(flags, AffectType::Critical), false);
    }
    DisplayDamage(shooter, victim, damage, flags, damageType);
    Statistics(AttackRecordOf(shooter), victim.combatStats->defense, damage, flags, damageType);
  }

  void ShakeCamera() const {
    if (!shooter || shooter->force != Team::Blue) return;
    for (const int number : kShakingSkills) {
      const SkillBase* skill = shooter->combat->GetSkill(number);
      Camera* camera = skill && skill->IsSkillProcessing() ? Camera::Main() : nullptr;
      if (camera) ZunExtensionMethod::ShakeY(*camera, kShakeSeconds, kShakeAmount);
    }
  }

  // A side never scores off its own: the kill goes to whoever turned the shooter against it.
  UnitEntity* Killer() const {
    // A shooter from the other side is the killer, and a null shooter means there is none. For a
    // hit within one side, Pollution is looked up before Tempt, and a caster from the victim's own
    // side is passed over.
    if (!shooter || shooter->force != victim.force) return shooter;
    for (const auto code : {BuffDefine::Code::Pollution, BuffDefine::Code::Tempt}) {
      const BuffBase* effect = shooter->buff->GetActiveBuff(code);
      UnitEntity* caster = effect ? effect->Shooter() : nullptr;
      if (caster && caster->force != victim.force) return caster;
    }
    return nullptr;
  }

  UnitEntity* const shooter;
  UnitEntity& victim;
  Combat& target;
  float damage;
  const DamageType damageType;
  const AdditionalOption option;
  const bool isNormalAttack;
  AffectType flags = AffectType::None;
};

}  // namespace

float ApplyAffect(UnitEntity* shooter, UnitEntity& victim, float damage,
                  AdditionalOption additionalHitOption) {
  return ApplyAffect(shooter, victim, damage, DamageType::Physical, additionalHitOption);
}

float ApplyAffect(UnitEntity* shooter, UnitEntity& victim, float damage, DamageType damageType,
                  AdditionalOption additionalHitOption) {
  return Hit(shooter, victim, damage, damageType, additionalHitOption, false).Run();
}

float ApplyAffectNormalAttack(UnitEntity* shooter, UnitEntity& victim, float damage,
                              DamageType damageType, AdditionalOption additionalHitOption) {
  // The last argument matters only for normal attack immunity; all else runs as for any other hit.
  return Hit(shooter, victim, damage, damageType, additionalHitOption, true).Run();
}

float ApplyHeal(UnitEntity* shooter, UnitEntity& target, float healPoint) {
  const Combat& patient = *target.combat;
  // A unit without life cannot be healed back, and a refused heal takes no draw.
  if (patient.CurrentLifePoint() <= 0 || patient.IsAtFullLife()) return 0;

  // Heals read both critical stats at a tenth of what hits do.
  const float draw = GameManager::RandomPercent();
  // A critical stat of 200 counts as 20 here, and a multiplier of 1500 heals one and a half times
  // the amount.
  const bool isCritical = shooter && draw <= shooter->combat->CurrentCritical() * 0.1f;
  if (isCritical) healPoint = shooter->combat->CurrentCriticalMultiplier() * healPoint * 0.001f;

  // Efficiency is a percentage added before poison halves the result: 100 at efficiency 50 becomes
  // 150, or 75 when poisoned.
  healPoint += healPoint * patient.CurrentHealingEfficiency() * 0.01f;
  if (target.IsBuffActive(State::Poisoning)) healPoint *= kPoisonedHealFactor;
  // Whatever the stats, a heal never wounds.
  if (!(healPoint > 0)) return 0;

  const AffectType flags = isCritical ? AffectType::Critical : AffectType::None;
  ApplyActualInfluenceToUnit(shooter, target, -healPoint);
  DisplayDamage(shooter, target, -healPoint, flags, DamageType::Magical);
  Statistics(AttackRecordOf(shooter), target.combatStats->defense, -healPoint, flags,
             DamageType::Magical);
  return healPoint;
}

void CheckDeath(UnitEntity& victim, UnitEntity* killer) {
  Combat& combat = *victim.combat;
  if (!victim.isAlive || combat.CurrentLifePoint() > 0) return;
  // Stored before the passives are asked, so the killer is on record while they run. If one of
  // them averts the death, Die is not called.
  combat.pendingKiller = killer;
  if (!combat.OnDyingForPassive()) VexGameWorldEvent::Die(victim, killer);
}

void ApplyActualInfluenceToUnit(UnitEntity* /*shooter*/, UnitEntity& victim, float damage) {
  Combat& combat = *victim.combat;
  combat.SetCurrentLifePoint(combat.CurrentLifePoint() - damage);
  // Heals and hits of 0 set no hit effect.
  if (damage > 0) combat.SetHitEffect();
}

void DisplayDamage(UnitEntity* shooter, UnitEntity& victim, float damage, AffectType affectType,
                   DamageType damageType) {
  UIEventGamePlay& hud = UIEventGamePlay::Singleton();
  if (!hud.HasInGameInterface()) return;

  // Only a plain or purely critical hit shows a number. Any other flag, even together with
  // Critical, shows the outcome instead.
  if (affectType == AffectType::None || affectType == AffectType::Critical) {
    hud.GetDamageIcon(ToInt(damage), damageType, victim, affectType == AffectType::Critical);
    return;
  }
  hud.GetDamageIcon(victim, affectType, shooter);
  // Reflect is not in the table, so a hit that was only reflected ends the loop without an icon.
  for (const auto& [outcome, icon] : kOutcomeIcons) {
    if (HasAny(affectType, outcome)) return Look::ShowIcon(icon, victim.Top());
  }
}

void Statistics(CombatStats::Stats* attack, CombatStats::Stats& defense, float damage,
                AffectType affectType, DamageType damageType) {
  using Stats = CombatStats::Stats;
  const auto addToBoth = [&](int Stats::*tally, float amount) {
    if (attack) AddToTally(attack->*tally, amount);
    AddToTally(defense.*tally, amount);
  };
  // A heal is tallied as a positive amount and returns here, so it does not count as a hit.
  if (damage < 0) return addToBoth(&Stats::healing, -damage);

  ++defense.hitCount;
  if (attack) ++attack->hitCount;
  if (attack && HasAny(affectType, AffectType::Critical)) ++attack->criticalCount;
  // Reflections, evasions and counters are the victim's doing and go only to its record.
  if (HasAny(affectType, AffectType::Reflect)) ++defense.reflectCount;
  if (HasAny(affectType, AffectType::Evade)) ++defense.evasionCount;
  if (HasAny(affectType, AffectType::Counter)) ++defense.counterCount;

  if (HasAny(affectType, AffectType::Shield)) {
    addToBoth(&Stats::shield, damage);
  } else if (damageType == DamageType::Physical) {
    addToBoth(&Stats::physicalDamage, damage);
  } else {
    addToBoth(&Stats::magicalDamage, damage);
  }
}

}  // namespace kv::Affect
