/*
 * Answers the nodes that hold a neutral monster to its home and turn it on whoever hit it.
 * HittingGolem stores the first attacker in hittedTarget, where the tests and waits look for it
 * and SetSomeOneAsTarget picks it up. ClearHittedInfo and OnUnitAliveProcess empty it, which makes
 * room for the next attacker.
 */
#include "ai/vex_monster_ai.h"

#include "ai/runtime/bindings.h"
#include "battle/world/unit_entity.h"
#include "combat/combat.h"
#include "engine/core/time.h"

namespace kv {
namespace {

constexpr int kWaitTicks = 10;
constexpr double kRecoveryPerSecond = 0.3;  // Of the maximum life.

}  // namespace

const Bindings& VexMonsterAI::GetBindings() const {
  static const Bindings table = [this] {
    using Agent = VexMonsterAI;
    Bindings bindings = VexUnitBaseAI::GetBindings();
    KV_ACTION(IsFarFromOriginalPosition);
    KV_ACTION(SetTrueWhenFarFromOriginalPosition);
    KV_ACTION(SetDestinationAsRetreat);
    KV_ACTION(IsSomeOneHittedMe);
    KV_ACTION(SetTrueWhenSomeOneHitMe);
    KV_ACTION(SetSomeOneAsTarget);
    KV_ACTION(ClearHittedInfo);
    KV_ACTION_WITH_INIT(WaitOneSecond);
    KV_ACTION(MonsterRecoverTenPercentOfHPPerSecond);
    return bindings;
  }();
  return table;
}

void VexMonsterAI::OnUnitAliveProcess() {
  VexUnitBaseAI::OnUnitAliveProcess();
  hittedTarget = nullptr;
}

void VexMonsterAI::HittingGolem(UnitEntity& hitter) {
  if (!hittedTarget) hittedTarget = &hitter;
}

bool VexMonsterAI::IsFarFromHome() const {
  // Both sides are squared, which saves a root: the leash of 7 becomes 49, and a monster at
  // exactly 7 already counts as far.
  return SqrDistance(originalPosition, unitEntity.Position()) >= kFarDistPow;
}

TreeResult VexMonsterAI::TickSetDestinationAsRetreatAction() {
  // This sets the destination only; the walk needs an action of its own.
  onMoveDestination = originalPosition;
  return Success;
}

TreeResult VexMonsterAI::TickSetSomeOneAsTargetAction() {
  // hittedTarget stays held, so IsSomeOneHittedMe goes on succeeding until it is cleared.
  onTargetUnit = hittedTarget;
  return Success;
}

TreeResult VexMonsterAI::TickClearHittedInfoAction() {
  hittedTarget = nullptr;
  return Success;
}

TreeResult VexMonsterAI::InitWaitOneSecondAction() {
  waitTime = 0;
  return Success;
}

TreeResult VexMonsterAI::TickWaitOneSecondAction() {
  // The count rises before the test, so nine ticks give Running and the tenth fails. It never
  // gives Success.
  return FailWhen(++waitTime >= kWaitTicks || hittedTarget);
}

TreeResult VexMonsterAI::TickMonsterRecoverTenPercentOfHPPerSecondAction() {
  Combat& combat = *unitEntity.combat;
  if (combat.LifeRatio() < 1) {
    // With a maximum of 1000 and a tick of 0.05 seconds, the gain is 1000 * 0.3 * 0.05 = 15.
    const double gain = combat.CurrentLifePointMax() * kRecoveryPerSecond * Time::Delta();
    combat.SetCurrentLifePoint(combat.CurrentLifePoint() + gain);
  }
  // Running even at full life, so the recovery lasts until something else in the tree ends it.
  return Running;
}

}  // namespace kv
