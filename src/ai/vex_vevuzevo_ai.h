// The hero agent on a leash: it notes where a fight began, and when it has been drawn too far.
#pragma once

#include "ai/vex_hero_ai.h"

namespace kv {

class VexVevuzevoAI final : public VexHeroAI {
 public:
  static constexpr float kMaxRetreatDist = 9;
  static constexpr float kMaxRetreatDistPow = kMaxRetreatDist * kMaxRetreatDist;

  using VexHeroAI::VexHeroAI;

  const Bindings& GetBindings() const override;
  void OnUnitAliveProcess() override;

  Result TickRecordCurrentPositionAction();
  Result InitSetTrueWhenGoneTooFarAction() { return retreatRangeCheckCounter.MakeDue(); }
  Result TickSetTrueWhenGoneTooFarAction();
  Result TickDidGoneTooFarAction() { return Test(isGoneTooFar); }
  Result TickSetRetreatPositionAction();
  Result TickClearRetreatPointAction();

 private:
  Cadence retreatRangeCheckCounter;
  bool isGoneTooFar = false;
  Vec3 retreatPosition{0};
};

}  // namespace kv
