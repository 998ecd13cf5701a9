// The neutral camps, so that a hit on one monster rouses its whole camp.
#pragma once

#include <map>
#include <vector>

#include "engine/core/handle.h"

namespace kv {

class UnitEntity;

class MonsterGroupManager {
 public:
  struct MonsterGroup {
    std::vector<Handle<UnitEntity>> monsterList;
    float respawnTime = 0;
  };

  static MonsterGroupManager& SingleTon();

  std::map<int, MonsterGroup> groupList;  // By camp number.

  void Initialize() {}
  void Clear() { groupList.clear(); }
  void AddMonster(UnitEntity& monster);
  void SetAttackTarget(int group, UnitEntity& target);
  bool IsAllDead(int group);
  // A camp that has fallen stays empty.
  void StartRespawn(int /*group*/) {}
};

}  // namespace kv
