// Plays one or more particle looks on its object. Its clock runs headless too, at no cost per
// frame; the particles themselves exist only where there is a picture to draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/render/renderer.h"

namespace kv {

// Deactivation clears it, and activation starts it again.
class ParticleSystem final : public Renderer {
 public:
  ParticleSystem() : Renderer("Materials/Particle") {}

  ParticleStyle style;
  int maxParticles = 1000;
  bool playOnEnable = true;

  void Describe(Fields& fields) override;

  // Goes on when paused, starts over when stopped or over, and otherwise does nothing.
  void Play();
  void Pause();

  // Emits no more; the particles that exist live on.
  void Stop();

  bool IsPlaying() const;

  // Whether it has particles or is yet to emit some.
  bool IsAlive() const;

  // Seconds since it started, at its own speed.
  float PlayTime() const;

  float SimulationSpeed() const { return speed; }
  void SetSimulationSpeed(float newSpeed);

  int ParticleCount() const { return static_cast<int>(particles.size()); }

  Bounds WorldBounds() const override;
  void Advance() override;
  void Draw(const View& view) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void SetClock(float time);
  float LookTime() const { return PlayTime() - style.delay; }
  float EmissionEnd(const ParticleEmitter& emitter) const;
  float HoldEnd() const;
  void EmitDue(const ParticleLook& look, const ParticleEmitter& emitter, int order, float now);
  void PinToWorld(Particle& particle, float now) const;

  std::vector<std::shared_ptr<ParticleLook>> looks;
  float speed = 1;
  bool started = false;
  bool paused = false;
  float stopTime = kInfinity;

  // The clock read `baseTime` when the frame's clock read `baseStamp`.
  float baseTime = 0;
  double baseStamp = 0;

  std::vector<Particle> particles;
  std::minstd_rand random;
  float emittedUntil = -1;
  Vec3 lastPosition{0};
};

}  // namespace kv
