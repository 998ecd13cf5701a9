// The agent of the player's hero. The controls post commands here, and its tree carries them out.
#pragma once

#include <functional>

#include "ai/vex_unit_base_ai.h"

namespace kv {

// Called once the hero has come within a skill's range.
using OnSkillRange = std::function<void()>;

class VexPlayerControlAI final : public VexUnitBaseAI {
 public:
  enum class Command { Invalid, Move, ChaseTarget, GoToSkillArea, ChaseSkillTarget, TownPortal };

  using VexUnitBaseAI::VexUnitBaseAI;

  const Bindings& GetBindings() const override;
  void OnUnitAliveProcess() override;

  // A post replaces one that the tree has not taken yet.
  void MoveCommand(Vec3 destination);
  void ChaseTargetCommand(UnitEntity* target);
  void SkillAreaCommand(Vec3 destination, float range, OnSkillRange callback);
  void SkillChaseCommand(UnitEntity* target, float range, OnSkillRange callback);
  void TownPortalCommand() { newCommand = Command::TownPortal; }
  // Withdraws the posted command. The active one goes on until the path follower is stopped.
  void StopCommand();

  Command NewCommand() const { return newCommand; }
  Command CurrentActiveCommand() const { return currentActiveCommand; }
  // Null unless the active command is about a unit.
  UnitEntity* GetCurrentTarget() const;

  Result TickIsNewCommandAcquiredAction() { return Test(newCommand != Command::Invalid); }
  Result TickSetTrueWhenNewCommandReceiveAction() {
    return SucceedWhen(newCommand != Command::Invalid);
  }
  Result TickApplyNewCommandAction();
  Result TickCleanCommandAction();

  Result TickIsCommandMoveAction() { return Test(IsDoing(Command::Move) && !IsUsingSkill()); }
  Result TickIsCommandChaseTargetToAttackAction() { return Test(IsDoing(Command::ChaseTarget)); }
  Result TickIsCommandSkillAreaMoveAction() { return Test(IsDoing(Command::GoToSkillArea)); }
  Result TickIsCommandSkillChaseAction() { return Test(IsDoing(Command::ChaseSkillTarget)); }
  Result TickIsCommandTownPortalAction() { return Test(IsDoing(Command::TownPortal)); }

  Result TickIsTargetEnemyAction();
  Result TickSetIndicatorOnTargetAction();
  Result TickIsAreaSkillOnRangeAction() { return Test(IsAreaInSkillRange()); }
  Result TickSetTrueWhenAreaSkillOnRangeAction() { return SucceedWhen(IsAreaInSkillRange()); }
  Result TickIsTargetSkillOnRangeAction() { return Test(IsTargetInSkillRange()); }
  Result TickSetTrueWhenTargetSkillOnRangeAction() { return SucceedWhen(IsTargetInSkillRange()); }
  Result TickReportBackSkillOnRangeAction();

 private:
  bool IsDoing(Command command) const { return currentActiveCommand == command; }
  bool IsAreaInSkillRange() const;
  bool IsTargetInSkillRange() const;

  // The posted command.
  Command newCommand = Command::Invalid;
  Vec3 commandDesValue{0};
  Handle<UnitEntity> commandTargetValue;
  float commandFloatValue = -1;
  OnSkillRange commandSkillDelegate;

  // The one being carried out.
  Command currentActiveCommand = Command::Invalid;
  float skillRange = 0;
  OnSkillRange skillDelegate;
};

}  // namespace kv
