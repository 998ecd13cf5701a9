// A unit's tally of the match: what it did to others and what others did to it.
#pragma once

#include <string>

namespace kv {

// Adds the whole part of `amount` without overflowing.
void AddToTally(int& tally, float amount);

class CombatStats {
 public:
  struct Stats {
    int physicalDamage = 0;
    int magicalDamage = 0;
    float hitCount = 0;  // Avoided hits and new shields count too.
    int criticalCount = 0;
    int stuntCount = 0;  // Stuns attempted, refused or not.
    int knockbackCount = 0;
    int airboneCount = 0;
    int confusionCount = 0;  // Temptations attempted.
    int evasionCount = 0;
    int reflectCount = 0;
    int counterCount = 0;
    int stunResistanceCount = 0;
    int knockbackResistanceCount = 0;
    int airboneResistanceCount = 0;
    int comaTransImunityCount = 0;  // Crowd control kept off by coma immunity.
    int vampiric = 0;
    int magicalAbsorption = 0;
    int skillPhysicalDamage = 0;
    int skillMagicalDamage = 0;
    int skillCount = 0;
    int skill2Count = 0;
    int elementalCount = 0;
    int healing = 0;
    int regeneration = 0;
    int shield = 0;

    void Reset() { *this = Stats(); }
    // Debug texts of the record, read as an attack record or as a defence record.
    std::string Attack() const;
    std::string Defense() const;
  };

  Stats attack;
  Stats defense;

  void Reset() { *this = CombatStats(); }
  int TotalDamage() const;
  std::string ToString() const;

  // Tallies do not combine: each of these gives an empty one.
  CombatStats operator+(const CombatStats&) const { return {}; }
  CombatStats operator-(const CombatStats&) const { return {}; }
  CombatStats operator*(float) const { return {}; }
};

}  // namespace kv
