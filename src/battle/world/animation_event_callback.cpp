#include "battle/world/animation_event_callback.h"

#include "engine/core/fields.h"

namespace kv {

KV_COMPONENT(AnimationEventCallback);

void AnimationEventCallback::AnimationEventCall() {
  // A copy, since the callback may set another.
  const std::function<void()> call = onceCall ? std::exchange(callback, nullptr) : callback;
  if (call) call();
}

void AnimationEventCallback::Describe(Fields& fields) {
  fields.Value("onceCall", onceCall);
  fields.Handler("AnimationEventCall", &AnimationEventCallback::AnimationEventCall);
}

}  // namespace kv
