// Effects at whose end the bearer leaves the fight: for good, or for its base.
#pragma once

#include "combat/buffs/buff_base.h"

namespace kv {

// However it ends, the bearer dies.
class BuffSelfDestruct final : public BuffBase {
 public:
  static constexpr Code kCode = Code::SelfDestruct;
  explicit BuffSelfDestruct(float duration) : BuffBase(kCode, duration) {}

 private:
  void OnBuffAffectEnd() override;
};

// The recall: a channel that takes the bearer home. Damage does not break it.
class BuffTownPortal final : public BuffBase {
 public:
  static constexpr Code kCode = Code::TownPortal;
  static constexpr float kPortalWaitingTime = 3;
  BuffTownPortal() : BuffBase(kCode, kPortalWaitingTime) {}

  void OnTownPortalInterrupt();

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualStart() override;
  void OnBuffVisualEnd() override;
  void GoHome();

  float currentLeftOverTime = kPortalWaitingTime;
};

}  // namespace kv
