// A unit's mind: it holds the agents of the unit's AI type, steps them, and tells them of damage.
#pragma once

#include <memory>

#include "battle/world/vex_component_base.h"

namespace kv {

class VexHeroAI;
class VexMonsterAI;
class VexPlayerControlAI;
class VexUnitBaseAI;

class VexComponent_AI final : public VexComponentBase {
 public:
  enum class AIType { Invalid, Minion, Hero, Neutral, Player, Tower, IdleUnit, Vevuzevo };

  // Towers and minions this near to a hero come to its help.
  static constexpr float kHelpRadius = 5;
  static constexpr float kHelpRadiusSqr2 = kHelpRadius * kHelpRadius;

  VexComponent_AI();
  ~VexComponent_AI() override;

  AIType aiType = AIType::Invalid;
  AIType changingAIType = AIType::Invalid;  // Applied after the next step.
  bool isStop = false;

  void SetType() override { type = Type::Ai; }
  void UpdateStep(float deltaTime) override;
  void Reset() override { SetEnabled(true); }
  void OnUnitActivated() override;

  // Unless forced, a unit that has agents keeps them.
  void SetAIType(AIType typeOfAI, bool forced);
  // A type that has no agents of its own leaves the present ones running.
  void SetAIType(AIType typeOfAI);
  void StopAI(bool value) { isStop = value; }

  // The per-type agent, or null if it is of another class. A change of type replaces it, so ask
  // each time rather than keeping the pointer.
  VexUnitBaseAI* UnitAI() const;
  VexHeroAI* HeroAI() const;
  VexMonsterAI* MonsterAI() const;
  VexPlayerControlAI* PlayerControlAI() const;
  VexUnitBaseAI* GetUnitBaseAI() const { return UnitAI(); }
  void SetUnitAICurrnetPathIndex(int index);

  // After every hit on this unit.
  void OnDamage(UnitEntity* attacker);
  void OnDamageNeutralMonster(UnitEntity& shooter);
  // The mark over an enemy of the player that has turned on a hero.
  void ShowAggro();

  // Taunts, marks and hits on the citadel steer nobody.
  void SetAggro(UnitEntity* /*target*/) {}
  void Attack(UnitEntity* /*target*/) {}
  void OnDamageCitadel(UnitEntity* /*shooter*/) {}

 private:
  void OnDamageHero(UnitEntity& attacker);

  std::unique_ptr<VexUnitBaseAI> baseAI;
};

}  // namespace kv
