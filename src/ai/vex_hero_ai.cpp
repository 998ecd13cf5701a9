/*
 * Answers the tree nodes that watch a hero's life, bring it home, get it away from tower fire and
 * try its skills. The walk home and the recall share one scan for enemies: a sighting prolongs the
 * walk but breaks off the recall. Tower fire begins with SetAttackByTower; InDangerByTower then
 * picks the opponent, and EscapeTowerRange keeps the hero walking until it is out of that tower's
 * reach.
 */
#include "ai/vex_hero_ai.h"

#include "ai/runtime/bindings.h"
#include "app/game_manager.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_healing_zone.h"
#include "combat/combat.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace kv {
namespace {

constexpr double kLowLife = 0.25;
constexpr double kFleeTowerLife = 0.5;
constexpr float kScanSeconds = 1;
constexpr float kSafeToRecallSeconds = 3;
constexpr int kSkillCount = 3;

}  // namespace

const Bindings& VexHeroAI::GetBindings() const {
  // Built on the first call and then shared, so nothing in it may belong to one particular agent.
  // It starts as a copy of the base table, which keeps the base actions bound.
  static const Bindings table = [this] {
    using Agent = VexHeroAI;
    Bindings bindings = VexUnitBaseAI::GetBindings();
    KV_ACTION(IsHPBelow40);
    KV_ACTION(SetTrueWhenHPBelow40);
    KV_ACTION(WaitForHPToBeFull);
    KV_ACTION(SetBaseAsDestination);
    KV_ACTION(MoveToBase);
    KV_ACTION(TryTownPortal);
    KV_ACTION(SetTrueWhenAttackByTower);
    KV_ACTION(InDangerByTower);
    KV_ACTION(EscapeTowerRange);
    KV_ACTION_WITH_INIT(UseSkillIfItsPossible);
    KV_ACTION(InitializeAttackCounter);
    KV_ACTION(IncrementAttackCounter);
    KV_ACTION(DoHeroNeedToBuyItem);
    KV_ACTION(BuyItemRelatedToHeroType);
    KV_ACTION(PickSkillPattern);
    return bindings;
  }();
  return table;
}

void VexHeroAI::ForgetLastLife() {
  VexUnitBaseAI::ForgetLastLife();
  attackByTower = isTownPortal = isReturnComplete = false;
}

bool VexHeroAI::IsLifeBelow(double ratio) const { return unitEntity.combat->LifeRatio() < ratio; }

// In a mode without zones, anywhere will do.
bool VexHeroAI::IsInHealingZone() const {
  const VexHealingZone* zone = GameWorld::Singleton()->GetHealingZone(unitEntity.force);
  return !zone || zone->IsInSantuaryArea(unitEntity.Position());
}

TreeResult VexHeroAI::TickIsHPBelow40Action() { return Test(IsLifeBelow(kLowLife)); }

TreeResult VexHeroAI::TickSetTrueWhenHPBelow40Action() {
  return SucceedWhen(IsLifeBelow(kLowLife));
}

TreeResult VexHeroAI::TickWaitForHPToBeFullAction() {
  // Full life succeeds anywhere. At a ratio of 0.8 the hero waits on inside the zone, but fails
  // outside it.
  return IsLifeBelow(1) ? FailWhen(!IsInHealingZone()) : Success;
}

bool VexHeroAI::CheckAroundEnemy() {
  checkAroundEnemyTime += Time::Delta();
  // False can mean that no scan was due, so a caller must not take a single false as proof that no
  // enemy is near.
  if (checkAroundEnemyTime < kScanSeconds) return false;
  checkAroundEnemyTime = 0;
  return Scan(EnemyScan::GetAll, Reach::Sight);
}

TreeResult VexHeroAI::TickSetBaseAsDestinationAction() {
  const Transform* home = HomeAnchor();
  if (!home) return Failure;
  onMoveDestination = home->Position();
  GotoPosition(onMoveDestination);
  checkAroundEnemyTime = noEnemeyTime = 0;
  return Success;
}

TreeResult VexHeroAI::TickMoveToBaseAction() {
  if (!isMoving) return IsInHealingZone() ? Success : GiveUpWalking();
  // Time between scans counts as free of enemies. A sighting sets the count to 0, and if the
  // following scans find nobody the walk is given up 3 seconds later. An enemy that stays in sight
  // is found about once a second, which keeps the count below 3.
  noEnemeyTime = CheckAroundEnemy() ? 0 : noEnemeyTime + Time::Delta();
  return noEnemeyTime >= kSafeToRecallSeconds ? GiveUpWalking() : KeepWalking();
}

TreeResult VexHeroAI::GiveUpWalking() {
  noEnemeyTime = 0;
  MovingStoppedEvent();
  // If this stayed true from an earlier recall, TryTownPortal would succeed without starting a new
  // one.
  isReturnComplete = false;
  return Failure;
}

TreeResult VexHeroAI::TickTryTownPortalAction() {
  if (CheckAroundEnemy()) {
    isTownPortal = false;
    InterruptTownPortal();
    return Failure;
  }
  isTownPortal = !isReturnComplete;
  if (isReturnComplete) return Success;
  // Asked again on each tick until isReturnComplete is set; the idle animation plays only when the
  // call returns true.
  if (StartTownPortal()) unitEntity.PlayAnimation(Data::AnimationDefine::Idle);
  return Running;
}

TreeResult VexHeroAI::TickIsMoveAction() {
  if (!isMoving) Log::Info("TickIsMoveAction Failure");
  return Test(isMoving);
}

TreeResult VexHeroAI::TickSetTrueWhenAttackByTowerAction() {
  // At half life or more the notice is dropped, not saved: after a hit at 0.7, a later fall to 0.4
  // does not count until a structure hits again.
  attackByTower = attackByTower && IsLifeBelow(kFleeTowerLife);
  return SucceedWhen(attackByTower);
}

// The notice does not say which tower fired, so it is taken to be the nearest.
TreeResult VexHeroAI::TickInDangerByTowerAction() {
  if (!attackByTower || !IsLifeBelow(kFleeTowerLife)) return Failure;
  const std::vector<UnitEntity*>& towers = unitEntity.EnemyInfo().towerList;
  const auto nearest = std::ranges::min_element(towers, {}, [this](const UnitEntity* tower) {
    return SqrDistance(tower->Position(), unitEntity.Position());
  });
  // With an empty tower list the handle is null, which also clears the notice and fails the test.
  opponentTower = nearest != towers.end() ? *nearest : nullptr;
  attackByTower = opponentTower;
  return Test(opponentTower);
}

TreeResult VexHeroAI::TickEscapeTowerRangeAction() {
  if (isMoving && opponentTower && attackByTower) {
    // The hero's own size widens the reach: with range 6 and size 0.5 it walks on until it is more
    // than 6.5 away.
    const float reach = opponentTower->combat->AttackRange(0) + unitEntity.size;
    if (Distance(unitEntity.Position(), opponentTower->Position()) <= reach) return KeepWalking();
  }
  // A hero that has stopped, or has lost its tower or the notice, also ends up here and succeeds.
  attackByTower = false;
  opponentTower = nullptr;
  return Success;
}

TreeResult VexHeroAI::InitUseSkillIfItsPossibleAction() {
  return Test(UseSkill(unitEntity.code, attackCounter));
}

bool VexHeroAI::UseSkill(int /*heroCode*/, int /*swings*/) {
  // The upper bound is not drawn: RandomInt(1, 4) gives skill 1, 2 or 3.
  return unitEntity.UseSkill(GameManager::RandomInt(1, kSkillCount + 1), onTargetUnit.Get());
}

TreeResult VexHeroAI::TickInitializeAttackCounterAction() {
  attackCounter = 0;
  return Success;
}

TreeResult VexHeroAI::TickIncrementAttackCounterAction() {
  ++attackCounter;
  return Success;
}

TreeResult VexHeroAI::TickDoHeroNeedToBuyItemAction() {
  return Test(currentAILevel != unitEntity.level);
}

}  // namespace kv
