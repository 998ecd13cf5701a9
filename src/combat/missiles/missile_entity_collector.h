// Tells a listener which enemies a missile touches as it flies.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "foundation/model/game.h"

namespace kv {

class MissileEntityCollector;
class MissileObject;
class UnitEntity;

class MissileEntityCollectorListener {
 public:
  virtual bool CheckCollectableCondition(UnitEntity& target) = 0;
  // Units have entered or left. The listener may return the missile to the pool.
  virtual void UnitCollectorHasChanged(MissileEntityCollector& collector) = 0;

 protected:
  ~MissileEntityCollectorListener() = default;
};

class MissileEntityCollector {
 public:
  explicit MissileEntityCollector(MissileObject& missile) : selfMissile(missile) {}

  // The listener must be the missile's owner, or outlive the flight.
  void StartCollecting(MissileEntityCollectorListener& newListener);
  void Stop() { isActive = false; }
  void SetForce(Info::Game::Team force) { team = force; }
  void SetRadius(float radius) { missileSize = radius; }

  void Init();
  void Update();
  void Destroy() { Init(); }

  // The units that entered in this update. A copy, as returning the missile empties the list.
  std::vector<UnitEntity*> RecentEnteredList() const { return recentEnteredList; }

  float missileSize = 0;
  Info::Game::Team team = Info::Game::Team::Neutral;  // Its enemies are collected.
  MissileObject& selfMissile;

 private:
  // Whether the unit entered, for one within reach, or left, for one out of reach.
  bool Enter(UnitEntity& unit);
  bool Leave(UnitEntity& unit) {
    // Most units are far from most missiles, and most missiles hold nobody.
    return !currentStoredList.empty() && std::erase(currentStoredList, &unit) > 0;
  }

  // Units and missiles are torn down together, so plain pointers do.
  std::vector<UnitEntity*> currentStoredList;
  std::vector<UnitEntity*> recentEnteredList;
  bool isActive = false;
  MissileEntityCollectorListener* listener = nullptr;
};

}  // namespace kv
