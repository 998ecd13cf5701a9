// The sights and sounds that normal attacks and active skills play alike.
#pragma once

#include <string_view>

#include "battle/presentation/effects/effect_wrapper.h"
#include "foundation/data/skill_data.h"

namespace kv {

class Transform;
class UnitEntity;

inline constexpr float kHitVolume = 0.5f;

// How an effect trigger is played.
struct TriggerPlayback {
  float defaultPlayTime = 0;  // For a trigger that gives none.
  float detachTime = 0;
  float speed = 1;
  Transform* beamTarget = nullptr;
};

// Empty when the effect cannot be found.
EffectHandle PlayEffectTrigger(const Data::EffectTrigger& trigger, UnitEntity& owner,
                               UnitEntity* target, const TriggerPlayback& playback);

// Skips an empty name.
void PlayHitSound(std::string_view name, UnitEntity& victim);

}  // namespace kv
