/*
 * Runs the emitters of a system's looks against one clock and turns the live particles into quads.
 * The clock is a base reading plus the scaled time since its stamp; Play, Pause, Stop and a change
 * of speed rebase it, and whether the effect is alive follows from time alone, not from the
 * particles. Advance drops what has expired, then emits the bursts born after emittedUntil and up
 * to now. Draw shows the particles as of the last Advance, whose time it reads from emittedUntil.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/fields.h"
#include "engine/core/global_reset.h"
#include "engine/core/time.h"

namespace kv {
namespace {

// Of a held particle.
constexpr float kFadeInSeconds = 0.12f;
constexpr float kFadeOutSeconds = 0.2f;

// Particles have generators of their own, so drawing them never changes the course of a match.
uint32_t startCount = 0;
const GlobalReset kReset([] { startCount = 0; });

// Flat things lie under solid ones, and sprites are over both. Only solid ones go by distance.
auto DrawingOrder(const Particle& particle, Vec3 viewDirection) {
  using Form = ParticleEmitter::Form;
  const Form form = particle.emitter->form;
  // Farther spikes get the smaller key and so are drawn first, from back to front.
  if (form == Form::Spike) return std::pair(1, -Dot(particle.start, viewDirection));
  // Relies on Ground and Band being declared before Spike in the enum. Within a layer, emitters
  // draw in the order the looks list them.
  return std::pair(form < Form::Spike ? 0 : 2, static_cast<float>(particle.order));
}

// Leaves out the quads that lie wholly outside the view. The system's own bounds are generous, so
// one whose centre is far off the screen would otherwise send every particle.
void DropUnseen(std::vector<BatchVertex>& quads, const View& view) {
  const Frustum frustum(view.WorldToClip());
  size_t kept = 0;
  for (size_t quad = 0; quad + 4 <= quads.size(); quad += 4) {
    Vec3 low = quads[quad].position;
    Vec3 high = low;
    for (size_t corner = quad + 1; corner < quad + 4; ++corner) {
      low = glm::min(low, quads[corner].position);
      high = glm::max(high, quads[corner].position);
    }
    if (!frustum.Sees(BoundsBetween(low, high))) continue;
    // Kept quads move down over the dropped ones in their old sequence, so the sorting survives.
    std::copy_n(quads.begin() + quad, 4, quads.begin() + kept);
    kept += 4;
  }
  quads.resize(kept);
}

}  // namespace

KV_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  style.Describe(fields);
  fields.Resource("looks", looks);
  // The loops over looks use each pointer unchecked, so nulls must go here.
  std::erase(looks, nullptr);
  fields.Value("playOnEnable", playOnEnable);
}

void ParticleSystem::Play() {
  constexpr uint32_t kSeedSpread = 2654435761u;
  const bool resumes = stopTime == kInfinity && IsAlive();
  // Must come before paused is cleared: a paused PlayTime is the frozen reading, and with the flag
  // gone the whole pause would count as played.
  SetClock(resumes ? PlayTime() : 0);
  paused = false;
  if (resumes) return;

  started = true;
  stopTime = kInfinity;
  emittedUntil = -1;
  particles.clear();
  random.seed(++startCount * kSeedSpread);
}

void ParticleSystem::Pause() {
  SetClock(PlayTime());
  paused = true;
}

void ParticleSystem::Stop() {
  SetClock(PlayTime());
  paused = false;
  // The earlier time wins, so a second Stop does not prolong the effect. It is in look time, hence
  // negative during the style's delay, and then nothing is ever emitted.
  stopTime = std::min(stopTime, LookTime());
}

bool ParticleSystem::IsPlaying() const { return !paused && stopTime == kInfinity && IsAlive(); }

bool ParticleSystem::IsAlive() const {
  if (!started) return false;
  const float now = LookTime();
  for (const auto& look : looks) {
    for (const ParticleEmitter& emitter : look->emitters) {
      // An emitter with a delay of 0.5, no rate and lives of up to 2 seconds keeps the system
      // alive until 2.5.
      if (now < (emitter.life ? EmissionEnd(emitter) + emitter.life->y : HoldEnd())) return true;
    }
  }
  return false;
}

float ParticleSystem::PlayTime() const {
  if (!started || paused) return baseTime;
  return baseTime + static_cast<float>(Time::Now() - baseStamp) * speed;
}

void ParticleSystem::SetSimulationSpeed(float newSpeed) {
  // Banks the time so far at the old speed. Two seconds at speed 1 and then three at speed 2 read
  // 8, not 10.
  SetClock(PlayTime());
  speed = std::max(newSpeed, 0.0f);
}

Bounds ParticleSystem::WorldBounds() const {
  // Generous: room for sparks that fly, bolts from the sky and what a missile leaves behind.
  constexpr float kMargin = 5;
  const Vec3 reach = Vec3(2 * style.size + kMargin) + kForward * style.length;
  Bounds bounds = Transformed({style.offset, reach}, GetTransform().WorldMatrix());
  // A cube of the longest side, since particles may fly in any direction.
  bounds.extents = Vec3(std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}));
  return bounds;
}

void ParticleSystem::Advance() {
  const float now = LookTime();
  if (!started || now < 0) return;
  const float holdEnd = HoldEnd();
  std::erase_if(particles, [&](const Particle& particle) {
    return now >= (particle.emitter->life ? particle.birth + particle.life : holdEnd);
  });

  // On the first frame after a start there is no earlier position, and a stale one would smear
  // pinned particles towards it.
  if (emittedUntil < 0) lastPosition = GetTransform().Position();
  int order = 0;
  for (const auto& look : looks) {
    for (const ParticleEmitter& emitter : look->emitters) EmitDue(*look, emitter, order++, now);
  }
  // Set only after emitting, because EmitDue and PinToWorld need the previous frame's values.
  emittedUntil = now;
  lastPosition = GetTransform().Position();
}

void ParticleSystem::Draw(const View& view) {
  static std::vector<BatchVertex> quads;
  // Brought into the system's own space, to be compared with the particles' starts.
  const Vec3 viewDirection = glm::conjugate(GetTransform().Rotation()) * view.Forward();
  std::ranges::stable_sort(particles, {}, [viewDirection](const Particle& particle) {
    return DrawingOrder(particle, viewDirection);
  });

  quads.clear();
  ParticleMesher mesher(style, GetTransform().WorldMatrix(), view, quads);
  // A held particle stopped at 3 seconds has its end at 3.2, so at 3.1 this is 0.5. With no end it
  // is infinite and the fade-in decides.
  const float fadeOut = (HoldEnd() - emittedUntil) / kFadeOutSeconds;
  for (const Particle& particle : particles) {
    const float age = emittedUntil - particle.birth;
    const float fadeIn = Lerp(0.5f, 1, age / kFadeInSeconds);
    mesher.Add(particle, age, particle.emitter->life ? 1 : std::min(fadeIn, fadeOut));
  }
  DropUnseen(quads, view);
  Graphics::DrawQuads(*SharedMaterial(), nullptr, quads);
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  // Switching only the renderer off and on again leaves the effect running.
  if (Object().IsActiveInHierarchy()) return;
  started = false;
  baseTime = 0;
  particles.clear();
}

void ParticleSystem::SetClock(float time) {
  baseTime = time;
  baseStamp = Time::Now();
}

float ParticleSystem::EmissionEnd(const ParticleEmitter& emitter) const {
  float end = style.duration > 0 ? style.duration : kInfinity;
  if (emitter.rate <= 0) end = emitter.delay;
  // A time given by the emitter itself replaces the style's duration, even a shorter one.
  if (emitter.rate > 0 && emitter.emitFor) end = emitter.delay + *emitter.emitFor;
  return std::min(end, stopTime);
}

float ParticleSystem::HoldEnd() const {
  // A set duration includes the fade at its end, while Stop adds the fade after the moment of
  // stopping.
  return std::min(style.duration > 0 ? style.duration : kInfinity, stopTime + kFadeOutSeconds);
}

// Emits the bursts that have fallen due since the last frame and would still be alive.
void ParticleSystem::EmitDue(const ParticleLook& look, const ParticleEmitter& emitter, int order,
                             float now) {
  const float density = emitter.dense ? std::max(style.size, 1.0f) : 1;
  const bool repeats = emitter.rate > 0;
  // Dense emitters grow with the style's size, by more bursts if they repeat and by more particles
  // if not. A rate of 1 for a single burst avoids dividing by zero, and its second burst would
  // fall past EmissionEnd.
  const float rate = repeats ? emitter.rate * density : 1;
  const int count = repeats ? emitter.count : ToInt(std::ceil(emitter.count * density));
  // After a long gap, bursts too old for even the longest life are skipped rather than emitted and
  // thrown away.
  const float earliest =
      emitter.life ? std::max(emittedUntil, now - emitter.life->y) : emittedUntil;
  const float latest = std::min(now, EmissionEnd(emitter));

  // With a rate of 4, no delay, an earliest of 0.5 and a latest of 1, this starts at burst 2. Its
  // birth of 0.5 was handled last time, so only those at 0.75 and 1 emit.
  for (int burst = std::max(ToInt((earliest - emitter.delay) * rate), 0);; ++burst) {
    const float birth = emitter.delay + burst / rate;
    if (birth > latest) return;
    for (int index = 0; birth > earliest && index < count; ++index) {
      // Bursts lost to the limit are not made up later, as emittedUntil moves on regardless.
      if (ParticleCount() >= maxParticles) return;
      Particle particle = Particle::Emit(emitter, style, index, count, random);
      particle.sprite = emitter.sprite.value_or(style.motif.value_or(look.motif));
      particle.order = order;
      particle.birth = birth;
      if (emitter.world) PinToWorld(particle, now);
      if (now < birth + particle.life) particles.push_back(particle);
    }
  }
}

// Leaves the particle where the system was at its birth, part of the way through the frame.
void ParticleSystem::PinToWorld(Particle& particle, float now) const {
  const Transform& transform = GetTransform();
  // The share of the frame that passed since the birth: from 1 to 1.1, a birth at 1.075 gives
  // 0.25, a quarter of the way back to lastPosition. EmitDue only passes births after
  // emittedUntil, so the divisor is above zero.
  const float earlier = (now - particle.birth) / (now - emittedUntil);
  particle.start = transform.TransformPoint(particle.start + style.offset) +
                   (lastPosition - transform.Position()) * earlier;
  particle.velocity = transform.Rotation() * particle.velocity;
}

}  // namespace kv
