// A piece of behaviour on an object. Subclasses override the hooks that they need.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace kv {

class Fields;

class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  // Lists the fields and handlers that layouts may name. It is called often, and does nothing else.
  virtual void Describe(Fields&) {}

  // Not yet usable in a constructor.
  GameObject& Object() const { return *object; }
  Transform& GetTransform() const { return object->GetTransform(); }

  template <class T>
  T* GetComponent() const {
    return object->GetComponent<T>();
  }

  // Shows or hides the whole object.
  void SetActive(bool active) { object->SetActive(active); }

  // A disabled component gets no frame hooks, but its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  bool IsActiveAndEnabled() const { return enabled && object->IsActiveInHierarchy(); }

  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Runs the routine up to its first wait. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutines(std::string_view name);
  void StopAllRoutines();

 protected:
  // As soon as the component is on its object: before its fields are read, and whether or not the
  // object is active.
  virtual void OnAttached() {}

  // Once, when the object is first active, even if the component is disabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}

  // Once, before the first frame hook and after all created hooks of the scene.
  virtual void OnFirstFrame() {}
  virtual void OnDisabled() {}

  // Only if OnCreated has run.
  virtual void OnDestroyed() {}

  // The object or one of its ancestors has a new parent; it has gained, lost or reordered children.
  virtual void OnHierarchyChanged() {}
  virtual void OnChildrenChanged() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // Within each of the hooks below, a lower order runs earlier; equal ones run oldest first.
  virtual int Order() const { return 0; }

 private:
  friend class FrameHooks;
  friend class GameObject;
  friend class Instantiation;
  friend class RoutineScheduler;
  friend class Scene;
  friend class Runtime;

  enum Hook { kFixedStep, kFrame, kPose, kLateFrame, kPlace, kHookCount };

  // In the order of a frame; routines resume between OnFrame and OnPose. A hook that is not
  // overridden takes its component off that hook's list, so it is never visited again.
  virtual void OnFixedStep() { unwantedHooks |= 1 << kFixedStep; }
  virtual void OnFrame() { unwantedHooks |= 1 << kFrame; }
  virtual void OnPose() { unwantedHooks |= 1 << kPose; }
  virtual void OnLateFrame() { unwantedHooks |= 1 << kLateFrame; }
  // Places what only a picture shows, such as a field over its unit. It runs after the late hooks
  // where there is a window, and with none only if the engine was asked to place all the same, so
  // nothing that the game decides may be done here.
  virtual void OnPlace() { unwantedHooks |= 1 << kPlace; }

  // Runs whichever hooks the present state of component and object calls for.
  void Refresh();
  void Retire();

  GameObject* object = nullptr;
  uint64_t serial = 0;
  int routineCount = 0;
  uint8_t unwantedHooks = 0;
  uint8_t listedHooks = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;  // Between OnEnabled and OnDisabled.
  bool started = false;
  bool retired = false;
};

// Makes a component type known to layouts by name.
class ComponentType {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  ComponentType(std::string_view name, Factory factory);

  static Factory Find(std::string_view name);
};

// Write KV_COMPONENT(Type); once, in the type's source file.
#define KV_COMPONENT(Type)                               \
  static const ::kv::ComponentType kComponentType##Type( \
      #Type, []() -> std::unique_ptr<::kv::Component> { return std::make_unique<Type>(); })

}  // namespace kv
