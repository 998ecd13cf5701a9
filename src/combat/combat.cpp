/*
 * Keeps one unit's fighting state and passes the frame step, skill requests and battle events on
 * to its skills and passives. Reset comes first: it builds the skills and passives from the unit's
 * skill record, takes hold of the base stats and fills life. RecalculateStatus rebuilds the
 * effective stats as base plus buffs plus passive stats, and the limits on life and mana are read
 * from that result. Each UpdateStep advances the flash timer, then the skills, the passives and
 * last the regeneration, which so works on the life that the earlier steps left.
 */
#include "combat/combat.h"

#include <cmath>

#include "battle/world/unit_entity.h"
#include "combat/basis_buff.h"
#include "combat/buffs/shields.h"
#include "combat/passives/passive_skill.h"
#include "combat/skills/skill_normal_attack.h"
#include "combat/skills/skill_special_attack.h"
#include "engine/core/log.h"
#include "foundation/data/skill_list.h"
#include "foundation/model/unit.h"

namespace kv {

namespace {

constexpr size_t kMaxActiveSkills = 3;
constexpr float kHitEffectSeconds = 0.2f;  // No new flash starts for this long.
constexpr float kFlashEndsWithSecondsLeft = 0.1f;

// An amount that is not a number leaves the value as it was.
void SetClamped(double& value, double wanted, double maximum) {
  // The maximum is applied before the zero, so even a negative maximum gives 0. With a maximum of
  // 100, 120 becomes 100 and -5 becomes 0. The test is needed because NaN compares false and would
  // pass through both min and max.
  if (!std::isnan(wanted)) value = std::max(std::min(wanted, maximum), 0.0);
}

// The entry for all damage plus the one for this type.
float TableSum(const Combat::DamageTable& table, Affect::DamageType damageType) {
  // With entries 10, 5 and 3 at the front, physical damage gets 15 and any other type 13.
  return table[0] + table[damageType == Affect::DamageType::Physical ? 1 : 2];
}

bool IsProcessing(const SkillBase* skill) { return skill && skill->IsSkillProcessing(); }
bool IsComplete(const SkillBase* skill) { return !skill || skill->IsSkillComplete(); }

}  // namespace

Combat::Combat(UnitEntity& entity) : unitEntity(entity) {}

Combat::~Combat() = default;

void Combat::Reset() {
  InitWidthData();
  isHittedState = false;
}

void Combat::InitWidthData() {
  for (auto& passive : passiveSkills) {
    // The slot is emptied before Retire runs, so a lookup made during that call no longer finds
    // this passive, while the temporary keeps it alive until the call returns.
    if (passive) std::exchange(passive, nullptr)->Retire();
  }
  // Without a skill record the skills stay as they were and both passive slots stay empty.
  if (const Data::Skill* skillInfo = unitEntity.unit->SkillInfo()) {
    BuildSkills(*skillInfo);
    BuildPassives(*skillInfo);
  }

  regenerationTime = 0;
  isTransparent = false;
  pendingKiller = nullptr;
  shieldBuff = nullptr;
  buffDamageReduce = {};
  buffDamageAbsorption = {};
  buffComaResistance = 0;
  buffComaTransitionResistance = 0;

  // The order matters: RecalculateStatus does nothing without originalStatus, and life is filled
  // last because its maximum comes from the rebuilt stats.
  originalStatus = unitEntity.unit->status;
  RecalculateStatus();
  currentLifePoint = CurrentLifePointMax();
}

void Combat::BuildSkills(const Data::Skill& skillInfo) {
  if (!skillInfo.normalAttackList.empty()) {
    normalAttack = std::make_shared<SkillNormalAttack>();
    normalAttack->SetUnitEntity(unitEntity);
    normalAttack->InitWithData(skillInfo.normalAttackList);
  }

  // The active skills are built once. An empty slot leaves no gap in their numbers.
  if (!activeSkills.empty()) return;
  // The cap counts slots, not built skills, so a fourth record does not stand in for an empty slot
  // among the first three.
  const size_t slotCount = std::min(skillInfo.skillAttackList.size(), kMaxActiveSkills);
  for (size_t slot = 0; slot < slotCount; ++slot) {
    const auto& record = skillInfo.skillAttackList[slot];
    if (!record) continue;
    // The skill is added before InitWithData so that ActiveSkillCount() already includes it. With
    // records in slots 0 and 2 only, the numbers are 1 and 2, which GetSkill turns back into
    // indexes 0 and 1.
    SkillSpecialAttack& skill = *activeSkills.emplace_back(std::make_shared<SkillSpecialAttack>());
    skill.SetUnitEntity(unitEntity);
    skill.InitWithData(*record, ActiveSkillCount());
  }
}

void Combat::BuildPassives(const Data::Skill& skillInfo) {
  const auto build = [&](int code) -> std::shared_ptr<PassiveSkill> {
    // A code of 0 or less means no passive and is passed over silently; only a positive code
    // without a record is logged. Either way the slot is null, so users of passiveSkills must test
    // for it.
    if (code <= 0) return nullptr;
    const Data::PassiveSkill* record = Data::SkillList::Singleton()->GetPassive(code);
    if (record) return std::make_shared<PassiveSkill>(*record, 0, unitEntity, 0.0f);
    Log::Error("Skill set {} names passive {}, which does not exist", skillInfo.code, code);
    return nullptr;
  };
  passiveSkills = {build(skillInfo.passiveCode), build(skillInfo.passiveCode2)};
}

void Combat::SetPassiveActiveSkill(Data::SkillAttack record, int index) {
  backGroundActiveSkill = std::make_shared<SkillSpecialAttack>();
  // The parameter dies on return, so the record is moved into a member and the skill is set up
  // from that lasting object.
  backGroundRecord = std::make_unique<Data::SkillAttack>(std::move(record));
  backGroundActiveSkill->SetUnitEntity(unitEntity);
  backGroundActiveSkill->InitWithData(*backGroundRecord, index);
}

void Combat::RecalculateStatus() {
  if (!originalStatus) return;
  const float maximumBefore = CurrentLifePointMax();
  // The share must be taken while combatStatus still holds the old stats. At 50 of 100 life, a new
  // maximum of 200 gives 100. The divisor is at least 1, so this cannot divide by zero.
  const double ratio = LifeRatio();
  // Starting again from the base block keeps repeated calls from stacking the same buffs.
  combatStatus = *originalStatus;
  combatStatus.Add(unitEntity.basicBuff->SumOfAffectStat());
  combatStatus.Add(passiveStatus);
  if (CurrentLifePointMax() != maximumBefore) SetCurrentLifePoint(ratio * CurrentLifePointMax());
}

void Combat::SetCurrentLifePoint(double value) {
  SetClamped(currentLifePoint, value, CurrentLifePointMax());
}

void Combat::SetCurrentManaPoint(double value) {
  SetClamped(currentManaPoint, value, CurrentManaPointMax());
}

void Combat::UpdateStep(float deltaTime) {
  UpdateHitEffect(deltaTime);
  if (normalAttack) normalAttack->UpdateStep(deltaTime);
  for (const auto& skill : activeSkills) skill->UpdateStep(deltaTime);
  if (backGroundActiveSkill) backGroundActiveSkill->UpdateStep(deltaTime);
  for (const auto& passive : passiveSkills) {
    if (passive) passive->UpdateStep(deltaTime);
  }
  UpdateRegeneration(deltaTime);
}

void Combat::UpdateRegeneration(float deltaTime) {
  regenerationTime += deltaTime;
  if (regenerationTime < 1) return;
  // The timer restarts from zero instead of keeping the surplus, so a step of 2.5 seconds still
  // gives one tick.
  regenerationTime = 0;

  const double percent = CurrentRegeneration();
  if (percent == 0 || IsAtFullLife() || !unitEntity.isAlive) return;
  // Only a hit kills, so a drain stops at the last point of life.
  const double floor = std::min(currentLifePoint, 1.0);
  // With a maximum of 1000, 5 percent adds 50, and -5 percent at 30 life would reach -20 but stops
  // at 1. At 0.4 life the floor is 0.4, so a drain never raises life.
  SetCurrentLifePoint(std::max(currentLifePoint + percent * CurrentLifePointMax() * 0.01, floor));
}

Affect::DamageType Combat::GetFavoriteDamage(float& damage) const {
  const auto type = CurrentDamage() >= CurrentMDamage() ? Affect::DamageType::Physical
                                                        : Affect::DamageType::Magical;
  damage = GetDamageByType(type);
  return type;
}

SkillBase* Combat::GetSkill(int skillNum) const {
  if (skillNum < 1) return normalAttack.get();
  if (skillNum > ActiveSkillCount()) return backGroundActiveSkill.get();
  // The tests above leave only 1 to the count, so the index is in range. With two active skills, 3
  // and above give the background skill, which may be null.
  return activeSkills[static_cast<size_t>(skillNum - 1)].get();
}

SkillBase* Combat::GetSkillOrNormalAttack(int skillNum) const {
  SkillBase* skill = GetSkill(skillNum);
  return skill ? skill : normalAttack.get();
}

bool Combat::TryUseSkill(int skillNum, UnitEntity* target) {
  SkillBase* skill = GetSkillOrNormalAttack(skillNum);
  // Returning here leaves a running skill with the target it started with.
  if (!skill || skill->IsSkillProcessing()) return false;
  // Kept even if the start is refused: a hero that walks into range tries again with it.
  skill->target = target;
  return skill->StartSkillProcessing();
}

bool Combat::TryUseSkill(int skillNum, Vec3 position) {
  // This range check also guarantees that GetSkill returns an active skill, so the result can be
  // dereferenced.
  if (skillNum < 1 || skillNum > ActiveSkillCount()) return false;
  SkillBase& skill = *GetSkill(skillNum);
  if (skill.IsSkillProcessing()) return false;
  // Drops the unit left from an earlier cast, so that this one is aimed at the point alone.
  skill.target = nullptr;
  skill.targetPosition = position;
  return skill.StartSkillProcessing();
}

float Combat::AttackRange(int skillNum) const {
  const SkillBase* skill = GetSkillOrNormalAttack(skillNum);
  return skill ? skill->AttackRange() : 0;
}

const Data::TargetType* Combat::TargetType(int skillNum) const {
  const SkillBase* skill = GetSkillOrNormalAttack(skillNum);
  return skill ? skill->TargetType() : nullptr;
}

bool Combat::IsNormalAttackProcessing() const { return IsProcessing(normalAttack.get()); }

bool Combat::IsActiveSkillProcessing() const {
  return std::ranges::any_of(activeSkills, &SkillBase::IsSkillProcessing) ||
         IsProcessing(backGroundActiveSkill.get());
}

bool Combat::IsSkillProcessing() const {
  return IsActiveSkillProcessing() || IsNormalAttackProcessing();
}

bool Combat::IsSkillComplete(int skillNum) const {
  // A negative number means no skill and counts as complete, whereas 0 asks the normal attack.
  return skillNum < 0 || IsComplete(GetSkill(skillNum));
}

bool Combat::IsSkillComplete() const {
  return IsComplete(normalAttack.get()) &&
         std::ranges::all_of(activeSkills, [](auto& skill) { return IsComplete(skill.get()); }) &&
         IsComplete(backGroundActiveSkill.get());
}

void Combat::StopSkill() {
  const auto stop = [](SkillBase* skill) {
    if (IsProcessing(skill)) skill->StopSkill();
  };
  for (const auto& skill : activeSkills) stop(skill.get());
  stop(normalAttack.get());
  stop(backGroundActiveSkill.get());
}

void Combat::ResetCoolTime(int skillNum) {
  if (SkillBase* skill = skillNum >= 1 ? GetSkill(skillNum) : nullptr) skill->ResetCoolTime();
}

float Combat::GetCoolTime(int skillNum) const {
  const SkillBase* skill = skillNum >= 1 ? GetSkill(skillNum) : nullptr;
  return skill ? skill->GetCoolTime() : 0;
}

template <class Test>
PassiveSkill* Combat::FindPassive(Test test) const {
  // Slots are tried in order and the search ends at the first match, so the second passive is not
  // asked once the first has answered.
  for (const auto& passive : passiveSkills) {
    if (passive && std::invoke(test, *passive)) return passive.get();
  }
  return nullptr;
}

PassiveSkill* Combat::GetPassive(int idx) const {
  // A negative index wraps to a huge unsigned value, so the one comparison below rejects it too.
  const auto slot = static_cast<size_t>(idx);
  return slot < passiveSkills.size() ? passiveSkills[slot].get() : nullptr;
}

PassiveSkill* Combat::GetPassiveByType(Data::PassiveSkill::Type type) const {
  return FindPassive([type](const PassiveSkill& passive) { return passive.info.type == type; });
}

PassiveSkill* Combat::GetAppliedPassiveBuff(BuffDefine::Code code) const {
  return FindPassive([code](const PassiveSkill& passive) { return passive.AppliedBuff() == code; });
}

bool Combat::OnDyingForPassive() { return FindPassive(&PassiveSkill::OnDying) != nullptr; }

bool Combat::EnabledRebirth() const {
  return FindPassive(&PassiveSkill::EnabledRebirth) != nullptr;
}

bool Combat::EnabledDyingPassive() const {
  return unitEntity.isAlive && FindPassive(&PassiveSkill::EnabledDyingPassive) != nullptr;
}

void Combat::BeAttackedForPassive() {
  for (const auto& passive : passiveSkills) {
    if (passive && passive->CheckBeAttacked()) passive->BeAttack();
  }
}

void Combat::DisposePassive() {
  for (const auto& passive : passiveSkills) {
    if (passive) passive->Dispose();
  }
}

void Combat::OnUnitRevived() {
  for (const auto& passive : passiveSkills) {
    if (passive) passive->RestartPassiveBuff();
  }
}

float Combat::AffectShieldBuff(float damage) {
  // A shield with no life left is passed over even while the pointer is set, and the damage comes
  // back whole.
  return shieldBuff && shieldBuff->lifePoint > 0 ? shieldBuff->OnDamage(damage) : damage;
}

float Combat::GetBuffDamageReduce(Affect::DamageType damageType) const {
  return TableSum(buffDamageReduce, damageType);
}

float Combat::GetBuffDamageAbsorption(Affect::DamageType damageType) const {
  return TableSum(buffDamageAbsorption, damageType);
}

void Combat::SetHitEffect() {
  // Comparing with exactly 0 works because UpdateHitEffect clamps the timer there.
  if (hitEffectTime != 0 || isTransparent) return;
  hitEffectTime = kHitEffectSeconds;
  isHittedState = true;
}

void Combat::UpdateHitEffect(float deltaTime) {
  if (hitEffectTime <= 0) return;
  hitEffectTime = std::max(hitEffectTime - deltaTime, 0.0f);
  // The timer runs on after the flash ends: a hit shows for about 0.1 seconds, then 0.1 more must
  // pass before another can start, so steady hits blink.
  if (hitEffectTime <= kFlashEndsWithSecondsLeft) isHittedState = false;
}

void Combat::ClearHitEffect() { isHittedState = false; }

void Combat::SetTransparent(bool trans) {
  isHittedState = false;
  isTransparent = trans;
}

}  // namespace kv
