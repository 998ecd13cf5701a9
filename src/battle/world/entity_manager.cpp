/*
 * Owns the one registry of entities, which is made on demand and steps its entities in order of
 * registration. AddEntity gives an id and moves the object under a shared container; UpdateStep
 * first runs down delayed activations, then steps what is active. Removal takes an entity off the
 * list before destroying it. Loops that may remove walk a copy of the list, while the stepping
 * loop uses an index because the list may grow.
 */
#include "battle/world/entity_manager.h"

#include "battle/world/unit_entity.h"
#include "engine/core/global_reset.h"
#include "engine/core/scene.h"

namespace kv {
namespace {

constexpr std::string_view kContainerName = "EntityContainer";

std::unique_ptr<EntityManager> instance;
// Drops only the registry: unlike Destroy, it does not destroy the entities.
const GlobalReset kReset([] { instance.reset(); });

bool IsOfKind(const EntityObject& entity, EntityObject::Type type, int code, Team force) {
  return entity.code == code && entity.type == type && entity.force == force;
}

void CountDownActivation(EntityObject& entity, float deltaTime) {
  entity.activationTime -= deltaTime;
  // With a delay of 0.05 and steps of 0.02, the time left goes 0.03, 0.01, -0.01, so the change
  // comes on the third step.
  if (entity.activationTime > 0) return;
  // Deactivate without a delay leaves activationTime as it is, so the overshoot is cleared here.
  entity.activationTime = 0;
  if (entity.activation == EntityObject::ActivationType::WaitToActivate) {
    entity.Activate();
  } else {
    entity.Deactivate();
  }
}

}  // namespace

EntityManager& EntityManager::Singleton() {
  if (!instance) instance = std::make_unique<EntityManager>();
  return *instance;
}

void EntityManager::Destroy() {
  // The instance is still set during Dispose, so a call to Singleton() from there gets this
  // registry and does not make a new one.
  if (instance) instance->Dispose();
  instance.reset();
}

void EntityManager::Reset() {
  if (!instance) return;
  // A copy, since Remove erases from the list being walked.
  for (EntityObject* entity : std::vector(instance->entityList)) {
    auto* unit = dynamic_cast<UnitEntity*>(entity);
    if (!unit) continue;
    if (unit->isSummoned) {
      instance->Remove(*unit);
    } else {
      unit->Reset();
    }
  }
}

EntityManager::EntityManager() : entityContainer(Scene::Find(kContainerName)) {
  if (!entityContainer) entityContainer = GameObject::Create(std::string(kContainerName));
}

bool EntityManager::AddEntity(EntityObject* entity) {
  if (!entity) return false;
  // The count only goes up here, so the id of a removed entity is not given out again by this
  // registry.
  entity->instanceID = count++;
  entity->Object().SetParent(entityContainer);
  entityList.push_back(entity);
  return true;
}

void EntityManager::UpdateStep(float deltaTime) {
  for (size_t index = 0; index < entityList.size(); ++index) {
    // Refers to the entity and not to its place in the list, so it stays valid if a step registers
    // more and the list reallocates.
    EntityObject& entity = *entityList[index];
    // Comes before the step: an entity whose wait ends now is stepped at once, and one that is now
    // deactivated is not.
    if (entity.activationTime > 0) CountDownActivation(entity, deltaTime);
    if (entity.IsActivated()) entity.UpdateStep(deltaTime);
  }
}

UnitEntity* EntityManager::GetEntity(int id) const {
  const auto found = std::ranges::find(entityList, id, &EntityObject::instanceID);
  // Null also when the id belongs to an entity that is not a unit, such as a missile.
  return found == entityList.end() ? nullptr : dynamic_cast<UnitEntity*>(*found);
}

UnitEntity* EntityManager::FindDeactivatedEntity(EntityObject::Type type, int code,
                                                 Team force) const {
  const auto found = std::ranges::find_if(entityList, [&](const EntityObject* entity) {
    // Entities that were never activated, or that still wait for a delayed change, are not offered
    // for reuse.
    return entity->activation == EntityObject::ActivationType::Deactivated &&
           IsOfKind(*entity, type, code, force);
  });
  return found == entityList.end() ? nullptr : dynamic_cast<UnitEntity*>(*found);
}

bool EntityManager::IsLoad(EntityObject::Type type, int code, Team force) const {
  return std::ranges::any_of(
      entityList, [&](const EntityObject* entity) { return IsOfKind(*entity, type, code, force); });
}

void EntityManager::Remove(EntityObject& entity) {
  // Destroys only what was still registered, so removing an entity twice does nothing the second
  // time.
  if (std::erase(entityList, &entity) > 0) entity.Destroy();
}

void EntityManager::RemoveEnemy() {
  for (EntityObject* entity : std::vector(entityList)) {
    if (entity->force == Team::Red) Remove(*entity);
  }
}

void EntityManager::Dispose() {
  // Without their container the entities have gone too, with the scene.
  if (entityContainer) {
    for (EntityObject* entity : entityList) entity->Destroy();
  }
  entityList.clear();
}

}  // namespace kv
