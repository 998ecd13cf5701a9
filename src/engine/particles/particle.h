// One particle. Only its birth is stored: all else follows from its age, so nothing is stepped.
#pragma once

#include <random>
#include <vector>

#include "engine/particles/particle_look.h"
#include "engine/render/graphics.h"

namespace kv {

struct Particle {
  const ParticleEmitter* emitter = nullptr;
  Rect sprite;
  int order = 0;  // Of its emitter within the system.
  float birth = 0;
  float life = 0;  // Infinite for a held one.
  Vec3 start{0};
  Vec3 velocity{0};
  float gravity = 0;
  float size = 0;
  float rotation = 0;
  float spin = 0;

  // Number `index` of a burst of `count`, in its system's own space.
  static Particle Emit(const ParticleEmitter& emitter, const ParticleStyle& style, int index,
                       int count, std::minstd_rand& random);

  Vec3 PositionAt(float age) const;
  Vec3 VelocityAt(float age) const;
  float RotationAt(float age) const;
};

// Turns the particles of one system into quads for one view.
class ParticleMesher {
 public:
  ParticleMesher(const ParticleStyle& style, const Mat4& toWorld, const View& view,
                 std::vector<BatchVertex>& quads);

  // `presence` fades a held particle in and out.
  void Add(const Particle& particle, float age, float presence);

 private:
  struct Sample;

  void AddQuad(const Sample& sample, Vec3 from, Vec3 along, Vec3 across);
  void AddStrip(const Sample& sample, Vec3 direction, bool flat);
  void AddBand(const Sample& sample, Vec3 side, Vec3 up, Vec3 ahead);
  void AddSpike(const Sample& sample);

  const ParticleStyle& style;
  const Mat4& toWorld;
  const View& view;
  std::vector<BatchVertex>& quads;
  float worldScale;
  Quat worldRotation;
};

}  // namespace kv
