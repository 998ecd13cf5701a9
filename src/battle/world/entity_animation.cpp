/*
 * Drives an animator in two ways: by its "State" number, which lets the animator choose the
 * transition, and by playing a state by name, which jumps there. A request also raises
 * notYetStartAnimation, which the second UpdateStep after it clears; until then
 * IsCurrentStatePlaying cannot rely on the animator's own state.
 */
#include "battle/world/entity_animation.h"

#include "engine/anim/animator.h"

namespace kv {
namespace {

constexpr std::string_view kStateParameter = "State";
// From this share of its length on, a clip that plays once counts as over.
constexpr float kNearlyOver = 0.9f;

}  // namespace

EntityAnimation::EntityAnimation(Animator* animator) : selfAnimator(animator) {}

void EntityAnimation::PlayAnimatiron(Data::AnimationDefine animation) {
  if (!selfAnimator) return;
  notYetStartAnimation = true;
  const AnimatorStateInfo state = selfAnimator->CurrentState();
  // A finished clip is restarted by name, because asking for the same number again would change
  // nothing. At 0.95 of its length it restarts; at 0.5 it plays on.
  if (!state.loop && state.normalizedTime >= kNearlyOver) selfAnimator->Play(ToString(animation));
  if (RequestedAnimation() != animation) {
    selfAnimator->SetInteger(kStateParameter, static_cast<int>(animation));
  }
}

void EntityAnimation::ForcedPlayAnimation(Data::AnimationDefine animation) {
  if (!selfAnimator) return;
  notYetStartAnimation = true;
  currentAni = animation;
  // Written even when the number is the same, and without restarting a clip that is nearly over.
  selfAnimator->SetInteger(kStateParameter, static_cast<int>(animation));
}

void EntityAnimation::PlayAnimationInstance(std::string_view stateName) {
  if (selfAnimator) selfAnimator->Play(stateName);
}

Data::AnimationDefine EntityAnimation::RequestedAnimation() const {
  if (!selfAnimator) return Data::AnimationDefine::None;
  // The request is read back from the animator's parameter, so it also reflects a value set there
  // by other code.
  return static_cast<Data::AnimationDefine>(selfAnimator->GetInteger(kStateParameter));
}

float EntityAnimation::AnimationSpeed() const { return selfAnimator ? selfAnimator->Speed() : 1; }

void EntityAnimation::SetAnimationSpeed(float speed) {
  if (selfAnimator) selfAnimator->SetSpeed(speed);
}

// Each animation's speed is the parameter named by its number.
void EntityAnimation::SetAnimationSpeed(Data::AnimationDefine animation, float speed) {
  if (selfAnimator) selfAnimator->SetFloat(std::to_string(static_cast<int>(animation)), speed);
}

float EntityAnimation::GetAnimationLength(Data::AnimationDefine animation) const {
  return selfAnimator ? selfAnimator->ClipLength(ToString(animation)).value_or(-1) : -1;
}

bool EntityAnimation::IsCurrentStatePlaying(Data::AnimationDefine animation) const {
  if (!selfAnimator) return false;
  // The name is not compared here: the answer is true for whichever animation is asked about.
  if (notYetStartAnimation) return true;
  const std::string_view name = ToString(animation);
  // During a transition the state being entered already counts, before it becomes the current one.
  if (const auto next = selfAnimator->NextState(); next && next->name == name) return true;
  const AnimatorStateInfo state = selfAnimator->CurrentState();
  return state.name == name && state.normalizedTime < 1;
}

}  // namespace kv
