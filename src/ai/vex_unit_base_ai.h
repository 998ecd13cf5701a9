// The agent of one unit: what its trees can see and do.
//
// A unit has two. The top agent runs the root tree and owns the per-type agent, which runs the tree
// of the unit's AI type. Target, lane and movement are the per-type agent's alone.
#pragma once

#include <memory>
#include <span>

#include "ai/enemy_scan.h"
#include "ai/lane_table.h"
#include "ai/pathfinding_control_machine.h"
#include "ai/vex_ai_base.h"
#include "engine/core/handle.h"
#include "foundation/data/animation_define.h"

namespace kv {

class UnitEntity;

class VexUnitBaseAI : public VexAIBase {
 public:
  using ListOfPath = LaneTable::Waypoint;

  explicit VexUnitBaseAI(UnitEntity& unit);
  ~VexUnitBaseAI() override;

  UnitEntity& unitEntity;
  PathfindingControlMachine pathfindingControlMachine;
  int currentRouteDirection = 0;  // The lane, 0 to 2. It is taken up at the next start of life.
  Handle<UnitEntity> onTargetUnit;
  Handle<UnitEntity> abusedAllyHero;  // The enemy hero that a call for help is about.
  Vec3 onMoveDestination{0};
  bool isMoving = false;  // A move or chase order is running.

  // Set aside for rejoining a match and for lanes given in code; no tree reads them.
  bool isRejoingGame = false;
  Vec3 aiDestination{0};
  static inline std::vector<ListOfPath> upperLeftToRightPath, bottomLeftToRightPath,
      upperRightToLeftPath, bottomRightToLeftPath, middleLeftToRightPath, middleRightToLeftPath;

  const Bindings& GetBindings() const override;
  void Process() override;

  // When the unit starts to act: on entering the field, and after each stun.
  virtual void OnUnitAliveProcess();
  // Drops what the unit's last life left behind.
  virtual void ForgetLastLife();

  void SetUnitTree(std::unique_ptr<VexUnitBaseAI> unitTree) { subAITree = std::move(unitTree); }
  VexUnitBaseAI* GetSubTree() const { return subAITree.get(); }

  // The path follower has arrived or been stopped.
  void MovingStoppedEvent() { isMoving = false; }
  // A call for help against `attacker`.
  void HeroAbused(UnitEntity& attacker);
  void InterruptTownPortal();
  void GotoPosition(Vec3 position);
  void AutoMovingStopInit();
  void SetCurrentPathIndex(int index) { reservedPathIndex = index; }
  UnitEntity* GetNearest() const { return EnemyScan::GetNearest(unitEntity); }

  // Whether enough swings have been made for a skill; a yes starts the count again.
  bool IsAvailableNeutralSkill();
  bool IsAvailableMonsterSkill();
  bool UseMonsterSkill();

  // The root tree.
  Result InitProcessUnitTreeAction();
  Result TickProcessUnitTreeAction();
  Result TickOnUnitAliveProcessAction();
  Result TickIsGameActiveAction() { return Success; }
  Result TickWhileGameActiveDecorator() { return Running; }
  Result TickSuperCheckerAction() { return Success; }

  // The unit's own state.
  Result TickIsUnitAliveAction() { return Test(IsAlive()); }
  Result TickIsUnitActiveAction() { return Test(IsActive()); }
  Result TickIsUnitAliveAndActiveAction() { return Test(IsAlive() && IsActive()); }
  Result TickSetFalseWhenAliveAction() { return FailWhen(IsAlive()); }
  Result TickSetFalseWhenNotAliveAction() { return FailWhen(!IsAlive()); }
  Result TickSetFalseWhenActiveAction() { return FailWhen(IsActive()); }
  Result TickSetFalseWhenNotActiveAction() { return FailWhen(!IsActive()); }
  Result TickSetFalseWhenAliveAndActiveAction() { return FailWhen(IsAlive() && IsActive()); }
  Result TickSetFalseWhenNotAliveOrNotActiveAction() { return FailWhen(!IsAlive() || !IsActive()); }
  Result TickWhileUnitAliveDecorator() { return FailWhen(!IsAlive()); }

  Result TickIsOnStunAction() { return Test(IsStunned()); }
  Result TickWaitForStunToHealAction() { return SucceedWhen(!IsStunned()); }
  Result TickOnNotStunnedDecorator() { return FailWhen(IsStunned()); }
  Result TickIsSelfAttackAvailableAction() { return Test(!IsSilenced()); }
  Result TickSetTrueWhenSelfAttackAvailableAction() { return SucceedWhen(!IsSilenced()); }
  Result TickSetTrueWhenSelfAttackNotAvailableAction() { return SucceedWhen(IsSilenced()); }

  // A swing counts as a skill in all of these.
  Result TickSetTrueWhenSpecialSkillIsInProcessAction() { return SucceedWhen(IsUsingSkill()); }
  Result TickSetTrueWhenSpecialSkillIsNotInProcessAction() { return SucceedWhen(!IsUsingSkill()); }
  Result TickSetTrueWhenNormalSkillIsNotInProcessAction() { return SucceedWhen(!IsUsingSkill()); }
  Result TickIsNormalAttackInProcessAction() { return Test(IsUsingSkill()); }
  Result TickIsSpecialSkillInProcessAction() { return Test(IsUsingSkill()); }

  // Enemy scans. Each stores what it finds, or nobody, as the target. A check scans on every tick;
  // waits and decorators share one cadence, and a wait also scans on its first tick.
  enum class Reach { Sight, AttackRange };
  template <EnemyScan::Picker pick, Reach reach>
  Result TickCheckEnemy() {
    return Test(Scan(pick, reach));
  }
  Result InitSetTrueWhenEnemy() { return rangeCheckUpdateCounter.MakeDue(); }
  template <EnemyScan::Picker pick, Reach reach>
  Result TickSetTrueWhenEnemy() {
    return SucceedWhen(rangeCheckUpdateCounter.IsDue() && Scan(pick, reach));
  }
  template <EnemyScan::Picker pick, Reach reach>
  Result TickWhileNoEnemy() {
    return FailWhen(rangeCheckUpdateCounter.IsDue() && Scan(pick, reach));
  }

  // The target. A missing one is dead, and out of every range.
  Result TickIsTargetStructureAction();
  Result TickIsTargetAliveAction();
  Result TickSetTrueWhenTargetIsDeadAction();
  Result TickIsTargetOnAttackRangeAction() { return Test(IsTargetIn(Reach::AttackRange)); }
  Result TickIsTargetOnSightRangeAction() { return Test(IsTargetIn(Reach::Sight)); }
  Result TickWhileTargetOnAttackRangeDecorator() {
    return FailWhen(!IsTargetIn(Reach::AttackRange));
  }
  Result TickWhileTargetOnSightRangeDecorator() { return FailWhen(!IsTargetIn(Reach::Sight)); }
  Result InitSetTrueWhenTargetOnAttackRangeAction() {
    return targetAttackRangeCheckCounter.MakeDue();
  }
  Result TickSetTrueWhenTargetOnAttackRangeAction();
  Result InitSetTrueWhenTargetOutOfSightRangeAction() {
    return targetSightRangeCheckCounter.MakeDue();
  }
  Result TickSetTrueWhenTargetOutOfSightRangeAction();

  // Moving and fighting. A move or chase succeeds wherever it stops, which need not be its goal.
  Result InitMoveToDestinationAction();
  Result TickMoveToDestinationAction();
  Result InitChaseTargetAction();
  Result TickChaseTargetAction();
  Result InitNormalAttackAction();
  Result TickNormalAttackAction();
  Result TickPlayAnimAction(const NodeOutline& node);
  Result TickUseTownPortalAction();
  Result TickIsCurrentUnitCloseToBaseAction();

  // Calls for help.
  Result TickIsNearHeroAbusedAction() { return Test(abusedAllyHero); }
  Result TickWhileHeroNotAbusedDecorator() { return FailWhen(abusedAllyHero); }
  Result TickSetTrueWhenNearHeroBeenAbusedAction();
  Result TickSetAbusingHeroAsTargetAction();
  Result TickFinishHelpingHeroAction();

  // The lane.
  Result TickSetNextPathAction();
  Result TickSetNextPathToFastestPathAction() { return Success; }
  Result TickCalculatePathToFinalAction() { return Success; }
  Result TickIncrementPathIndexAction();
  Result TickIsOnFinalPathAction();
  Result TickSetTrueWhenOnFinalPathAction() { return SucceedWhen(IsPastLaneEnd()); }
  Result TickPathIndexToZeroAction();

 protected:
  bool IsAlive() const;
  bool IsActive() const;
  bool IsStunned() const;
  bool IsSilenced() const;
  bool IsUsingSkill() const;
  bool Scan(EnemyScan::Picker pick, Reach reach);

  // Keeps the move to `onMoveDestination` alive for this frame.
  Result KeepWalking();
  // Applies the recall effect unless it is channelling already; true if it had to.
  bool StartTownPortal();
  // Where the side's heroes return; null when the scene or the side has no base.
  const Transform* HomeAnchor() const;

 private:
  static constexpr int kNoIndex = -1;

  float Range(Reach reach) const;
  bool IsTargetIn(Reach reach) const;
  bool IsPastLaneEnd() const {
    return listOfPath.empty() || currentPathIndex >= std::ssize(listOfPath);
  }
  bool TakeSwings(int count);
  void Aggravate();

  std::unique_ptr<VexUnitBaseAI> subAITree;
  Data::AnimationDefine currentAni = Data::AnimationDefine::None;  // Of PlayAnim alone.

  Cadence rangeCheckUpdateCounter;
  Cadence targetAttackRangeCheckCounter;
  Cadence targetSightRangeCheckCounter;

  int normalAttackCount = 0;
  bool skillAttackBoolean = false;      // The attack action is waiting for a skill.
  bool normalAttackingBoolean = false;  // It has started its swing.

  // The unit has turned on an enemy hero and shown its mark; it is not shown again meanwhile.
  bool isChampAggravation = false;
  double champAggravationTime = 0;  // Fixed time.

  std::span<const ListOfPath> listOfPath;
  int reservedPathIndex = kNoIndex;
  int currentPathIndex = kNoIndex;
};

// Ready-made agents that carry their own tree.
class VexMinionAITree final : public VexUnitBaseAI {
 public:
  explicit VexMinionAITree(UnitEntity& unit);
};

class VexTowerAITree final : public VexUnitBaseAI {
 public:
  explicit VexTowerAITree(UnitEntity& unit);
};

}  // namespace kv
