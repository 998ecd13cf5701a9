// The presets that move the caster without striking anyone.
#pragma once

#include "combat/skills/presets/preset_action.h"

namespace kv::Presets {

// Leaps away from the target, or back to where the run last teleported from. The first row is
// (distance, seconds, 0 for always straight back).
void Backstep(SkillSpecialAttack& skill, const Data::SkillPreset& preset);

enum class TeleportStep { Vanish, Travel, Arrive };

// Blinks, untouchable for a moment, to the place that `bulletCount` names.
class Teleport final : public SteppedAction<TeleportStep> {
 public:
  using SteppedAction::SteppedAction;
  void Interrupt() override { SetHidden(false); }

 private:
  enum Mode { kBeforeTarget = 0, kBehindTarget = 1, kBack = 2, kStay = 3 };

  bool Update() override;
  bool Vanish();
  void Arrive();
  std::optional<Vec3> Destination() const;
  void SetHidden(bool isHidden);

  Vec3 approach{0};
};

enum class BurrowStep { Dive, Tunnel, Surface, Recover };

// Tunnels toward the target, healing as it goes: rows (speed, seconds), (percent of life a second).
class Burrow final : public SteppedAction<BurrowStep> {
 public:
  using SteppedAction::SteppedAction;
  void Interrupt() override { DisposeEffect(tempEffect); }

 private:
  bool Update() override;
  void Dive();
  void Tunnel();
  float TunnelTime() const { return preset.SharedValue(0, 1); }
  bool IsOutOfLife() const;

  EffectHandle tempEffect;
};

}  // namespace kv::Presets
