/*
 * Keeps one curtain behind a handle and makes it from its prefab when that handle is empty.
 * Starting a change locks input, shows the curtain and leaves the callback with the curtain's
 * AnimationEventCallback.
 */
#include "lobby/widgets/co_scene_change_animation.h"

#include <utility>

#include "battle/presentation/input_manager.h"
#include "battle/world/animation_event_callback.h"
#include "engine/core/template.h"

namespace kv {
namespace {

Handle<COSceneChangeAnimation> instance;

}  // namespace

KV_COMPONENT(COSceneChangeAnimation);

COSceneChangeAnimation* COSceneChangeAnimation::Singleton() {
  if (!instance) {
    const GameObject* object = Instantiate("Prefabs/UI/COSceneChagneAnimation");
    instance = object ? object->GetComponent<COSceneChangeAnimation>() : nullptr;
  }
  return instance;
}

void COSceneChangeAnimation::StartChange(Action endCallBack) {
  if (IsChanging()) return;
  COSceneChangeAnimation* curtain = Singleton();
  if (!curtain) {
    endCallBack();
    return;
  }
  InputManager::Lock();
  curtain->SetActive(true);
  curtain->GetComponent<AnimationEventCallback>()->callback = std::move(endCallBack);
}

bool COSceneChangeAnimation::IsChanging() { return instance && instance->Object().IsActiveSelf(); }

// Gives back the lock that StartChange took; without this, input would stay locked after the
// curtain has gone.
void COSceneChangeAnimation::OnDisabled() { InputManager::Unlock(); }

}  // namespace kv
