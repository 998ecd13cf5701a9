/*
 * Drives a component's life from its flags. SetEnabled and Retire change a flag and then call
 * Refresh, which compares the state wanted now with the one last announced and runs the hooks for
 * the difference. Component types register in a table by name, where Find looks them up.
 */
#include "engine/core/component.h"

#include <map>

#include "engine/core/frame_hooks.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace kv {
namespace {

// Held inside a function because KV_COMPONENT registers from static constructors in other source
// files, whose order is not fixed.
std::map<std::string_view, ComponentType::Factory>& Factories() {
  static std::map<std::string_view, ComponentType::Factory> factories;
  return factories;
}

}  // namespace

void Component::SetEnabled(bool enable) {
  enabled = enable;
  Refresh();
}

void Component::DestroyComponent() { Scene::Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (retired || !object->IsActiveInHierarchy()) return {};
  return RoutineScheduler::Start(*this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) { RoutineScheduler::Stop(*this, name); }

void Component::StopAllRoutines() { RoutineScheduler::Stop(*this, std::nullopt); }

// Each flag is set before its hook runs, since the hook may come back here through SetActive.
void Component::Refresh() {
  if (!created && !retired && object->IsActiveInHierarchy()) {
    created = true;
    OnCreated();
  }
  // Worked out after OnCreated, since that hook may itself have disabled or retired the component.
  const bool shouldRun = created && !retired && IsActiveAndEnabled();
  if (shouldRun == running) return;
  running = shouldRun;
  if (running) {
    FrameHooks::Enlist(*this);
    OnEnabled();
  } else {
    OnDisabled();
  }
}

void Component::Retire() {
  // A second call does nothing, so OnDestroyed runs at most once. With the flag set, Refresh can
  // disable but no longer create or enable.
  if (std::exchange(retired, true)) return;
  StopAllRoutines();
  Refresh();
  if (created) OnDestroyed();
}

ComponentType::ComponentType(std::string_view name, Factory factory) {
  Factories()[name] = factory;
}

ComponentType::Factory ComponentType::Find(std::string_view name) {
  const auto found = Factories().find(name);
  return found != Factories().end() ? found->second : nullptr;
}

}  // namespace kv
