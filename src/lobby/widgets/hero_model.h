// A hero's model on a stage, which strikes a pose when asked.
#pragma once

#include "engine/core/component.h"
#include "foundation/data/animation_define.h"

namespace kv {

namespace Info {
class Unit;
}

class Animator;

class HeroModel {
 public:
  // Replaces the model shown. A hero with no model leaves the stage empty.
  void Show(const Info::Unit& hero, GameObject& stage);

  // Ignored unless the model is idle. `owner` runs the routine that ends the pose.
  void Pose(Component& owner, Data::AnimationDefine pose) const;
  void Rest() const;

 private:
  Animator* FindAnimator() const;

  Handle<GameObject> object;
};

}  // namespace kv
