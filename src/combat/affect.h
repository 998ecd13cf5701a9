// The one road by which damage and heals reach a unit.
#pragma once

#include "combat/combat_stats.h"

namespace kv {
class UnitEntity;
}

// A shooter may be null (the world itself, or a unit that is gone); its stats then read as 0.
// Any damage call can kill the shooter as well as the victim, through reflection or a counter.
namespace kv::Affect {

// The skill data may hold other numbers. They count as magical, but pass magical immunity.
enum class DamageType { Physical = 0, Magical = 1 };

enum class AdditionalOption {
  None = 0,
  ForceCriricalHit = 1,
  ReflectionHit = 2,  // A returned hit. It is never returned again, which ends the exchange.
};

// Flags that describe how a hit turned out.
enum class AffectType {
  None = 0,
  Critical = 1,
  Invincible = 2,
  Shield = 4,
  PropertyImmune = 8,
  Reflect = 16,
  Evade = 32,
  Counter = 64,
  PhysicalImunity = 128,
  MagicalImunity = 256,
  SynastryImunity = 512,
  NormalAttackImunity = 1024,
};

constexpr AffectType operator|(AffectType a, AffectType b) {
  return static_cast<AffectType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAny(AffectType flags, AffectType wanted) {
  return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

// Each returns the damage that the victim finally took.
float ApplyAffect(UnitEntity* shooter, UnitEntity& victim, float damage,
                  AdditionalOption additionalHitOption = AdditionalOption::None);
float ApplyAffect(UnitEntity* shooter, UnitEntity& victim, float damage, DamageType damageType,
                  AdditionalOption additionalHitOption = AdditionalOption::None);
float ApplyAffectNormalAttack(UnitEntity* shooter, UnitEntity& victim, float damage,
                              DamageType damageType,
                              AdditionalOption additionalHitOption = AdditionalOption::None);

// Returns the amount healed, including any part beyond full life.
float ApplyHeal(UnitEntity* shooter, UnitEntity& target, float healPoint);

// Kills a living unit that has no life left, unless one of its passives averts the death.
void CheckDeath(UnitEntity& victim, UnitEntity* killer);

// The last steps of a hit. A negative amount is a heal.
void ApplyActualInfluenceToUnit(UnitEntity* shooter, UnitEntity& victim, float damage);
void DisplayDamage(UnitEntity* shooter, UnitEntity& victim, float damage, AffectType affectType,
                   DamageType damageType);
void Statistics(CombatStats::Stats* attack, CombatStats::Stats& defense, float damage,
                AffectType affectType, DamageType damageType);

}  // namespace kv::Affect
