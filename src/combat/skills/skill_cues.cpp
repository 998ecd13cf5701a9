/*
 * Starts the effect of a data trigger and plays hit sounds, leaving the caller to decide when.
 */
#include "combat/skills/skill_cues.h"

#include "battle/presentation/sound_container.h"
#include "battle/world/unit_entity.h"
#include "combat/look.h"

namespace kv {

EffectHandle PlayEffectTrigger(const Data::EffectTrigger& trigger, UnitEntity& owner,
                               UnitEntity* target, const TriggerPlayback& playback) {
  // Held from before its start: with a dead owner it is returned at once.
  const EffectHandle effect = Look::Of(&owner, trigger.name).Effect();
  if (!effect) return {};
  effect->SetEffectPosition(trigger, &owner, target, playback.detachTime);
  effect->SetBeamTarget(playback.beamTarget);
  // Place and beam are set before the start. A trigger's own play time wins, and one of 0 falls
  // back on the caller's default.
  effect->StartEffect(trigger.playTime != 0 ? trigger.playTime : playback.defaultPlayTime,
                      playback.speed);
  return effect;
}

void PlayHitSound(std::string_view name, UnitEntity& victim) {
  constexpr float kOwnPitch = 0;
  if (!name.empty()) SoundContainer::PlaySound(name, &victim, 0, false, kOwnPitch, kHitVolume);
}

}  // namespace kv
