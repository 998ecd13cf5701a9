/*
 * Keeps the monsters of each camp together, so that an attack can be answered by all of them and
 * the camp's fall can be noticed. AddMonster makes a camp on first use; the other methods only
 * look one up, and an unknown number has no effect.
 */
#include "battle/world/monster_group_manager.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_monster_ai.h"
#include "battle/world/unit_entity.h"
#include "engine/core/global_reset.h"

namespace kv {
namespace {

constexpr float kCampRespawnTime = 3000;

const GlobalReset kReset([] { MonsterGroupManager::SingleTon().Clear(); });

}  // namespace

MonsterGroupManager& MonsterGroupManager::SingleTon() {
  static MonsterGroupManager instance;
  return instance;
}

void MonsterGroupManager::AddMonster(UnitEntity& monster) {
  groupList[monster.group].monsterList.emplace_back(&monster);
}

void MonsterGroupManager::SetAttackTarget(int group, UnitEntity& target) {
  const auto camp = groupList.find(group);
  if (camp == groupList.end()) return;
  for (const UnitEntity* monster : camp->second.monsterList) {
    VexMonsterAI* agent = monster ? monster->AI()->MonsterAI() : nullptr;
    if (agent) agent->HittingGolem(target);
  }
}

bool MonsterGroupManager::IsAllDead(int group) {
  const auto found = groupList.find(group);
  if (found == groupList.end()) return false;
  MonsterGroup& camp = found->second;
  // A time above zero marks a camp already found dead, so its monsters are not looked at again.
  if (camp.respawnTime > 0) return true;
  const auto isAlive = [](const UnitEntity* monster) { return monster && monster->isAlive; };
  // Monsters that no longer exist count as dead.
  if (std::ranges::any_of(camp.monsterList, isAlive)) return false;
  camp.respawnTime = kCampRespawnTime;
  return true;
}

}  // namespace kv
