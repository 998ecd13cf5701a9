#include "foundation/dev/scene_helpers.h"

namespace kv {
namespace {

// Handles empty themselves, so a global reset has nothing to do here.
Handle<VexCoroutineManager> routineHost;
Handle<VexTransition> transition;

}  // namespace

KV_COMPONENT(VexCoroutineManager);
KV_COMPONENT(VexTransition);
KV_COMPONENT(VexDontIncludeOnOldPhones);

RoutineHandle VexCoroutineManager::PlayCoroutine(Routine routine) {
  if (!routineHost || routineHost->Object().IsAwaitingDestruction()) {
    routineHost = GameObject::Create("GlobalCoroutine")->AddComponent<VexCoroutineManager>();
  }
  return routineHost->StartRoutine(std::move(routine));
}

VexTransition* VexTransition::Singleton() { return transition; }

void VexTransition::Destroy() { transition = nullptr; }

void VexTransition::OnCreated() { transition = this; }

}  // namespace kv
