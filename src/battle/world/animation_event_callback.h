// Lets code learn that an animation has reached one of its events.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace kv {

class AnimationEventCallback final : public Component {
 public:
  std::function<void()> callback;
  bool onceCall = true;

  void AnimationEventCall();

  void Describe(Fields& fields) override;
};

}  // namespace kv
