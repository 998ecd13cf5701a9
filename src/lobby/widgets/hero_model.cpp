/*
 * Puts a hero's model on a stage and drives its animator through the integer "State". Pose sets a
 * pose and starts a routine that later returns the model to idle, while Rest does so at once. The
 * animator is looked up at each call, so with no model both do nothing.
 */
#include "lobby/widgets/hero_model.h"

#include "app/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/layers.h"
#include "engine/core/template.h"
#include "foundation/model/unit.h"

namespace kv {
namespace {

constexpr std::string_view kState = "State";
constexpr int kIdle = static_cast<int>(Data::AnimationDefine::Idle);

// The pose lasts as long as the state that it leaves.
Routine EndPose(Handle<Animator> animator) {
  co_await NextFrame();
  // The handle is tested again after each wait, as Show may have destroyed the model in the
  // meantime.
  if (animator && animator->IsInTransition()) co_await WaitSeconds(animator->CurrentState().length);
  if (animator) animator->SetInteger(kState, kIdle);
}

}  // namespace

void HeroModel::Show(const Info::Unit& hero, GameObject& stage) {
  if (object) {
    object->SetActive(false);  // It would still be drawn in this frame.
    object->Destroy();
  }
  const std::shared_ptr<Template> model = GameManager::LoadUnit(hero.ModelPath());
  object = model ? Instantiate(*model, &stage) : nullptr;
  if (!object) return;

  object->SetSiblingIndex(0);
  Transform& transform = object->GetTransform();
  transform.SetLocalPosition(kZero);
  transform.SetLocalRotation(kNoRotation);
  transform.SetLocalScale(kOne);
  object->SetLayerRecursively(Layers::Index("3DUI"));
}

void HeroModel::Pose(Component& owner, Data::AnimationDefine pose) const {
  Animator* animator = FindAnimator();
  // A pose holds until EndPose or Rest sets idle again, so repeated calls do not restart it.
  if (!animator || animator->GetInteger(kState) != kIdle) return;
  animator->SetInteger(kState, static_cast<int>(pose));
  owner.StartRoutine(EndPose(animator));
}

void HeroModel::Rest() const {
  if (Animator* animator = FindAnimator()) animator->SetInteger(kState, kIdle);
}

Animator* HeroModel::FindAnimator() const {
  return object ? object->GetComponentInChildren<Animator>() : nullptr;
}

}  // namespace kv
