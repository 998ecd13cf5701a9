// The battle's pool of missiles. It grows on demand and never takes a missile back by itself.
#pragma once

#include <vector>

#include "combat/missiles/missile_object.h"
#include "engine/core/handle.h"

namespace kv {

class GameObject;

class MissileFactory {
 public:
  static MissileFactory& Singleton();
  static void Destroy();

  // The first free missile, or a new one.
  MissileObject& GetNewMissile();
  // One that is already following `target` from the trigger's launch point.
  MissileObject& GetNewMissile(UnitEntity& shooter, UnitEntity& target,
                               const Data::ProjectileTrigger& fireInfo);
  // Its effect lingers for `delay` seconds. A null missile is skipped.
  void DeactiveMissile(MissileObject* missileObj, float delay = 0);

  void UpdateStep(float deltaTime);
  void PauseAll(bool pause);
  void Dispose();

  int ActiveCount() const;

 private:
  MissileObject& AddNewMissile();

  std::vector<Handle<MissileObject>> missileStorage;
  Handle<GameObject> missileContainer;
};

}  // namespace kv
