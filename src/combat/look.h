// Takes a pooled visual effect, places it and starts it, all in one expression:
//   Look::Shared("Passive_Revival").On(unit).Play(3);
// An effect that has no name or cannot be found is simply not shown.
#pragma once

#include <string>
#include <string_view>

#include "battle/presentation/effects/effect_wrapper.h"
#include "engine/core/math.h"

namespace kv {

class Transform;
class UnitEntity;

class Look {
 public:
  // Lifetimes for effects that play once.
  static constexpr float kShortBurstSeconds = 1;
  static constexpr float kBurstSeconds = 2;
  static constexpr float kLongBurstSeconds = 3;

  static Look Shared(std::string_view name);
  // Looks in the folder of the caster's character first.
  static Look Of(const UnitEntity* caster, std::string_view name);
  // `stem` followed by "S", "M" or "XL", to fit the unit's body.
  static Look Fitted(std::string_view stem, const UnitEntity& unit);
  // A notice that floats over `anchor` for a moment.
  static void ShowIcon(std::string_view name, Transform& anchor);

  // These follow their anchor.
  Look On(const UnitEntity& unit) const;
  Look On(Transform& anchor, float towardsCamera = 0, Vec3 offset = Vec3(0)) const;
  Look TurningWith(Transform& anchor) const;
  // These stay where they are put.
  Look At(Vec3 position) const;
  Look TurnedTo(Quat rotation) const;
  Look OnFloorUnder(UnitEntity& unit) const;

  // For a caller that places or starts it by other means. Null when there is none.
  EffectWrapper* Effect() const { return effect; }

  // A lifetime of 0 keeps it showing until it is disposed.
  EffectHandle Play(float lifetime) const;

 private:
  explicit Look(EffectWrapper* effect) : effect(effect) {}

  EffectWrapper* effect;
};

}  // namespace kv
