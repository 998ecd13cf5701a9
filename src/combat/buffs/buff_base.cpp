/*
 * Runs an effect from start to stop and keeps the list of notes that take its changes back.
 * Initialize has to come first, because the hooks and the Hold operations use the bearer it sets;
 * StartBuffing and repeated Update calls follow. Holds and looks feed OnStop, and StopBuffing
 * plays that list before the end hooks, which therefore see the world without this effect's own
 * changes.
 */
#include "combat/buffs/buff_base.h"

#include <utility>

#include "battle/world/unit_entity.h"
#include "combat/basis_buff.h"
#include "combat/combat.h"
#include "combat/look.h"

namespace kv {

namespace {

std::string NameOf(const UnitEntity* unit) { return unit ? unit->Object().Name() : "EmptyEntity"; }

}  // namespace

void BuffBase::Initialize(Buff& container, UnitEntity* caster, UnitEntity& bearer) {
  parent = &container;
  shooter = caster;
  victim = &bearer;
  Reset();
}

void BuffBase::StartBuffing() {
  isActive = true;
  OnBuffAffectStart();
  OnBuffVisualStart();
}

// The flag falls first, so a nested stop from an undo or an end hook returns at once. The extra
// owner keeps the effect alive if one of those steps drops the container's pointer to it.
void BuffBase::StopBuffing(StopReason reason) {
  if (!isActive) return;
  const auto keepAlive = shared_from_this();
  isActive = false;
  stopReason = reason;
  Undo();
  OnBuffAffectEnd();
  OnBuffVisualEnd();
}

void BuffBase::Update(float deltaTime) {
  if (!isActive) return;
  bool countsTime = totalDuration != kUnlimited;
  if (countsTime && buffActiveCount > 0) {
    --buffActiveCount;
    countsTime = false;
  }
  // Written so that a duration that is not a number has run out too.
  if (countsTime && !(totalDuration > elapsedTime)) return StopBuffing(StopReason::Timeout);

  OnBuffAffectProcess(deltaTime);
  if (isActive) OnBuffVisualProcess();
  if (countsTime) elapsedTime += deltaTime;
}

UnitEntity* BuffBase::Shooter() const { return shooter.Get(); }
std::string BuffBase::ShooterName() const { return NameOf(shooter); }
std::string BuffBase::TargetName() const { return NameOf(victim); }

void BuffBase::OnStop(std::function<void()> undo) {
  if (isActive) {
    undoList.push_back(std::move(undo));
  } else {
    // StartBuffing runs the visual hook even if the affect hook has stopped the effect; a look
    // worn then comes down here.
    undo();
  }
}

void BuffBase::Undo() {
  while (!undoList.empty()) {
    const std::function<void()> undo = std::move(undoList.back());
    undoList.pop_back();
    undo();
  }
}

void BuffBase::HoldPercent(Stat stat, float percent) {
  HoldOn(victim, BasisBuffDefine::ChangeOf(stat), ValueType::AddPercent, percent);
}

void BuffBase::HoldConstant(Stat stat, float value) {
  HoldOn(victim, BasisBuffDefine::ChangeOf(stat), ValueType::AddConstant, value);
}

void BuffBase::HoldOn(UnitEntity* unit, State type, ValueType valueType, float value) {
  if (!unit) return;
  const int id = unit->basicBuff->ApplyBasicBuff(type, valueType, value);
  OnStop([holder = Handle<UnitEntity>(unit), id] {
    if (holder) holder->basicBuff->RemoveBuff(id);
  });
}

void BuffBase::HoldAdded(float& sum, float value) {
  sum += value;
  OnStop([&sum, value] { sum -= value; });
}

void BuffBase::Wear(const Look& look) {
  OnStop([effect = look.Play(0)]() mutable { DisposeEffect(effect); });
}

// With a reduction of 25, a value of 4 becomes 4 - 4 * 25 * 0.01 = 3.
float BuffBase::Shortened(float value) const {
  return value - value * victim->combat->CurrentDisorderReduce() * 0.01f;
}

// Adds one period per call, so after a long frame the missed beats come one per update.
bool BuffBase::CountsSecond(int& count, int period) const {
  if (ToInt(elapsedTime) < count) return false;
  count += period;
  return true;
}

}  // namespace kv
