// A tower's looks: its light, its ruin, and the range ring that warns the player's hero.
#pragma once

#include <array>

#include "battle/presentation/effects/effect_wrapper.h"
#include "engine/core/component.h"

namespace kv {

class UnitEntity;

class VexTowerEvent final : public Component {
 public:
  enum class CircleColor {
    None,
    Red,     // The tower is shooting at the hero.
    Green,   // The hero is nearing its range.
    Yellow,  // The hero is in range, but the tower is busy with another.
  };

  // Found or made at the first frame unless they are set.
  Handle<GameObject> aliveModel;
  Handle<GameObject> deadModel;

  CircleColor CurCircleColor() const { return curCircleColor; }
  float CurCircleAlpha() const { return curCircleAlpha; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void CreateRangeRing();
  void ShowRuin(bool isRuin);
  void CheckRangeByUserHero();
  void CircleOn(CircleColor color, float alpha);

  UnitEntity* tower = nullptr;
  float sqrAttackRange = 0;
  float delayedDeath = 0;                     // Seconds until the ruin shows.
  std::array<Handle<GameObject>, 4> circles;  // By colour; there is none for None.
  CircleColor curCircleColor = CircleColor::None;
  float curCircleAlpha = -1;
  EffectHandle aliveEffect;
};

}  // namespace kv
