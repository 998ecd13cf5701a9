// A hero's record of the match, and the rules that credit kills and assists.
#pragma once

#include <array>

#include "battle/world/vex_component_base.h"

namespace kv {

class VexComponent_Achievement final : public VexComponentBase {
 public:
  // Heroes have the ids below this.
  static constexpr int kHeroCount = 10;

  int killCount = 0;
  int assistCount = 0;
  int deathCount = 0;
  int comboKill = 0;
  int comboAssist = 0;
  int comboDeath = 0;
  // By hero id: the turn in which that hero last hit or helped this one; 0 is never.
  std::array<int, kHeroCount> attacker{};
  int killTime = 0;  // The turn of the last hero kill.
  int killCountMinion = 0;
  int killCountTower = 0;
  int killCountMonster = 0;
  int killCountUpo = 0;
  int levelUp = 0;  // Levels gained.
  int skill = 0;    // Skills cast.
  int recall = 0;

  void SetType() override { type = Type::Achievement; }
  bool Initialize() override;

  // A hero has hit this one. Those who lately helped the attacker share in it.
  void SetAttack(const UnitEntity& attackerUnit);
  // An ally has helped this one.
  void SetAssist(const UnitEntity& assistor);

  void Kill(const UnitEntity& victim);
  void Assist(const UnitEntity& victim);
  // Counts this hero's death, and credits the kill and the assists. The killer may be null.
  void Death(UnitEntity* killer);

 private:
  UnitEntity* EnemyHero(int id) const;
  UnitEntity* LatestAttacker() const;
};

}  // namespace kv
