/*
 * Shakes a transform by placing it at random points around a stored position. ShakeCamera starts
 * in DoShake from its configured values and runs until its intensity is used up. VexCameraShaker
 * takes its numbers from the caller and has two shakes, one that decays and one of constant reach
 * for a set time; both use originPosition.
 */
#include "battle/presentation/camera/shakers.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace kv {
namespace {

constexpr float kTwistPerIntensity = 0.1f;

Vec3 Jolt(float reach) { return Random::Engine().InsideUnitSphere() * reach; }

Quat Twisted(Quat rotation, float intensity) {
  for (int part = 0; part < rotation.length(); ++part) {
    // An intensity of 0.3 shifts each component of the quaternion by at most 0.03.
    rotation[part] += Random::Engine().Range(-intensity, intensity) * kTwistPerIntensity;
  }
  return rotation;
}

}  // namespace

KV_COMPONENT(ShakeCamera);
KV_COMPONENT(VexCameraShaker);

void ShakeCamera::Describe(Fields& fields) {
  fields.Value("shakePosition", shakePosition);
  fields.Value("shakeRotation", shakeRotation);
  fields.Value("shakeIntensity", shakeIntensity);
  fields.Value("shakeDecay", shakeDecay);
  fields.Handler("DoShake", &ShakeCamera::DoShake);
}

void ShakeCamera::DoShake() {
  originalPos = GetTransform().Position();
  originalRot = GetTransform().Rotation();
  currentShakeIntensity = shakeIntensity;
  isShakeRunning = true;
}

void ShakeCamera::OnFrame() {
  if (!isShakeRunning) return;
  Transform& transform = GetTransform();
  if (currentShakeIntensity <= 0) {
    isShakeRunning = false;
    return transform.SetPosition(originalPos);
  }
  // Measured from the stored position and not from the last jolt, so the jolts do not add up to a
  // drift.
  if (shakePosition) transform.SetPosition(originalPos + Jolt(currentShakeIntensity));
  if (shakeRotation) transform.SetRotation(Twisted(originalRot, currentShakeIntensity));
  // From 0.3 with a decay of 0.1 the shake lasts about three seconds. The decay has to be positive
  // for it to end.
  currentShakeIntensity -= Time::Delta() * shakeDecay;
}

void VexCameraShaker::Shake(float decay, float intensity) {
  originPosition = GetTransform().Position();
  Log::Info("Decay={} Intensity={}", decay, intensity);
  shakeIntensity = intensity;
  shakeDecay = decay;
}

void VexCameraShaker::CameraShake(float seconds, float amplitude) {
  originPosition = GetTransform().Position();
  shakeTime = seconds;
  shakeAmplitude = amplitude;
}

void VexCameraShaker::OnFrame() {
  if (shakeIntensity > 0) {
    GetTransform().SetPosition(originPosition + Jolt(shakeIntensity));
    shakeIntensity -= shakeDecay * Time::Delta();
  }
  // While both shakes run, this one sets the position last, so its jolt is the one that stays.
  if (shakeTime > 0) {
    GetTransform().SetPosition(originPosition + Jolt(shakeAmplitude));
    shakeTime -= Time::Delta();
  }
}

void VexCameraShaker::OnDestroyed() {
  if (singleton == this) singleton = nullptr;
}

}  // namespace kv
