/*
 * Keeps the turn in which other heroes last hit or helped this one, and turns that table into
 * kills and assists when it dies. SetAttack and SetAssist fill the table during the fighting.
 * Death reads it and calls Kill or Assist on the records of the heroes it credits, so one death
 * changes several components and their team totals.
 */
#include "battle/world/vex_component_achievement.h"

#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"

namespace kv {
namespace {

// How many turns a hit stays worth a kill or an assist, and a kill part of a streak.
constexpr int kKillCreditTurns = 25;
constexpr int kAssistCreditTurns = 50;
constexpr int kComboTurns = 50;
constexpr int kMaxComboKill = 3;
constexpr int kMaxComboDeath = 7;

int Turn() { return Info::Game::Singleton().turn; }

// Only a hit later than this turn counts.
int CreditCutoff(int turns) { return std::max(0, Turn() - turns); }

bool HasHeroID(const UnitEntity& unit) {
  return unit.instanceID >= 0 && unit.instanceID < VexComponent_Achievement::kHeroCount;
}

}  // namespace

bool VexComponent_Achievement::Initialize() {
  attacker.fill(0);
  return true;
}

void VexComponent_Achievement::SetAttack(const UnitEntity& attackerUnit) {
  if (!HasHeroID(attackerUnit)) return;
  attacker[attackerUnit.instanceID] = Turn();
  const VexComponent_Achievement* helped = attackerUnit.Achievement();
  if (!helped) return;
  // Takes over the attacker's helpers: if B helped A in turn 90 and A hits in turn 100, B is
  // entered here with 90. EnemyHero leaves out this hero's own side, whose hits on A stand in the
  // same table.
  for (int id = 0; id < kHeroCount; ++id) {
    if (helped->attacker[id] > attacker[id] && EnemyHero(id)) attacker[id] = helped->attacker[id];
  }
}

void VexComponent_Achievement::SetAssist(const UnitEntity& assistor) {
  if (&assistor != unitEntity && HasHeroID(assistor)) attacker[assistor.instanceID] = Turn();
}

void VexComponent_Achievement::Kill(const UnitEntity& victim) {
  if (victim.IsHero()) {
    ++killCount;
    ++unitEntity->TeamInfo().killCount;
    comboDeath = 0;
    // A streak stops at kMaxComboKill, so a fourth quick kill starts again at 1.
    const bool extendsCombo = Turn() < killTime + kComboTurns && comboKill < kMaxComboKill;
    comboKill = extendsCombo ? comboKill + 1 : 1;
    killTime = Turn();
  } else if (victim.IsMinion()) {
    ++killCountMinion;
  } else if (victim.IsTower()) {
    ++killCountTower;
  } else if (victim.IsNeutral()) {
    ++killCountMonster;
  }
}

void VexComponent_Achievement::Assist(const UnitEntity& /*victim*/) {
  ++assistCount;
  ++unitEntity->TeamInfo().assistCount;
  ++comboAssist;
  comboDeath = 0;
}

void VexComponent_Achievement::Death(UnitEntity* killer) {
  if (killer && killer->summoner) killer = killer->summoner;
  // A summon has been replaced by its summoner above. For a minion or a tower the latest hero
  // attacker gets the kill, or nobody if none is recent enough.
  if (killer && !killer->IsHero()) killer = LatestAttacker();
  if (killer) killer->Achievement()->Kill(*unitEntity);

  ++deathCount;
  ++unitEntity->TeamInfo().deathCount;
  comboDeath = std::min(comboDeath + 1, kMaxComboDeath);
  for (int id = 0; id < kHeroCount; ++id) {
    if (attacker[id] <= CreditCutoff(kAssistCreditTurns)) continue;
    UnitEntity* hero = EnemyHero(id);
    if (hero && hero != killer) hero->Achievement()->Assist(*unitEntity);
  }
  comboKill = comboAssist = 0;
}

UnitEntity* VexComponent_Achievement::EnemyHero(int id) const {
  UnitEntity* hero = GameWorld::Singleton()->GetHero(id);
  return hero && hero->force != unitEntity->force ? hero : nullptr;
}

UnitEntity* VexComponent_Achievement::LatestAttacker() const {
  UnitEntity* latest = nullptr;
  int latestTurn = CreditCutoff(kKillCreditTurns);
  for (int id = 0; id < kHeroCount; ++id) {
    UnitEntity* hero = EnemyHero(id);
    // At turn 30 the cutoff is 5, so a hit in turn 6 counts and one in turn 5 does not. Equal
    // turns go to the lower id.
    if (!hero || attacker[id] <= latestTurn) continue;
    latest = hero;
    latestTurn = attacker[id];
  }
  return latest;
}

}  // namespace kv
