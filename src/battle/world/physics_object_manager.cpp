/*
 * Lends out ragdolls and takes them back after a set time. GetPhysicsObject picks one,
 * StartSimulate marks it in use and starts a routine, and that routine flings the body and later
 * calls Dispose, which makes it free again. The manager owns the ragdolls, and is made again on
 * the next use after it is destroyed.
 */
#include "battle/world/physics_object_manager.h"

#include "app/game_manager.h"
#include "engine/core/global_reset.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/rigidbody.h"

namespace kv {
namespace {

constexpr std::string_view kContainerName = "PhysicsObjectContainer";
constexpr float kFlingSpeed = 250;

std::unique_ptr<PhysicsObjectManager> instance;
const GlobalReset kReset([] { instance.reset(); });

}  // namespace

PhysicsObject::PhysicsObject(GameObject* object) : obj(object) {
  const GameObject* rig = object ? object->Child(0) : nullptr;
  if (const GameObject* body = rig ? rig->Child(0) : nullptr) {
    selfRigidBody = body->GetComponent<Rigidbody>();
  }
  Show(false);
}

void PhysicsObject::Show(bool isShown) {
  if (obj) obj->SetActive(isShown);
}

void PhysicsObject::StartSimulate(const Transform& unit, float disposeTime, Vec3 forceVector) {
  // Without a body the ragdoll is never marked in use, so it stays free and is handed out again.
  if (!selfRigidBody) return;
  // Stops the routine of an earlier fling, which would otherwise hide the ragdoll in the middle of
  // this one.
  Dispose();
  inUse = true;
  Show(true);
  obj->GetTransform().SetPosition(unit.Position());
  obj->GetTransform().SetLocalRotation(unit.LocalRotation());
  // A reused body would keep the motion of its last fling.
  selfRigidBody->velocity = selfRigidBody->angularVelocity = kZero;
  selfRigidBody->GetTransform().SetPosition(unit.Position());
  releaseRoutine = GameManager::Singleton().StartRoutine(Release(disposeTime, forceVector));
}

Routine PhysicsObject::Release(float delayTime, Vec3 forceVector) {
  // The body must start from its new place.
  co_await NextFrame();
  // Only the direction of the force counts, not its length; a zero vector gives no push.
  if (selfRigidBody) selfRigidBody->AddVelocityChange(Normalized(forceVector) * -kFlingSpeed);
  co_await WaitSeconds(delayTime);
  Dispose();
}

void PhysicsObject::Dispose() {
  inUse = false;
  Show(false);
  releaseRoutine.Stop();
}

void PhysicsObject::Destroy() {
  Dispose();
  if (obj) obj->Destroy();
}

PhysicsObjectManager& PhysicsObjectManager::Singleton() {
  if (!instance) instance = std::make_unique<PhysicsObjectManager>();
  return *instance;
}

void PhysicsObjectManager::Destroy() {
  // The scene objects are destroyed first, as dropping the instance only stops the routines.
  if (instance) instance->Dispose(true);
  instance.reset();
}

PhysicsObjectManager::PhysicsObjectManager()
    : container(Scene::Find(kContainerName)),
      physicsObjectPrefab(GameManager::LoadUnit("Prefabs/Characters/Deriradid_1_1Ragdoll")) {
  if (!container) container = GameObject::Create(std::string(kContainerName));
}

void PhysicsObjectManager::SetEnabled(bool enable) {
  enabled = enable;
  if (container) container->SetActive(enable);
}

// The ragdoll is not reserved here: two calls with no StartSimulate between them return the same
// one. The reference survives growth of the list, which holds pointers, but not a Dispose with
// `clean`.
PhysicsObject& PhysicsObjectManager::GetPhysicsObject() {
  for (const auto& ragdoll : physicsObjectList) {
    if (!ragdoll->inUse) return *ragdoll;
  }
  GameObject* object = physicsObjectPrefab ? Instantiate(*physicsObjectPrefab, container) : nullptr;
  return *physicsObjectList.emplace_back(std::make_unique<PhysicsObject>(object));
}

void PhysicsObjectManager::Dispose(bool clean) {
  for (const auto& ragdoll : physicsObjectList) clean ? ragdoll->Destroy() : ragdoll->Dispose();
  if (clean) physicsObjectList.clear();
}

}  // namespace kv
