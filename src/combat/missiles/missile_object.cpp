/*
 * Runs one flight of a pooled missile from activation to return, and ties handles to that flight.
 * Each step checks the pause and the owner, then runs the mover, the collector and the timer in
 * that order. The use number tells flights of the same object apart, so the later stages are
 * skipped once an earlier one has ended the flight.
 */
#include "combat/missiles/missile_object.h"

#include <utility>

#include "battle/presentation/effects/effect_container.h"
#include "battle/world/unit_entity.h"
#include "combat/missiles/missile_factory.h"

namespace kv {

MissileHandle::MissileHandle(MissileObject* missile)
    : missile(missile), useNumber(missile ? missile->UseNumber() : 0) {}

MissileObject* MissileHandle::Get() const {
  // A handle taken in use 3 stays empty once the object is handed out again as use 4, even though
  // it is active.
  MissileObject* held = missile.Get();
  return held && held->active && held->UseNumber() == useNumber ? held : nullptr;
}

void MissileObject::OnActivate() {
  active = true;
  ++useNumber;
  SetActive(true);
}

void MissileObject::OnDeactivate(float effectDelay) {
  active = false;
  DisposeEffect(missileEffect, effectDelay);
}

// Clears what one flight set, so that the next user does not inherit it. The use number must
// survive, as old handles are compared with it.
void MissileObject::Init() {
  SetActive(false);
  mover.Init();
  collector.Init();
  owner.reset();
  receiveCallback = nullptr;
  timerCallback = nullptr;
  timer = 0;
  isPause = false;
  hitEffectName.clear();
  hitSoundName.clear();
  groundHitEffect = false;
  radius = 0;
  skillPreset = nullptr;
}

void MissileObject::SetFirePosition(const UnitEntity& shooter, Vec3 firePos) {
  // The offset turns with the shooter: two units forward land two units along its facing.
  SetPosition(shooter.Position() + FromToRotation(kForward, shooter.FacingDirection()) * firePos);
  // Its effect shows before its first step has turned it.
  SetRotation(shooter.Rotation());
}

void MissileObject::SetEffect(EffectWrapper* effect) {
  if (!effect || !effect->meshEffect) return;
  // Only reached with a usable replacement, so a missing effect leaves the present one running.
  RemoveEffect();
  Transform& body = *effect->meshEffect;
  body.Object().SetParent(&Object(), Keep::LocalPose);
  body.SetLocalPosition(kZero);
  body.SetLocalRotation(kNoRotation);
  effect->StartEffect(0, 1);
  missileEffect = effect;
}

void MissileObject::SetEffect(std::string_view effectName) {
  SetEffect(EffectContainer::Singleton().GetEffect(effectName));
}

void MissileObject::RemoveEffect() { DisposeEffect(missileEffect); }

void MissileObject::SetTimer(float time, CloseToTargetCallback receiver) {
  timer = time;
  timerCallback = std::move(receiver);
}

void MissileObject::UpdateStep(float deltaTime) {
  if (isPause) return;
  // Locked until the function returns, so a callback cannot lose its owner halfway. A missile that
  // was never given an owner skips the check, while one whose owner has expired is returned.
  const std::shared_ptr<const void> keepAlive = owner ? owner->lock() : nullptr;
  if (owner && !keepAlive) return MissileFactory::Singleton().DeactiveMissile(this);

  // Each stage can call back, and the callback can end this flight and even begin another.
  const MissileHandle flight = GetUse();
  mover.Update(deltaTime);
  if (flight) collector.Update();
  if (flight) UpdateTimer(deltaTime);
}

void MissileObject::UpdateTimer(float deltaTime) {
  if (!timerCallback) return;
  timer -= deltaTime;
  // Emptied before the call, so it fires once and the callback may set a new timer.
  if (timer <= 0) std::exchange(timerCallback, nullptr)(*this);
}

void MissileObject::Destroy() {
  active = false;
  RemoveEffect();
  collector.Destroy();
  EntityObject::Destroy();
}

}  // namespace kv
