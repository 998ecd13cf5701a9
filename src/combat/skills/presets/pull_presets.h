// The presets that drag their victims. Neither moves a structure or an immune unit.
#pragma once

#include "combat/skills/presets/preset_action.h"

namespace kv::Presets {

enum class PullingHitStep { Seize, Hold, Pull, Strike };

// Stuns the enemies within `radius` of the target, draws them into a huddle there and strikes them.
class PullingHit final : public SteppedAction<PullingHitStep> {
 public:
  using SteppedAction::SteppedAction;

 private:
  bool Update() override;
  void Seize(const UnitEntity& target);
  void Pull();
  void Strike();

  Vec3 pullPoint{0};
  std::vector<Handle<UnitEntity>> collectingUnits;
};

// Hauls the units around the target in front of the caster, in `bulletSpeed` seconds.
class PullingToMe final : public PresetAction {
 public:
  using PresetAction::PresetAction;

 private:
  bool Update() override;
  void Seize(UnitEntity& target);

  std::optional<Vec3> pullPoint;
  std::vector<Handle<UnitEntity>> collectingUnits;
};

}  // namespace kv::Presets
