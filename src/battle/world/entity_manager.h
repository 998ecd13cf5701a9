// The registry of a battle's units: it gives out ids, steps them in order and finds one to reuse.
#pragma once

#include <vector>

#include "battle/world/entity_object.h"

namespace kv {

class UnitEntity;

class EntityManager {
 public:
  // Made on first use.
  static EntityManager& Singleton();
  // Destroys every entity and drops the registry.
  static void Destroy();
  // Destroys the summoned units and puts every other one back in the pool.
  static void Reset();

  EntityManager();

  // In the order of registration. It grows while it is walked, so walk it by index.
  std::vector<EntityObject*> entityList;
  int count = 0;  // The next id.

  bool AddEntity(EntityObject* entity);
  void UpdateStep(float deltaTime);

  UnitEntity* GetEntity(int id) const;
  UnitEntity* FindDeactivatedEntity(EntityObject::Type type, int code, Team force) const;
  // Whether a unit of that kind exists, in any state.
  bool IsLoad(EntityObject::Type type, int code, Team force) const;

  // These three destroy what they remove.
  void Remove(EntityObject& entity);
  void RemoveEnemy();
  void Dispose();

 private:
  Handle<GameObject> entityContainer;
};

}  // namespace kv
