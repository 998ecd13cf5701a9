// The ripple that answers a press on a battle control.
#pragma once

#include "battle/presentation/effects/effect_container.h"
#include "engine/core/game_object.h"

namespace kv {

// With `asChild` the ripple is drawn in the control's own place in the canvas, and hides with it.
inline void PlayTouchEffect(GameObject& control, bool asChild = false) {
  constexpr float kSeconds = 1;
  EffectWrapper* effect = EffectContainer::Singleton().GetEffect("BattleUITouch");
  if (!effect) return;
  if (asChild) effect->meshEffect->Object().SetParent(&control);
  effect->SetToAttachOnTarget(&control.GetTransform());
  effect->StartEffect(kSeconds);
}

}  // namespace kv
