// Plays a unit's animations through its animator's "State". Without an animator it does nothing.
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "foundation/data/animation_define.h"

namespace kv {

class Animator;

class EntityAnimation {
 public:
  explicit EntityAnimation(Animator* animator);

  Handle<Animator> selfAnimator;
  // The last animation forced; plain playing does not record it.
  Data::AnimationDefine currentAni = Data::AnimationDefine::None;

  // Moves to the animation; one that plays once and is nearly over starts again.
  void PlayAnimatiron(Data::AnimationDefine animation);
  void ForcedPlayAnimation(Data::AnimationDefine animation);
  // Starts the named state at once, with no cross-fade.
  void PlayAnimationInstance(std::string_view stateName);
  void StartAnimation() {}
  void StopAnimation() {}
  // The animation that was asked for last.
  Data::AnimationDefine RequestedAnimation() const;

  // The speed of the whole animator.
  float AnimationSpeed() const;
  void SetAnimationSpeed(float speed);
  // The speed of one animation.
  void SetAnimationSpeed(Data::AnimationDefine animation, float speed);
  // In seconds; -1 when the unit has no such clip.
  float GetAnimationLength(Data::AnimationDefine animation) const;
  // Any animation counts as playing in the frame of a request and the next, which gives the
  // animator time to enter the state.
  bool IsCurrentStatePlaying(Data::AnimationDefine animation) const;

  void UpdateStep() {
    if (waitForOneFrame) {
      waitForOneFrame = notYetStartAnimation = false;
    } else {
      waitForOneFrame = notYetStartAnimation;
    }
  }

 private:
  bool notYetStartAnimation = false;
  bool waitForOneFrame = false;
};

}  // namespace kv
