/*
 * Keeps the state that skills share: whether a run is on, whether its effective part is done, and
 * how far the cooldown has come. UpdateStep drives it each frame, first the cooldown and then the
 * run, while the two setters fire the start and end callbacks.
 */
#include "combat/skills/skill_base.h"

#include "battle/world/unit_entity.h"
#include "combat/combat.h"
#include "engine/core/log.h"

namespace kv {

void SkillBase::SetUnitEntity(UnitEntity& unit) {
  unitEntity = &unit;
  SetIsSkillProcessing(false);
  // Set directly, so that taking an owner does not fire the end callbacks.
  isSkillComplete = true;
}

void SkillBase::SetIsSkillProcessing(bool processing) {
  isSkillProcessing = processing;
  if (!processing) return;
  // Raised before the callbacks, which therefore already see the new run's number.
  ++runNumber;
  startCallback();
}

void SkillBase::SetIsSkillComplete(bool complete) {
  isSkillComplete = complete;
  if (complete) endCallback();
}

bool SkillBase::PrimaryConditionCheck() const {
  return unitEntity->IsAlive() && !isSkillProcessing && remainingCoolTime <= 0 &&
         !unitEntity->combat->IsActiveSkillProcessing();
}

bool SkillBase::StartSkillProcessing() {
  Log::Error("StartSkillProcessing : Base ");
  return true;
}

void SkillBase::UpdateStep(float deltaTime) {
  if (remainingCoolTime > 0 && enalbeCoolTimeProgress) {
    remainingCoolTime -= deltaTime;
    // With 0.01 seconds left and a frame of 0.02, the cooldown stops at 0 and `readyTime` becomes
    // 0.02.
    if (remainingCoolTime < 0) remainingCoolTime = readyTime = 0;
  }
  // The frame in which the cooldown runs out counts as ready already.
  if (remainingCoolTime <= 0) readyTime += deltaTime;
  if (isSkillProcessing) SkillProcessing(deltaTime);
}

void SkillBase::StopSkill() {
  if (isSkillProcessing) SetIsSkillProcessing(false);
}

void SkillBase::ResetCoolTime() {
  remainingCoolTime = coolTime;
  readyTime = 0;
}

// With 4 of 10 seconds left this gives 0.6; a skill without a cooldown gives 1.
float SkillBase::GetCoolTime() const { return coolTime > 0 ? 1 - remainingCoolTime / coolTime : 1; }

HookToken SkillBase::AddStartCallback(std::function<void()> callback) {
  return startCallback.Add(std::move(callback));
}

HookToken SkillBase::AddEndCallback(std::function<void()> callback) {
  return endCallback.Add(std::move(callback));
}

}  // namespace kv
