/*
 * Plays a unit's normal attack, swing by swing, from a list of records. StartSkillProcessing picks
 * a record at random, rewinds its triggers and fits the clip to the attack interval;
 * SkillProcessing then checks the next trigger of each kind against the elapsed time. Hit triggers
 * strike at once, while projectile triggers launch missiles that strike through LandShot when they
 * arrive; both ways end in Hit, which deals the damage and sets off what follows from it. The last
 * hit or projectile completes the swing and may chain a rapid one. A hit can end or restart the
 * run, so run numbers are compared before going on.
 */
#include "combat/skills/skill_normal_attack.h"

#include "app/game_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/entity_animation.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_range.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/missiles/missile_factory.h"
#include "combat/missiles/missile_object.h"
#include "combat/passives/passive_skill.h"
#include "combat/skills/skill_cues.h"
#include "combat/skills/skill_shapes.h"
#include "combat/unit_walks.h"
#include "engine/core/time.h"
#include "foundation/data/unit.h"
#include "foundation/model/unit.h"

namespace kv {
namespace {

// A hit trigger's `type`. Any other value hits the target alone.
enum HitShape { kCircleRoundTarget = 1, kBoxAhead = 2, kCircleRoundAttacker = 3 };

constexpr float kRapidSwingSeconds = 2;
constexpr float kRapidEffectSpeed = 2;
constexpr float kLongTermClipSeconds = 4;
constexpr float kDefaultEffectSeconds = 5;
constexpr float kHomingLaunchDistance = 5;
constexpr std::string_view kVariationSuffix = "_Vari";
constexpr std::string_view kChestSocket = "Socket_Hitted";

// The trigger at `index` once its time, stretched by `scale`, has come.
template <class Trigger>
const Trigger* Due(const std::vector<Trigger>& triggers, size_t index, float elapsed, float scale) {
  // Only the trigger at `index` is looked at, so a list has to be in order of time: a later entry
  // with an earlier time waits for those before it. A time of 0.8 with a scale of 0.5 comes due at
  // 0.4 seconds.
  return index < triggers.size() && elapsed >= triggers[index].time * scale ? &triggers[index]
                                                                            : nullptr;
}

}  // namespace

void SkillNormalAttack::InitWithData(const std::vector<Data::NormalAttack>& infoList) {
  // The list is kept by address, so it must outlive the skill, and it must hold at least one
  // attack.
  normalAttackInfoList = &infoList;
  normalAttackInfo = &infoList.front();
  cbNormalAttack.Clear();
  cbNormalAttackHit.Clear();
  rapidShotCount = 0;
  isThreeHit = isDash = isImprove = false;
}

float SkillNormalAttack::AttackRange() const {
  // The first attack's range stands for all of them, so the reach does not change with the attack
  // picked at random. Before InitWithData it is 0.
  return normalAttackInfoList ? normalAttackInfoList->front().range : 0;
}

const Data::TargetType* SkillNormalAttack::TargetType() const {
  static constexpr Data::TargetType kEnemyOnly{.enemy = true};
  return &kEnemyOnly;
}

int SkillNormalAttack::GetHitType() const {
  const std::vector<Data::HitTrigger>& hits = normalAttackInfoList->front().hits;
  // An attack without hit triggers, such as one that only fires projectiles, gives 0, the same as
  // a plain hit on the target.
  return hits.empty() ? 0 : hits.front().type;
}

float SkillNormalAttack::GetThreeHitDamage() const {
  const Combat& combat = *unitEntity->combat;
  const PassiveSkill* passive = combat.GetAppliedPassiveBuff(BuffDefine::Code::AdditionalDamage);
  // A scaled value of 50 and a damage of 200 give 100.
  return passive ? passive->Scaled(1) * combat.CurrentDamage() / 100 : 0;
}

void SkillNormalAttack::SetStep(Step newStep) {
  step = newStep;
  stepTime = 0;
}

bool SkillNormalAttack::WaitStep(float waitTime) {
  stepTime += deltaTime;
  return stepTime >= waitTime;
}

void SkillNormalAttack::SetIsSkillProcessing(bool processing) {
  SkillBase::SetIsSkillProcessing(processing);
  // Asks for the state instead of trusting the argument, since a start callback may already have
  // stopped the run. The dash bonus thus lasts for one run at most.
  if (!IsSkillProcessing()) isDash = false;
}

bool SkillNormalAttack::StartSkillProcessing() {
  if (!PrimaryConditionCheck() || !target || !target->IsAbleAttack() ||
      !VexUtility::CheckTargetIsInRange(*unitEntity, *target, AttackRange())) {
    return false;
  }
  // The start callbacks run here, before an attack is picked, so they still see the record and
  // indices of the previous swing.
  SetIsSkillProcessing(true);
  SetIsSkillComplete(false);
  elapsedTime = 0;

  aniIndex = GameManager::RandomInt(0, static_cast<int>(normalAttackInfoList->size()));
  normalAttackInfo = &(*normalAttackInfoList)[aniIndex];
  SetStep(Step::Start);
  effectIndex = soundIndex = hitIndex = projectileIndex = 0;
  // The swing's damage is shared among its hits and projectiles: with two hits and one projectile,
  // each deals a third.
  totalHitCount =
      static_cast<int>(normalAttackInfo->hits.size() + normalAttackInfo->projectiles.size());

  // The attack speed is the length of a swing in seconds, so a smaller value attacks faster.
  processTime = unitEntity->combat->CurrentAttackSpeed();
  if (rapidShotCount == 0) cbNormalAttack();
  // Tested again instead of in an `else`, so a callback that sets `rapidShotCount` makes this very
  // swing a rapid one. Swings chained later find the count above 0 and do not fire that callback.
  if (rapidShotCount > 0) processTime = kRapidSwingSeconds;
  FitToInterval();
  FindVariation();
  return true;
}

// The clip is squeezed into an interval shorter than itself, and stretched by as much as the
// interval has been slowed beyond the unit table's.
void SkillNormalAttack::FitToInterval() {
  const float clip = unitEntity->selfAnimation->GetAnimationLength(normalAttackInfo->animationName);
  isLongTermAttack = clip > kLongTermClipSeconds;
  animFactor = factor = 1;
  // Without a clip both factors stay 1, and the triggers keep the times in their record.
  if (clip <= 0) return;

  const Data::Unit* row = Data::Unit::list.Find(unitEntity->code);
  // A unit missing from the table counts as not slowed, so its clip is not stretched.
  const float originalAttackSpeed = row ? row->speed[1] : processTime;
  // A clip of 2 seconds in an interval of 1 is fitted to 1, so it plays at speed 2 and a hit at
  // 0.8 lands at 0.4. A clip of 1 second, with an interval slowed from 1.2 to 1.5, is fitted to
  // 1.3, and the same hit lands at 1.04.
  const float fitted =
      processTime < clip ? processTime : clip + std::max(processTime - originalAttackSpeed, 0.0f);
  animFactor = clip / fitted;
  factor = fitted / clip;
}

void SkillNormalAttack::FindVariation() {
  variationEffectName = {};
  for (const Data::EffectTrigger& trigger : normalAttackInfo->effects) {
    const size_t suffix = trigger.name.find(kVariationSuffix);
    if (suffix != std::string::npos) {
      // A view into the record's own string, valid as long as the attack list is. If several names
      // carry the suffix, the last one counts.
      variationEffectName = std::string_view(trigger.name).substr(0, suffix);
    }
  }
}

// A hero of the highest grade plays the variant of an effect, any other the plain one.
bool SkillNormalAttack::IsForOtherGrade(std::string_view effectName) const {
  if (variationEffectName.empty() || !effectName.starts_with(variationEffectName)) return false;
  // With "Slash" and "Slash_Vari" in the list, a hero of the highest grade skips the first and any
  // other skips the second. A name such as "Slash2" leaves the suffix "2" and is played for both.
  const std::string_view suffix = effectName.substr(variationEffectName.size());
  return unitEntity->unit->IsMaxGrade() ? suffix.empty() : suffix == kVariationSuffix;
}

void SkillNormalAttack::SkillProcessing(float frameTime) {
  deltaTime = frameTime;
  elapsedTime += deltaTime;
  // The interval is checked before the triggers, so one that has not come due by now is dropped
  // with the swing.
  if (processTime <= elapsedTime) {
    SetIsSkillProcessing(false);
    unitEntity->Idle();
    return;
  }
  if (unitEntity->IsDead()) {
    SetIsSkillProcessing(false);
    return;
  }
  // A short swing plays on against a target that has died, while a long one breaks off. Either
  // ends when the handle is empty.
  if (!target || (isLongTermAttack && target->IsDead())) {
    SetIsSkillProcessing(false);
    SetIsSkillComplete(true);
    // The run is already off, but this still returns the unit to idle and disposes of the attached
    // effect.
    StopSkill();
    return;
  }

  const int run = RunNumber();
  UpdateAnimation();
  UpdateEffectTrigger();
  UpdateSoundTrigger();
  UpdateHitTrigger();
  // A hit may have ended this run or begun the next rapid swing, whose projectiles must not be
  // fired with the old frame's checks.
  if (IsRunning(run)) UpdateProjectileTrigger();
}

void SkillNormalAttack::StopSkill() {
  SkillBase::StopSkill();
  unitEntity->Idle();
  DisposeEffect(lastEffect);
}

void SkillNormalAttack::UpdateAnimation() {
  // Once the clip has ended the unit goes idle a single time, and the rest of the interval passes
  // without touching its animation.
  if (step == Step::Over) return;
  const Data::AnimationDefine clip = normalAttackInfo->animationName;
  EntityAnimation& animation = *unitEntity->selfAnimation;
  if (step == Step::Start) {
    SetStep(Step::Playing);
    unitEntity->LookAt(target->GroundPosition());
    if (clip != Data::AnimationDefine::None) {
      unitEntity->PlayAnimation(clip);
      animation.SetAnimationSpeed(clip, animFactor);
    }
  }
  if (!animation.IsCurrentStatePlaying(clip)) {
    SetStep(Step::Over);
    unitEntity->Idle();
  }
}

void SkillNormalAttack::UpdateEffectTrigger() {
  const std::vector<Data::EffectTrigger>& triggers = normalAttackInfo->effects;
  if (effectIndex < triggers.size() && IsForOtherGrade(triggers[effectIndex].name)) {
    // A skipped effect uses up this frame's turn, as a played one does, so the next trigger is
    // looked at in the next frame.
    ++effectIndex;
    return;
  }
  const Data::EffectTrigger* trigger = Due(triggers, effectIndex, elapsedTime, animFactor);
  if (!trigger) return;
  ++effectIndex;
  const EffectHandle effect =
      PlayEffectTrigger(*trigger, *unitEntity, target,
                        {.defaultPlayTime = kDefaultEffectSeconds,
                         .speed = rapidShotCount != 0 ? kRapidEffectSpeed : animFactor,
                         .beamTarget = target->selfTransform});
  // Only attached effects are remembered, and StopSkill disposes of the latest; the others run out
  // by themselves.
  if (effect && trigger->attach) lastEffect = effect;
}

void SkillNormalAttack::UpdateSoundTrigger() {
  const Data::SoundTrigger* trigger =
      Due(normalAttackInfo->sounds, soundIndex, elapsedTime, factor);
  if (!trigger) return;
  ++soundIndex;
  SoundContainer::PlaySound(trigger->name, unitEntity, 0, false, Time::Scale(), kHitVolume);
}

void SkillNormalAttack::UpdateHitTrigger() {
  const Data::HitTrigger* trigger = Due(normalAttackInfo->hits, hitIndex, elapsedTime, factor);
  if (!trigger) return;
  const int run = RunNumber();
  ApplyHitTrigger(*trigger, *target);
  // The run is checked before the index moves, because a restarted swing has set `hitIndex` back
  // to 0 and must not lose its first hit.
  if (IsRunning(run) && ++hitIndex == normalAttackInfo->hits.size()) CompleteSwing();
}

void SkillNormalAttack::UpdateProjectileTrigger() {
  const std::vector<Data::ProjectileTrigger>& triggers = normalAttackInfo->projectiles;
  const Data::ProjectileTrigger* trigger = Due(triggers, projectileIndex, elapsedTime, factor);
  if (!trigger) return;
  Fire(*trigger, *target);
  if (++projectileIndex == triggers.size()) CompleteSwing();
}

void SkillNormalAttack::CompleteSwing() {
  SetIsSkillComplete(true);
  CheckRapidShot();
}

bool SkillNormalAttack::CheckRapidShot() {
  // A count of 3 gives three swings: the first two lower it to 2 and 1 and chain another, and the
  // last lowers it to 0 and plays out its interval.
  if (rapidShotCount <= 0 || --rapidShotCount == 0) return false;
  // The run must be off first, or PrimaryConditionCheck would refuse the new one. If the target
  // can no longer be attacked, the start fails and the skill simply stays stopped.
  SetIsSkillProcessing(false);
  StartSkillProcessing();
  return true;
}

float SkillNormalAttack::DashRate() const {
  if (!isDash) return 1;
  const PassiveSkill* dash = unitEntity->combat->GetPassiveByType(PassiveSkill::Type::Dash);
  // A scaled value of 150 multiplies the damage by 1.5. Without the passive the dash changes
  // nothing.
  return dash ? dash->Scaled(0) * 0.01f : 1;
}

Affect::AdditionalOption SkillNormalAttack::TakeHitOption() {
  // Reading the flag clears it, so one blow takes the forced critical hit. All victims of that
  // blow share it, since the option travels inside the Blow.
  return std::exchange(isThreeHit, false) ? Affect::AdditionalOption::ForceCriricalHit
                                          : Affect::AdditionalOption::None;
}

void SkillNormalAttack::ApplyHitTrigger(const Data::HitTrigger& hit, UnitEntity& aimed) {
  const auto type = static_cast<Affect::DamageType>(normalAttackInfo->damageType);
  const float whole = normalAttackInfo->damageRate * unitEntity->combat->GetDamageByType(type);
  // A whole damage of 300 over three triggers gives blows of 100, before the dash rate.
  const Blow blow{whole / static_cast<float>(totalHitCount) * DashRate(), type, TakeHitOption()};
  const auto showOn = [&](UnitEntity& victim) {
    Look::Of(unitEntity, hit.hitEffect).On(victim.Hitted()).Play(Look::kShortBurstSeconds);
  };

  if (hit.type == kBoxAhead) {
    const Vec3 origin = unitEntity->Position();
    const Vec3 axis = Normalized(aimed.Position() - origin);
    // `degree` holds the box's length here, not an angle: with 6 the centre lies 3 ahead, and the
    // box starts at the attacker.
    const GroundBox box{origin + axis * (hit.degree / 2), axis, hit.degree, hit.radius};
    ForEachLivingMember(aimed.force, [&](UnitEntity& victim) {
      if (!box.Touches(victim)) return;
      Hit(victim, blow);
      showOn(victim);
    });
  } else if (hit.type == kCircleRoundTarget || hit.type == kCircleRoundAttacker) {
    UnitEntity& middle = hit.type == kCircleRoundTarget ? aimed : *unitEntity;
    Splash(aimed, middle.GroundPosition(), hit.radius, blow);
    // A circle shows its effect on the aimed unit alone, whereas the box shows one on each unit it
    // touches.
    if (blow.damage > 0) showOn(aimed);
  } else if (Hit(aimed, blow) > 0) {
    showOn(aimed);
  }
  PlayHitSound(hit.hitSound, aimed);
}

void SkillNormalAttack::Fire(const Data::ProjectileTrigger& trigger, UnitEntity& aimed) {
  MissileObject& missile = MissileFactory::Singleton().GetNewMissile();
  if (trigger.homing) {
    missile.mover.InitMoveHoming(*unitEntity, aimed, trigger.speed, kHomingLaunchDistance,
                                 kChestSocket);
  } else {
    missile.mover.InitFollowTargetMover(aimed, trigger.speed, kChestSocket);
  }
  missile.mover.fixedAxisY = !trigger.axisLock;
  missile.SetFirePosition(*unitEntity, trigger.position);
  missile.SetOwner(weak_from_this());
  // Copied for the flight, because a new swing can replace the record and the hit count before the
  // missile lands.
  const Shot shot{static_cast<Affect::DamageType>(normalAttackInfo->damageType), totalHitCount};
  missile.SetReceiver([this, shot](MissileObject& landed) { CloseToTarget(landed, shot); });

  std::string_view projectileName = trigger.name;
  missile.hitEffectName = trigger.hitEffect;
  missile.hitSoundName = trigger.hitSound;
  missile.groundHitEffect = trigger.groundHitEffect;
  missile.radius = trigger.radius;
  // The improvement is looked up when the missile is fired. Its empty names keep the trigger's
  // own, but its radius replaces the trigger's even when it is 0, which turns a splash into a
  // single hit.
  if (const auto* better =
          isImprove ? unitEntity->buff->GetActive<BuffImproveNormalAttack>() : nullptr) {
    if (!better->projectileName.empty()) projectileName = better->projectileName;
    if (!better->hitEffect.empty()) missile.hitEffectName = better->hitEffect;
    missile.radius = better->radius;
  }
  missile.SetEffect(Look::Of(unitEntity, projectileName).Effect());

  Look::Of(unitEntity, trigger.fireEffect)
      .At(missile.Position())
      .TurnedTo(unitEntity->Rotation())
      .Play(Look::kBurstSeconds);
}

void SkillNormalAttack::CloseToTarget(MissileObject& missile, Shot shot) {
  UnitEntity* struck = missile.mover.target;
  if (struck && struck->IsAlive()) LandShot(missile, shot, *struck);
  // Given back even when the target is gone or dead, and only after LandShot, which still reads
  // the missile's fields.
  MissileFactory::Singleton().DeactiveMissile(&missile);
}

void SkillNormalAttack::LandShot(const MissileObject& missile, Shot shot, UnitEntity& struck) {
  constexpr float kThirdHitSeconds = 1.5f;
  constexpr float kTowardsCamera = 2;
  // Shown before the blow is made, because TakeHitOption clears the flag.
  if (isThreeHit) {
    Look::Shared("Passive_ThirdHit").At(struck.Top().Position()).Play(kThirdHitSeconds);
  }

  // Damage is read on landing, so a change to the attacker's strength during the flight counts.
  const float whole = unitEntity->combat->GetDamageByType(shot.damageType);
  const Blow blow{whole / static_cast<float>(shot.hitCount), shot.damageType, TakeHitOption()};
  // A splash has no single result, so the blow's nominal damage decides whether the effect and
  // sound play; a single hit goes by what it really dealt.
  float dealt = blow.damage;
  if (missile.radius > 0) {
    Splash(struck, struck.GroundPosition(), missile.radius, blow);
  } else {
    dealt = Hit(struck, blow);
  }
  if (dealt <= 0) return;

  const Look look = Look::Of(unitEntity, missile.hitEffectName);
  (missile.groundHitEffect ? look.At(struck.GroundPosition())
                           : look.On(struck.Hitted(), kTowardsCamera))
      .Play(Look::kBurstSeconds);
  PlayHitSound(missile.hitSoundName, struck);
}

void SkillNormalAttack::Splash(const UnitEntity& aimed, Vec3 center, float radius, Blow blow) {
  ForEachLivingMember(aimed.force, [&](UnitEntity& victim) {
    if (IsWithin(victim, center, radius)) Hit(victim, blow);
  });
}

float SkillNormalAttack::Hit(UnitEntity& victim, Blow blow) {
  const float finalDamage =
      Affect::ApplyAffectNormalAttack(unitEntity, victim, blow.damage, blow.type, blow.option);
  // What follows from a hit also runs when it dealt no damage; stealing life is the part that
  // needs more than 0.
  OnNormalAttackOption(victim, finalDamage);
  cbNormalAttackHit(victim, finalDamage);
  victim.combat->BeAttackedForPassive();
  return finalDamage;
}

void SkillNormalAttack::OnNormalAttackOption(UnitEntity& curTarget, float finalDamage) {
  constexpr float kStunSeconds = 1.5f;
  constexpr float kKnockbackDistance = 2;
  constexpr float kAirborneSeconds = 0.7f;

  const float roll = GameManager::RandomPercent();
  const Combat& combat = *unitEntity->combat;
  if (finalDamage > 0 && combat.CurrentVampiric() > 0) StealLife(curTarget, finalDamage);
  if (combat.CurrentOverlapDamage() > 0) StackDamage(curTarget);

  // Each rate is held against the same roll, so they do not add up.
  if (roll < combat.CurrentStunRate()) {
    curTarget.buff->Apply<BuffStunned>(unitEntity, kStunSeconds);
  } else if (roll < combat.CurrentKnockbackRate()) {
    curTarget.buff->Apply<BuffKnockback>(unitEntity, kKnockbackDistance);
  } else if (roll < combat.CurrentAirboneRate()) {
    curTarget.buff->Apply<BuffAirborne>(unitEntity, kAirborneSeconds);
  }
}

void SkillNormalAttack::StealLife(UnitEntity& victim, float finalDamage) {
  Buff& buff = *unitEntity->buff;
  // While this effect is active it takes the damage over, and the one-off heal below is left out.
  if (auto* lasting = buff.GetActive<BuffVampiricActvie>()) {
    lasting->OnDamage(victim, finalDamage);
    return;
  }
  // A rate of 10 and a damage of 200 heal 20.
  const float healPoint = unitEntity->combat->CurrentVampiric() * finalDamage * 0.01f;
  buff.Apply<BuffVampiric>(unitEntity, &victim, healPoint, 1.0f, "Passive_Vampiric");
}

void SkillNormalAttack::StackDamage(UnitEntity& victim) {
  constexpr int kMaxStacks = 10;
  // Looked up by attacker, so a stack laid by another unit is not raised and this one starts its
  // own.
  if (auto* stacks = victim.buff->GetActiveFrom<BuffOverlapDamage>(unitEntity)) {
    stacks->SetCount(stacks->Count() + 1);
  } else {
    victim.buff->Apply<BuffOverlapDamage>(unitEntity, unitEntity->combat->CurrentOverlapDamage(),
                                          kMaxStacks);
  }
}

}  // namespace kv
