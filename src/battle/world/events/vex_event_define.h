// The vocabulary of the event bus: special addresses, argument slots and event types.
#pragma once

#include <string_view>

namespace kv::VexEventDefine {

// Receivers other than a unit's id.
inline constexpr int kInvalidID = -1;
inline constexpr int kGlobalEvent = -2;
inline constexpr int kSystem = -3;
inline constexpr int kToAllUnit = -4;
// Receiving components other than a slot.
inline constexpr int kInvalidComponent = -1;
inline constexpr int kAllComponent = -2;

// Slots for each kind of argument, and what the events keep in them.
inline constexpr int kMaxArgs = 3;
enum ArgumentSlot {
  kAttackOnSpotted = 0,
  kSiegeMode = 1,
  kClearTasks = 2,
  kLevelValue = 0,
  kDefinedTask = 0,
  kSkillNumber = 1,
  kBuffType = 0,
  kSkillEvent = 0,
  kSkillIdentifier = 1,
  kAmountOfDamage = 0,
  kMoveToDesOrChaseTarget = 0,
  kDestination = 0,
  kDirection = 0,
  kTarget = 0,
  kShooter = 0,
  kVictim = 0,
  kKiller = 1,
  kOnCrystalDeathForceCode = 0,
  kOnTaskTaskObject = 0,
  kOnPathAIFollowingTarget = 0,
  kMeshEffectObject = 0,
  kParticleEffectObject = 0,
};

enum class Type {
  Invalid = -1,
  Any,
  ShowMeshEffect,
  ShowParticleEffect,
  PlaySound,
  Global_OnUnitDeath,
  Global_OnCrystalDeath,
  Global_OnSkillAttack,
  Global_OnGettingSupplyItem,
  Move_Camera_To_Hero,
  BuyHeroItem,
  SellHeroItem,
  LevelUp,
  ChageStatus,
  UseSkillSelf,
  UseSkillOnTarget,
  UseSkillOnGround,
  UseSkillToDirection,
  ProvidePathToAI,
  SkillUsingStarted = 3000,
  SkillUsingEnded,
  IncreaseSkillLevel,
  OnPhysicalDamage,
  OnSkillDamage,
  SkillEvent,
  RecoverSkillCoolTime,
  ReduceSkillCoolTime,
  StunEncountered,
  RecoveredFromStun,
  OnAlive,
  OnDeath,
  StartingPathFinding,
  ArrivedAtPosition,
  TargetEncountered,
  CannotFindPath,
  MoveToPosition,
  GoToTarget,
  StopPathFinding,
  RemoveBuff,
  ReturnComplete,
};

std::string_view ToString(Type type);

}  // namespace kv::VexEventDefine
