/*
 * Makes sound sample by sample and packs it as a WAV file. Play adds a voice to a mix: for each
 * repeat a new Oscillator feeds a new Filter, and the result is shaped by Envelope and summed into
 * the samples already there. The other functions then work on the finished mix, where AddRoom must
 * come before WrapIntoLoop or TrimTail, as it lengthens what they cut. Levels are free to pass 1
 * on the way, because ToWav scales the whole to its loudest sample.
 */
#include "assets/sound/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace kv::art {
namespace {

constexpr float kTurn = 2 * kPi;

// The time must not be negative, as the result is unsigned.
size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class Oscillator {
 public:
  Oscillator(Voice::Wave wave, uint64_t seed) : wave(wave), random(seed) {}

  float Next(float frequency, float progress) {
    const float step = frequency / kSampleRate;
    // Summing the steps keeps the wave unbroken while the frequency glides. The sum is a double,
    // so that long notes stay in tune, and is not wrapped, because Bell multiplies it by ratios
    // that are no whole numbers and would jump at a wrap.
    turns += step;
    const auto phase = static_cast<float>(turns - std::floor(turns));
    switch (wave) {
      case Voice::Wave::Sine: return std::sin(kTurn * phase);
      case Voice::Wave::Triangle: return Triangle(phase, step);
      case Voice::Wave::Saw: return Saw(phase, step);
      // Two saws half a cycle apart: at phase 0.25 they are -0.5 and 0.5, which gives -1, and at
      // 0.75 it is 1. Both edges inherit the rounding of Saw.
      case Voice::Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
      case Voice::Wave::Noise: return random.Range(-1.0f, 1.0f);
      case Voice::Wave::Pluck: return Pluck(phase, frequency, progress);
      case Voice::Wave::Bell: return Bell(frequency, progress);
    }
    return 0;
  }

 private:
  // The drop is rounded over two samples, or its overtones would fold back as a whine.
  static float Saw(float phase, float step) {
    // `after` acts in the sample past the drop and `before` in the one ahead of it; elsewhere both
    // are 0. At phase 0 the value is -1 + 1 and near phase 1 it is 1 - 1, so the two sides meet at
    // 0.
    const float after = std::max(1 - phase / step, 0.0f);
    const float before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
  }

  // The corners are rounded over two samples for the same reason: a sharp bend folds back too, if
  // more faintly than a drop. At each corner the slope turns by 8 a cycle, or 8 * step a sample.
  static float Triangle(float phase, float step) {
    const auto bend = [step](float distance) {
      const float within = std::max(1 - distance / step, 0.0f);
      return 8 * step * within * within * within / 6;
    };
    return 4 * std::abs(phase - 0.5f) - 1 - bend(std::min(phase, 1 - phase)) +
           bend(std::abs(phase - 0.5f));
  }

  // A string: the higher an overtone, the sooner it dies.
  static float Pluck(float phase, float frequency, float progress) {
    constexpr int kOvertones = 7;
    const float brightness = 0.62f * std::exp(-4 * progress);
    float sum = 0;
    float strength = 1;
    // Stops short of half the sample rate, beyond which an overtone would fold back: at 3000 Hz
    // the fifth, 15000, is the last. Overtone n has the strength brightness^(n - 1), so the high
    // ones shrink fastest as brightness falls.
    for (int n = 1; n <= kOvertones && frequency * n < kSampleRate / 2;
         ++n, strength *= brightness) {
      sum += strength * std::sin(kTurn * phase * n);
    }
    return sum * 0.6f;
  }

  // A struck bar, whose overtones are no multiples of its pitch.
  float Bell(float frequency, float progress) const {
    float sum = 0;
    float strength = 0.6f;
    for (const double ratio : {1.0, 2.76, 5.4}) {
      if (frequency * ratio < kSampleRate / 2)
        sum += strength * static_cast<float>(std::sin(kTurn * turns * ratio));
      // Also applied when an overtone is left out, so the strengths do not depend on the pitch.
      // They start at 0.6, 0.27 and 0.12, and at the end the first is left alone.
      strength *= 0.45f * (1 - progress);
    }
    return sum;
  }

  Voice::Wave wave;
  Random random;
  double turns = 0;
};

// A state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
 public:
  float Apply(const Voice& voice, float input, float progress) {
    // A reference, not a copy, because the return below tells by its address which output to give.
    // Should several be set, low wins over band and band over high.
    const Glide& cutoff = voice.low.from > 0    ? voice.low
                          : voice.band.from > 0 ? voice.band
                                                : voice.high;
    if (cutoff.from <= 0) return input;

    // The tangent grows without bound towards half the sample rate, so the cut-off is held to 0.49
    // of it, 15680 Hz.
    const float g = std::tan(kPi * std::min(cutoff.At(progress) / kSampleRate, 0.49f));
    const float damping = 1 / voice.resonance;
    // Solved from the states of the sample before, with this sample's own feedback worked in by
    // the division. The states carry over, so samples must come in order and a filter serves one
    // voice at a time.
    const float high = (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
    const float band = g * high + bandState;
    const float low = g * band + lowState;
    bandState = band + g * high;
    lowState = low + g * band;
    return &cutoff == &voice.low ? low : &cutoff == &voice.band ? band : high;
  }

 private:
  float bandState = 0;
  float lowState = 0;
};

float Envelope(const Voice& voice, float time, float length) {
  const float rise = Clamp01(time / voice.attack);
  const float fall = Clamp01((length - time) / voice.release);
  // The share of the time after the attack that has passed; with a fade of 2, half of it leaves a
  // quarter of the level. The floor avoids a division by zero when the voice is no longer than its
  // attack.
  const float spent = Clamp01((time - voice.attack) / std::max(length - voice.attack, 1e-3f));
  const float tremolo =
      1 - voice.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * voice.tremolo.rate * time));
  return rise * fall * std::pow(1 - spent, voice.fade) * tremolo;
}

void PlayOnce(const Voice& voice, const Note& note, size_t first, Samples& mix) {
  const float length = voice.length > 0 ? voice.length : note.length + voice.release;
  const size_t count = ToSamples(length);
  mix.resize(std::max(mix.size(), first + count));

  // The seed comes from the place in the mix, so noise differs between strokes at different times
  // yet is the same on each run.
  Oscillator oscillator(voice.wave, first + count);
  Filter filter;
  for (size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float progress = time / length;
    const float pitch = voice.pitch.from > 0 ? voice.pitch.At(progress) : note.pitch;
    const float vibrato = 1 + voice.vibrato.depth * std::sin(kTurn * voice.vibrato.rate * time);
    const float sample =
        filter.Apply(voice, oscillator.Next(pitch * voice.ratio * vibrato, progress), progress);
    mix[first + i] += sample * Envelope(voice, time, length) * voice.gain * note.gain;
  }
}

void Append(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

float Glide::At(float progress) const {
  // Equal ratios in equal times: 400 to 100 Hz passes 200 halfway. The first case also covers a
  // glide of zeros, which would divide 0 by 0.
  return from == to ? from : from * std::pow(to / from, progress);
}

void Play(const Voice& voice, const Note& note, Samples& mix) {
  for (int repeat = 0; repeat < voice.repeats; ++repeat) {
    PlayOnce(voice, note, ToSamples(note.start + voice.start + voice.interval * repeat), mix);
  }
}

// Six damped echoes side by side, smeared by two all-pass filters.
void AddRoom(Samples& mix, float amount, int side) {
  constexpr float kRingSeconds = 2.5f;
  constexpr float kFeedback = 0.8f;
  constexpr float kDamping = 0.35f;
  constexpr float kSmear = 0.5f;
  if (amount <= 0) return;
  mix.resize(mix.size() + ToSamples(kRingSeconds));

  Samples wet(mix.size());
  for (const int delay : {907, 1013, 1129, 1237, 1361, 1483}) {
    Samples line(delay + 29 * side);
    float dull = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // The slot still holds what was stored one length of the line ago, so it must be read before
      // it is overwritten. `dull` lags behind it, which wears the high tones down faster, and a
      // feedback below 1 makes the echoes die: the longest line goes round some 54 times in the
      // tail, down to 0.8^54.
      float& echo = line[i % line.size()];
      wet[i] += echo / 6;
      dull += (echo - dull) * (1 - kDamping);
      echo = mix[i] + dull * kFeedback;
    }
  }
  for (const int delay : {389, 163}) {
    Samples line(delay + 7 * side);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& held = line[i % line.size()];
      // Needs the value of wet[i] from before the next line replaces it. The pair spreads the
      // echoes in time but leaves the level of each frequency alone.
      const float stored = wet[i] + held * kSmear;
      wet[i] = held - stored * kSmear;
      held = stored;
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * amount;
}

void WrapIntoLoop(Samples& mix, size_t length) {
  // A tail longer than the loop goes round more than once: with a length of 4, samples 4 and 8
  // both land on 0. A mix that is too short is filled up with silence below.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void TrimTail(Samples& mix) {
  const float inaudible = Peak(mix) * 0.004f;
  while (!mix.empty() && std::abs(mix.back()) <= inaudible) mix.pop_back();
  const size_t fade = std::min(mix.size(), ToSamples(0.005f));
  // Counts from the end, so the last sample becomes 0 and the sound stops without a click. A
  // silent mix is already empty here, and ToWav refuses it.
  for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
}

std::string ToWav(const std::vector<Samples>& channels, float peak) {
  float loudest = 0;
  for (const Samples& channel : channels) loudest = std::max(loudest, Peak(channel));
  if (!(loudest > 0)) throw std::runtime_error("a sound is silent");

  const auto frameSize = static_cast<uint32_t>(2 * channels.size());
  const auto dataSize = static_cast<uint32_t>(frameSize * channels[0].size());
  std::string bytes = "RIFF";
  // The bytes that follow this field: 36 of headers and then the samples. Append writes the low
  // byte first, as the format asks.
  Append(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);  // Plain samples.
  Append(bytes, frameSize / 2, 2);
  Append(bytes, kSampleRate, 4);
  Append(bytes, kSampleRate * frameSize, 4);
  Append(bytes, frameSize, 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, dataSize, 4);
  for (size_t i = 0; i < channels[0].size(); ++i) {
    for (const Samples& channel : channels) {
      // One scale for all channels keeps the balance between them. With a peak of 0.6 the loudest
      // sample becomes 19660; of a negative one the low two bytes are kept, which is its 16-bit
      // form.
      Append(bytes, static_cast<uint32_t>(std::lround(channel[i] / loudest * peak * INT16_MAX)), 2);
    }
  }
  return bytes;
}

}  // namespace kv::art
