/*
 * Posted orders wait in a single slot until the tree takes them. A post writes the values its kind
 * needs and then newCommand; TickApplyNewCommandAction copies them into the active fields and
 * empties the slot. The command tests and range checks do not read the slot, so a post leaves the
 * order in progress alone until it is applied. Once a skill is in range, the tree runs the
 * callback that came with it.
 */
#include "ai/vex_player_control_ai.h"

#include "ai/runtime/bindings.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_range.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

const Bindings& VexPlayerControlAI::GetBindings() const {
  // Built on the first call and shared by all later ones, so the table must not hold anything of
  // the one agent that built it.
  static const Bindings table = [this] {
    using Agent = VexPlayerControlAI;
    Bindings bindings = VexUnitBaseAI::GetBindings();
    KV_ACTION(IsNewCommandAcquired);
    KV_ACTION(SetTrueWhenNewCommandReceive);
    KV_ACTION(ApplyNewCommand);
    KV_ACTION(CleanCommand);
    KV_ACTION(IsCommandMove);
    KV_ACTION(IsCommandChaseTargetToAttack);
    KV_ACTION(IsCommandSkillAreaMove);
    KV_ACTION(IsCommandSkillChase);
    KV_ACTION(IsCommandTownPortal);
    KV_ACTION(IsTargetEnemy);
    KV_ACTION(SetIndicatorOnTarget);
    KV_ACTION(IsAreaSkillOnRange);
    KV_ACTION(SetTrueWhenAreaSkillOnRange);
    KV_ACTION(IsTargetSkillOnRange);
    KV_ACTION(SetTrueWhenTargetSkillOnRange);
    KV_ACTION(ReportBackSkillOnRange);
    return bindings;
  }();
  return table;
}

void VexPlayerControlAI::OnUnitAliveProcess() {
  VexUnitBaseAI::OnUnitAliveProcess();
  // This also runs after each stun, so an order posted or active during the stun is dropped.
  newCommand = currentActiveCommand = Command::Invalid;
}

void VexPlayerControlAI::MoveCommand(Vec3 destination) {
  commandDesValue = destination;
  newCommand = Command::Move;
}

void VexPlayerControlAI::ChaseTargetCommand(UnitEntity* target) {
  commandTargetValue = target;
  newCommand = Command::ChaseTarget;
}

void VexPlayerControlAI::SkillAreaCommand(Vec3 destination, float range, OnSkillRange callback) {
  commandDesValue = destination;
  commandFloatValue = range;
  commandSkillDelegate = std::move(callback);
  newCommand = Command::GoToSkillArea;
}

void VexPlayerControlAI::SkillChaseCommand(UnitEntity* target, float range, OnSkillRange callback) {
  commandTargetValue = target;
  commandFloatValue = range;
  commandSkillDelegate = std::move(callback);
  newCommand = Command::ChaseSkillTarget;
}

void VexPlayerControlAI::StopCommand() {
  newCommand = Command::Invalid;
  // With the goal moved to where the unit stands, a move that starts here finds itself already
  // there and ends without walking.
  onMoveDestination = unitEntity.Position();
}

UnitEntity* VexPlayerControlAI::GetCurrentTarget() const {
  return IsDoing(Command::ChaseTarget) || IsDoing(Command::ChaseSkillTarget) ? onTargetUnit.Get()
                                                                             : nullptr;
}

TreeResult VexPlayerControlAI::TickApplyNewCommandAction() {
  // Emptying the slot keeps a post from being taken twice. If nothing was posted, the active
  // command becomes Invalid.
  currentActiveCommand = std::exchange(newCommand, Command::Invalid);
  if (IsDoing(Command::Move) || IsDoing(Command::GoToSkillArea))
    onMoveDestination = commandDesValue;
  if (IsDoing(Command::ChaseTarget) || IsDoing(Command::ChaseSkillTarget))
    onTargetUnit = commandTargetValue;
  if (IsDoing(Command::GoToSkillArea) || IsDoing(Command::ChaseSkillTarget)) {
    skillRange = commandFloatValue;
    skillDelegate = commandSkillDelegate;
  }
  // Must follow the assignment above, because the indicator is set from onTargetUnit.
  if (IsDoing(Command::ChaseSkillTarget)) TickSetIndicatorOnTargetAction();
  return Success;
}

TreeResult VexPlayerControlAI::TickCleanCommandAction() {
  currentActiveCommand = Command::Invalid;
  return Success;
}

TreeResult VexPlayerControlAI::TickIsTargetEnemyAction() {
  return Test(onTargetUnit && onTargetUnit->force != unitEntity.force);
}

TreeResult VexPlayerControlAI::TickSetIndicatorOnTargetAction() {
  if (unitEntity.IsPlayer()) GameWorld::Singleton()->SetTarget(onTargetUnit);
  return Success;
}

bool VexPlayerControlAI::IsAreaInSkillRange() const {
  // Both sides are squared and the limit itself is out: at range 5, a level offset of 3 and 4
  // gives 25 < 25, which fails.
  return SqrDistance(unitEntity.Position(), onMoveDestination) < skillRange * skillRange;
}

bool VexPlayerControlAI::IsTargetInSkillRange() const {
  return VexUtility::CheckTargetIsInRange(&unitEntity, onTargetUnit, skillRange);
}

TreeResult VexPlayerControlAI::TickReportBackSkillOnRangeAction() {
  if (!skillDelegate) {
    if (BuildOptionDefine::useDebugLog)
      Log::Info("Reporting delegate is set to null. This is wrong!");
    return Success;
  }
  skillDelegate();
  // After the skill the hero goes on to attack the same unit. This is only a post, so the chase
  // starts when the tree next applies a command.
  if (IsDoing(Command::ChaseSkillTarget) && onTargetUnit) ChaseTargetCommand(onTargetUnit);
  return Success;
}

}  // namespace kv
