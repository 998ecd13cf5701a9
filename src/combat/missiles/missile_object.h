// A pooled projectile. It deals no damage itself: the skill that fired it does, when called back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/presentation/effects/effect_wrapper.h"
#include "battle/world/entity_object.h"
#include "combat/missiles/missile_entity_collector.h"
#include "combat/missiles/missile_handle.h"
#include "combat/missiles/missile_mover.h"
#include "foundation/data/skill_data.h"

namespace kv {

class MissileObject final : public EntityObject {
 public:
  // May return the missile to the pool, take it again or replace itself.
  using CloseToTargetCallback = std::function<void(MissileObject&)>;

  // For the pool.
  void OnActivate();
  void OnDeactivate(float effectDelay);
  void Init();

  // The owner is kept alive through each callback, so those may hold it by plain pointer. Once it
  // is gone the missile returns itself to the pool.
  void SetOwner(std::weak_ptr<const void> newOwner) { owner = std::move(newOwner); }
  // `firePos` is an offset in the shooter's own frame.
  void SetFirePosition(const UnitEntity& shooter, Vec3 firePos);
  // Starts the effect and carries it along. A missing one is skipped.
  void SetEffect(EffectWrapper* effect);
  void SetEffect(std::string_view effectName);
  void RemoveEffect();
  void SetReceiver(CloseToTargetCallback receiver) { receiveCallback = std::move(receiver); }
  // A time of 0 fires at the first update.
  void SetTimer(float time, CloseToTargetCallback receiver);
  void SetPause(bool pause) { isPause = pause; }

  void UpdateStep(float deltaTime) override;
  void Destroy() override;

  MissileHandle GetUse() { return this; }
  unsigned UseNumber() const { return useNumber; }

  bool active = false;  // Handed out and not yet returned.
  MissileMover mover{*this};
  MissileEntityCollector collector{*this};
  EffectHandle missileEffect;
  CloseToTargetCallback receiveCallback;

  // The firing skill's notes to its own callbacks.
  std::string hitEffectName;
  bool groundHitEffect = false;
  std::string hitSoundName;
  float radius = 0;
  const Data::SkillPreset* skillPreset = nullptr;

 private:
  void UpdateTimer(float deltaTime);

  std::optional<std::weak_ptr<const void>> owner;
  CloseToTargetCallback timerCallback;
  float timer = 0;
  bool isPause = false;
  unsigned useNumber = 0;
};

}  // namespace kv
