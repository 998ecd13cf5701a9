// What only heroes do: mind their life, go home, flee tower fire and try their skills.
#pragma once

#include "ai/vex_unit_base_ai.h"

namespace kv {

class VexHeroAI : public VexUnitBaseAI {
 public:
  using VexUnitBaseAI::VexUnitBaseAI;

  bool attackByTower = false;     // An enemy structure has hit the hero.
  bool isReturnComplete = false;  // The recall has brought it home.
  bool isTownPortal = false;      // TryTownPortal has started a recall.

  const Bindings& GetBindings() const override;
  void ForgetLastLife() override;

  void SetAttackByTower() { attackByTower = true; }
  void SetRetrunComplete(bool isComplete) { isReturnComplete = isComplete; }
  // Scans once a second, and answers false in between.
  bool CheckAroundEnemy();
  // Draws one of the three skills and tries it on the target. Every hero draws alike.
  bool UseSkill(int heroCode, int swings);

  // "Below 40" is below a quarter.
  Result TickIsHPBelow40Action();
  Result TickSetTrueWhenHPBelow40Action();
  Result TickWaitForHPToBeFullAction();

  Result TickSetBaseAsDestinationAction();
  // Fails once no enemy has been seen for a while, when a recall is the quicker way.
  Result TickMoveToBaseAction();
  Result TickTryTownPortalAction();
  Result TickIsMoveAction();

  Result TickSetTrueWhenAttackByTowerAction();
  Result TickInDangerByTowerAction();
  Result TickEscapeTowerRangeAction();

  Result InitUseSkillIfItsPossibleAction();
  Result TickUseSkillIfItsPossibleAction() { return SucceedWhen(!IsUsingSkill()); }
  Result TickInitializeAttackCounterAction();
  Result TickIncrementAttackCounterAction();

  // The game has no items, skill patterns or points for an AI hero to spend.
  Result TickDoHeroNeedToBuyItemAction();
  Result TickBuyItemRelatedToHeroTypeAction() { return Success; }
  Result TickPickSkillPatternAction() { return Success; }
  void UseUpAllSkillPoint() {}
  void UseUpAllFeaturePoint() {}

 private:
  bool IsLifeBelow(double ratio) const;
  bool IsInHealingZone() const;
  Result GiveUpWalking();

  int currentAILevel = 0;
  int attackCounter = 0;  // Swings since the last skill.
  float checkAroundEnemyTime = 0;
  float noEnemeyTime = 0;
  Handle<UnitEntity> opponentTower;
};

}  // namespace kv
