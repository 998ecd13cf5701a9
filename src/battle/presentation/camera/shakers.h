// Components that shake their object about the place where it stood. No scene has one at present.
#pragma once

#include "engine/core/component.h"

namespace kv {

// A shake that dies away, and then puts the object's position back.
class ShakeCamera final : public Component {
 public:
  bool shakePosition = false;
  bool shakeRotation = false;
  float shakeIntensity = 0.8f;
  float shakeDecay = 1;  // Intensity lost per second.

  void DoShake();

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  Vec3 originalPos{0};
  Quat originalRot = kNoRotation;
  float currentShakeIntensity = 0;
  bool isShakeRunning = false;
};

// Leaves the object where its last jolt put it.
class VexCameraShaker final : public Component {
 public:
  // Null in a scene without one.
  static VexCameraShaker* Singleton() { return singleton; }

  // Loses `decay` of its intensity each second.
  void Shake(float decay, float intensity);
  // Keeps its strength for that many seconds, and wins over the other kind.
  void CameraShake(float seconds, float amplitude);

 private:
  static inline VexCameraShaker* singleton = nullptr;

  void OnCreated() override { singleton = this; }
  void OnFrame() override;
  void OnDestroyed() override;

  Vec3 originPosition{0};
  float shakeIntensity = 0;
  float shakeDecay = 0;
  float shakeTime = 0;
  float shakeAmplitude = 0;
};

}  // namespace kv
