#include "engine/particles/particle.h"

namespace kv {
namespace {

using Form = ParticleEmitter::Form;
using Shape = ParticleEmitter::Shape;

// Above the ground's own small bumps, and above shadows.
constexpr float kGroundLift = 0.06f;

float Between(Vec2 range, std::minstd_rand& random) {
  return Lerp(range.x, range.y, std::generate_canonical<float, 24>(random));
}

// The way that something covers in `seconds` from a speed of 1, when it loses `drag` per second.
float Travel(float seconds, float drag) {
  return drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
}

// The unit vector that lies `degrees` clockwise from `ahead`, towards `side`.
Vec3 Bearing(float degrees, Vec3 side = kRight, Vec3 ahead = kForward) {
  return side * std::sin(degrees * kDegToRad) + ahead * std::cos(degrees * kDegToRad);
}

struct Spawn {
  Vec3 position{0};  // In units of the style's size.
  Vec3 outward{0};
};

// `share` spreads the particles of a burst evenly, from 0 to 1.
Spawn SpawnIn(const ParticleEmitter& emitter, const ParticleStyle& style, float share,
              std::minstd_rand& random) {
  Vec3 outward = Bearing(share * 360);
  float radius = emitter.radius;
  switch (emitter.shape) {
    case Shape::Point: return {};
    case Shape::Circle: break;
    case Shape::Disc: radius *= std::sqrt(Between({0, 1}, random)); break;
    case Shape::Arc: outward = Bearing((share - 0.5f) * style.arc); break;
    case Shape::Sphere: {
      const float height = Between({-1, 1}, random);
      outward = outward * std::sqrt(1 - height * height) + kUp * height;
      break;
    }
    case Shape::Box:
      return {{Between({-radius, radius}, random), 0, share * style.length / style.size}, kZero};
  }
  return {outward * radius, outward};
}

Color32 Premultiplied(Color color, float glow) {
  return Color32::From(
      {color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - glow)});
}

}  // namespace

Particle Particle::Emit(const ParticleEmitter& emitter, const ParticleStyle& style, int index,
                        int count, std::minstd_rand& random) {
  const float jitter = emitter.life ? Between({0, 1}, random) : 0.5f;
  const Spawn spawn = SpawnIn(emitter, style, (index + jitter) / count, random);
  const float unit = emitter.fixed ? 1 : style.size;

  Particle particle;
  particle.emitter = &emitter;
  particle.life = emitter.life ? Between(*emitter.life, random) : kInfinity;
  particle.start = spawn.position * style.size + emitter.offset * unit + kUp * emitter.lift;
  particle.velocity = spawn.outward * (Between(emitter.speed, random) * style.size);
  particle.velocity.y += Between(emitter.rise, random) * unit;
  particle.velocity.z += Between(emitter.forward, random) * unit;
  particle.gravity = emitter.gravity * unit;
  particle.size = Between(emitter.size, random) * unit;
  particle.rotation = Between(emitter.rotation, random);
  particle.spin = Between(emitter.spin, random);
  return particle;
}

Vec3 Particle::PositionAt(float age) const {
  const Vec3 position =
      start + velocity * Travel(age, emitter->drag) - kUp * (gravity * age * age / 2);
  const bool orbits = emitter->orbit != 0 && !emitter->world;
  return orbits ? AngleAxis(emitter->orbit * age, kUp) * position : position;
}

Vec3 Particle::VelocityAt(float age) const {
  return velocity * std::exp(-emitter->drag * age) - kUp * (gravity * age);
}

float Particle::RotationAt(float age) const {
  return rotation + spin * Travel(age, emitter->spinDrag);
}

// A particle as it is now, in world space.
struct ParticleMesher::Sample {
  const ParticleEmitter& emitter;
  Rect sprite;
  Vec3 position;
  Vec3 outward;  // From the system's axis.
  float size;
  float rotation;
  Color color;
  Color32 vertexColor;
};

ParticleMesher::ParticleMesher(const ParticleStyle& style, const Mat4& toWorld, const View& view,
                               std::vector<BatchVertex>& quads)
    : style(style),
      toWorld(toWorld),
      view(view),
      quads(quads),
      worldScale(Length(Vec3(toWorld[0]))),
      worldRotation(LookRotation(toWorld[2], toWorld[1])) {}

void ParticleMesher::Add(const Particle& particle, float age, float presence) {
  const ParticleEmitter& emitter = *particle.emitter;
  const float progress = emitter.life ? age / particle.life : glm::fract(age / emitter.cycle);
  Color color = emitter.color.In(style);
  if (emitter.endColor) color = Lerp(color, emitter.endColor->In(style), progress);
  color.a *= emitter.alpha.At(progress) * presence;

  const Vec3 local = particle.PositionAt(age);
  Vec3 position = emitter.world ? local : Vec3(toWorld * Vec4(local + style.offset, 1));
  position += view.TowardsEye(position) * (emitter.nearer * worldScale);
  // What covers an area shows its true size from the first; other things grow in.
  const bool area = emitter.form == Form::Ground || emitter.form == Form::Band;
  const float growth = emitter.scale.At(progress) * (area ? Lerp(0.85f, 1, presence) : presence);
  const Sample sample{emitter,
                      particle.sprite,
                      position + kUp * (area ? kGroundLift : 0),
                      worldRotation * Normalized(Flat(local)),
                      particle.size * growth * worldScale,
                      particle.RotationAt(age),
                      color,
                      Premultiplied(color, emitter.glow)};
  if (sample.size <= 0 || color.a <= 0) return;

  switch (emitter.form) {
    case Form::Ground:
      return AddStrip(sample, Vec3(toWorld * Vec4(Bearing(sample.rotation), 0)), true);
    case Form::Axis: return AddStrip(sample, Vec3(toWorld[2]), false);
    case Form::Upright: return AddStrip(sample, kUp, false);
    case Form::Streak: {
      const Vec3 velocity = particle.VelocityAt(age);
      return AddStrip(sample, emitter.world ? velocity : worldRotation * velocity, false);
    }
    case Form::Band: {
      const Quat plane = worldRotation * AngleAxis(emitter.tilt, kForward);
      return AddBand(sample, plane * kRight, plane * kUp, plane * kForward);
    }
    case Form::Ring: return AddBand(sample, view.Right(), -view.Forward(), view.Up());
    case Form::Spike: return AddSpike(sample);
    case Form::Billboard: {
      const Vec3 up = Bearing(sample.rotation, view.Right(), view.Up()) * sample.size;
      const Vec3 along = Cross(up, view.Forward()) * emitter.aspect;
      return AddQuad(sample, sample.position - along * emitter.pivot, along, up);
    }
  }
}

// The sprite's x runs `along` from `from`, and its y is centred.
void ParticleMesher::AddQuad(const Sample& sample, Vec3 from, Vec3 along, Vec3 across) {
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    quads.push_back({from + along * corner.x + across * (corner.y - 0.5f),
                     sample.sprite.Min() + sample.sprite.Size() * corner, sample.vertexColor});
  }
}

// A sprite that points along `direction`, and either lies flat or rolls to face the eye. A
// stretched one takes the style's length, in units of `direction`.
void ParticleMesher::AddStrip(const Sample& sample, Vec3 direction, bool flat) {
  constexpr int kMostTiles = 64;
  const ParticleEmitter& emitter = sample.emitter;
  const Vec3 facing = flat ? worldRotation * kUp : view.TowardsEye(sample.position);
  const Vec3 across = Normalized(Cross(direction, facing)) * sample.size;
  const float ownLength = sample.size * emitter.aspect;
  const Vec3 along = emitter.stretch ? direction * style.length : Normalized(direction) * ownLength;
  const bool startsHere = emitter.stretch || emitter.form == Form::Upright;
  const Vec3 from = sample.position - along * (startsHere ? 0 : emitter.pivot);

  // Tiles are counted from the size at birth, so that a pulse does not make them jump.
  const float tileLength = emitter.size.x * emitter.aspect * style.size * worldScale;
  const int tiles = emitter.tile ? std::clamp(ToInt(Length(along) / tileLength), 1, kMostTiles) : 1;
  const Vec3 step = along / static_cast<float>(tiles);
  for (int tile = 0; tile < tiles; ++tile) {
    AddQuad(sample, from + step * static_cast<float>(tile), step, across);
  }
}

// A ring, wall or sector. The sprite's x runs clockwise, and its top is at the outer or upper edge.
void ParticleMesher::AddBand(const Sample& sample, Vec3 side, Vec3 up, Vec3 ahead) {
  // Each step cuts inside the true circle by at most this much, which is under a pixel from the
  // battle camera; a small ring needs fewer steps than a wide one to look as round.
  constexpr float kLargestSag = 0.02f;
  constexpr float kFinestStepDegrees = 12;
  constexpr float kCoarsestStepDegrees = 30;
  const ParticleEmitter& emitter = sample.emitter;
  const float arc = emitter.arc > 0 ? emitter.arc : style.arc;
  const float outer = sample.size / 2;
  const float inner =
      emitter.width ? std::max(outer - *emitter.width * worldScale, 0.0f) : outer * emitter.inner;
  const Vec3 top = up * (emitter.height * worldScale);
  const float stepDegrees = outer > kLargestSag
                                ? std::clamp(2 * glm::degrees(std::acos(1 - kLargestSag / outer)),
                                             kFinestStepDegrees, kCoarsestStepDegrees)
                                : kCoarsestStepDegrees;
  const int stepsPerSprite = std::max(ToInt(std::ceil(arc / stepDegrees / emitter.repeat)), 1);
  const int steps = stepsPerSprite * emitter.repeat;

  const auto addEdge = [&](int step, float u, bool innerFirst) {
    const Vec3 outward =
        Bearing(sample.rotation + arc * (step - steps / 2.0f) / steps, side, ahead);
    const float x = sample.sprite.x + sample.sprite.width * u / stepsPerSprite;
    const BatchVertex low{
        sample.position + outward * inner, {x, sample.sprite.y}, sample.vertexColor};
    const BatchVertex high{
        sample.position + outward * outer + top, {x, sample.sprite.Max().y}, sample.vertexColor};
    quads.push_back(innerFirst ? low : high);
    quads.push_back(innerFirst ? high : low);
  };
  // A disc needs no inner edge: each quad is the centre and three points of the rim, so that no
  // triangle is sent that has no area.
  const bool disc = inner == 0 && emitter.height == 0;
  for (int step = 0; step < steps; ++step) {
    const int u = step % stepsPerSprite;
    if (disc && u + 2 <= stepsPerSprite) {
      addEdge(step, u, true);
      addEdge(step + 1, u + 1, false);
      quads.pop_back();
      addEdge(step + 2, u + 2, false);
      quads.pop_back();
      ++step;
      continue;
    }
    addEdge(step, u, true);
    addEdge(step + 1, u + 1, false);
  }
}

// A faceted crystal that leans outward, shaded here since particles are not lit.
void ParticleMesher::AddSpike(const Sample& sample) {
  constexpr int kFacets = 5;
  constexpr float kTipLightness = 0.55f;
  const ParticleEmitter& emitter = sample.emitter;
  const Vec3 tip =
      sample.position + Bearing(emitter.tilt, sample.outward, kUp) * (sample.size * emitter.aspect);
  const auto foot = [&](int facet) {
    return sample.position +
           Bearing(sample.rotation + 360.0f * facet / kFacets) * (sample.size / 2);
  };

  for (int facet = 0; facet < kFacets; ++facet) {
    const Vec3 left = foot(facet);
    const Vec3 right = foot(facet + 1);
    const Vec3 normal = Normalized(Cross(right - left, tip - left));
    if (Dot(normal, view.TowardsEye(tip)) <= 0) continue;

    const float light = 0.72f + 0.34f * Dot(normal, view.lighting.direction);
    const Color shade{light, light, light * 1.06f, 1};
    const Color pale = Lerp(sample.color, style.accent.WithAlpha(sample.color.a), kTipLightness);
    const Color32 footColor = Premultiplied(sample.color * shade, 0);
    const Color32 tipColor = Premultiplied(pale * Lerp(shade, kWhite, 0.4f), 0);
    const Vec2 uv = sample.sprite.Center();
    quads.insert(
        quads.end(),
        {{left, uv, footColor}, {right, uv, footColor}, {tip, uv, tipColor}, {tip, uv, tipColor}});
  }
}

}  // namespace kv
