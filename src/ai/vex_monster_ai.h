// The agent of a neutral monster: it knows its home, and who hit it first.
#pragma once

#include "ai/vex_unit_base_ai.h"

namespace kv {

class VexMonsterAI final : public VexUnitBaseAI {
 public:
  static constexpr float kFarDist = 7;  // The leash, measured from home.
  static constexpr float kFarDistPow = kFarDist * kFarDist;
  static constexpr float kNearDist = 1;
  static constexpr float kNearDistPow = kNearDist * kNearDist;

  using VexUnitBaseAI::VexUnitBaseAI;

  Vec3 originalPosition{0};
  Handle<UnitEntity> hittedTarget;

  const Bindings& GetBindings() const override;
  void OnUnitAliveProcess() override;

  // A later attacker is ignored while one is held.
  void HittingGolem(UnitEntity& hitter);
  void SetOriginalPosition(Vec3 position) { originalPosition = position; }

  Result TickIsFarFromOriginalPositionAction() { return Test(IsFarFromHome()); }
  Result TickSetTrueWhenFarFromOriginalPositionAction() { return SucceedWhen(IsFarFromHome()); }
  Result TickSetDestinationAsRetreatAction();
  Result TickIsSomeOneHittedMeAction() { return Test(hittedTarget); }
  Result TickSetTrueWhenSomeOneHitMeAction() { return SucceedWhen(hittedTarget); }
  Result TickSetSomeOneAsTargetAction();
  Result TickClearHittedInfoAction();
  // Fails after ten ticks, or at a new attacker.
  Result InitWaitOneSecondAction();
  Result TickWaitOneSecondAction();
  Result TickMonsterRecoverTenPercentOfHPPerSecondAction();

 private:
  bool IsFarFromHome() const;

  int waitTime = 0;  // Ticks.
};

}  // namespace kv
