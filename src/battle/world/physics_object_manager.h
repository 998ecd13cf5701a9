// A pool of ragdolls: bodies that can be flung from where a unit stands.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Rigidbody;
class Template;

class PhysicsObject {
 public:
  // The body is on the first child of the object's first child.
  explicit PhysicsObject(GameObject* object);
  ~PhysicsObject() { releaseRoutine.Stop(); }
  PhysicsObject(const PhysicsObject&) = delete;

  bool inUse = false;
  Handle<GameObject> obj;
  Handle<Rigidbody> selfRigidBody;

  void Show(bool isShown);
  // Flings it against `forceVector`, and frees it `disposeTime` seconds later.
  void StartSimulate(const Transform& unit, float disposeTime, Vec3 forceVector);
  // Hides it and frees it for reuse.
  void Dispose();
  void Destroy();

 private:
  Routine Release(float delayTime, Vec3 forceVector);

  RoutineHandle releaseRoutine;
};

class PhysicsObjectManager {
 public:
  // Made on first use.
  static PhysicsObjectManager& Singleton();
  static void Destroy();

  PhysicsObjectManager();

  bool Enabled() const { return enabled; }
  void SetEnabled(bool enable);
  // The first free ragdoll, or a new one.
  PhysicsObject& GetPhysicsObject();
  // Frees every ragdoll or, with `clean`, destroys it.
  void Dispose(bool clean);

 private:
  Handle<GameObject> container;
  std::vector<std::unique_ptr<PhysicsObject>> physicsObjectList;
  std::shared_ptr<Template> physicsObjectPrefab;
  bool enabled = false;
};

}  // namespace kv
