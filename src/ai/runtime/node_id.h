// The numbers of everything that a tree can ask of an agent.
#pragma once

#include <string>

namespace kv::BLUnitAI {

// clang-format off
#define KV_AI_ACTIONS(X) \
  X(AlwaysRunning) X(ApplyNewCommand) X(BooleanFalse) X(BooleanTrue) X(BuyItemRelatedToHeroType) \
  X(CalculatePathToFinal) X(ChaseTarget) X(CheckEnemyOnAttackRange_All) \
  X(CheckEnemyOnAttackRange_HeroLast) X(CheckEnemyOnSight_All) X(CheckEnemyOnSight_HeroLast) \
  X(CheckEnemyOnSightStructure) X(CleanCommand) X(ClearHittedInfo) X(ClearRetreatPoint) \
  X(DidGoneTooFar) X(DoHeroNeedToBuyItem) X(EndLoop) X(EscapeTowerRange) X(Unused37) \
  X(FinishHelpingHero) X(IncrementAttackCounter) X(IncrementPathIndex) X(InDangerByTower) \
  X(InitializeAttackCounter) X(IsAreaSkillOnRange) X(IsCommandChaseTargetToAttack) \
  X(IsCommandMove) X(IsCommandSkillAreaMove) X(IsCommandSkillChase) X(IsCommandTownPortal) \
  X(IsCurrentUnitCloseToBase) X(IsFarFromOriginalPosition) X(IsGameActive) X(IsHPBelow40) \
  X(IsNearHeroAbused) X(IsNewCommandAcquired) X(IsOnFinalPath) X(IsOnStun) \
  X(IsSelfAttackAvailable) X(IsSomeOneHittedMe) X(IsTargetAlive) X(IsTargetEnemy) \
  X(IsTargetOnAttackRange) X(IsTargetOnSightRange) X(IsTargetSkillOnRange) X(IsUnitActive) \
  X(IsUnitAlive) X(IsUnitAliveAndActive) X(Unused67) X(MonsterRecoverTenPercentOfHPPerSecond) \
  X(MoveToBase) X(MoveToDestination) X(Unused71) X(NormalAttack) X(OnUnitAliveProcess) \
  X(PathIndexToZero) X(PickSkillPattern) X(PlayAnim) X(Printf) X(ProcessUnitTree) \
  X(RecordCurrentPosition) X(ReportBackSkillOnRange) X(SetAbusingHeroAsTarget) \
  X(SetBaseAsDestination) X(SetDestinationAsRetreat) X(SetFalseWhenActive) X(SetFalseWhenAlive) \
  X(SetFalseWhenAliveAndActive) X(SetFalseWhenNotActive) X(SetFalseWhenNotAlive) \
  X(SetFalseWhenNotAliveOrNotActive) X(SetIndicatorOnTarget) X(SetNextPath) \
  X(SetNextPathToFastestPath) X(SetRetreatPosition) X(SetSomeOneAsTarget) \
  X(SetTrueWhenAreaSkillOnRange) X(SetTrueWhenAttackByTower) X(SetTrueWhenEnemyOnSight_HeroLast) \
  X(SetTrueWhenEnemyOnSightStructure) X(SetTrueWhenFarFromOriginalPosition) \
  X(SetTrueWhenGoneTooFar) X(SetTrueWhenHPBelow40) X(SetTrueWhenNearHeroBeenAbused) \
  X(SetTrueWhenNewCommandReceive) X(SetTrueWhenOnFinalPath) X(SetTrueWhenSelfAttackAvailable) \
  X(SetTrueWhenSelfAttackNotAvailable) X(SetTrueWhenSomeOneHitMe) \
  X(SetTrueWhenSpecialSkillIsInProcess) X(SetTrueWhenSpecialSkillIsNotInProcess) \
  X(SetTrueWhenTargetIsDead) X(SetTrueWhenTargetOnAttackRange) \
  X(SetTrueWhenTargetOutOfSightRange) X(SetTrueWhenTargetSkillOnRange) X(StartLoop) X(Unused115) \
  X(SuperChecker) X(TryTownPortal) X(UseSkillIfItsPossible) X(UseTownPortal) \
  X(WaitForHPToBeFull) X(WaitForStunToHeal) X(WaitOneSecond) X(Unused123)
// clang-format on

// Numbered from 18, behind the tree types.
enum class ActionType {
  // Gives the first name in the list the value 18 without writing it there. The rest follow by
  // position, so a name put in or taken out shifts all the numbers behind it.
  BeforeFirst = 17,
#define KV_ENUMERATOR(name) name,
  // The UnusedNN entries hold places in the count, and each has the number in its name: Unused37
  // is 37 and Unused123 is 123, which makes them a quick check after the list is edited. Every
  // entry brings its own comma, so Unknown can follow directly, as 124.
  KV_AI_ACTIONS(KV_ENUMERATOR)
#undef KV_ENUMERATOR
      Unknown
};

// A type apart from ActionType, so that the compiler refuses an action where a decorator is
// wanted. The values must still not overlap, because both kinds index the same slots in Bindings,
// and a shared number would let one binding overwrite the other.
enum class DecoratorType {
  // Starts one past the actions' Unknown, at 125, and moves along when the list of actions grows.
  OnNotStunned = static_cast<int>(ActionType::Unknown) + 1,
  WhileEnemyNotOnAttackRange_HeroLast,
  WhileGameActive,
  WhileHeroNotAbused,
  WhileLoop,
  // Must stay last, as its value, 130, becomes kIdCount. That sizes the slots in Bindings and
  // bounds the ids that a tree node accepts, so a decorator placed after it would have no slot.
  // The count must also stay below 255, which the tree's node keeps for an invalid id.
  Unknown
};

// Actions and decorators share one range of numbers.
inline constexpr int kIdCount = static_cast<int>(DecoratorType::Unknown);

// The action's name, or the number itself when it is no action's.
std::string ActionName(int id);

}  // namespace kv::BLUnitAI
