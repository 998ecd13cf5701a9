// A small synthesiser: voices, a room, and the finishing of a mix.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv::art {

inline constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

// A frequency that glides over the length of its voice, evenly to the ear.
struct Glide {
  float from = 0;
  float to = 0;

  float At(float progress) const;
};

struct Wobble {
  float rate = 0;  // Per second.
  float depth = 0;
};

// One layer of a sound. Times are in seconds and frequencies in hertz.
struct Voice {
  enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck, Bell };

  Wave wave = Wave::Sine;
  Glide pitch;      // None follows the note that is played.
  float ratio = 1;  // Multiplies the pitch.
  float gain = 1;
  float start = 0;
  float length = 0;  // None lasts as long as the note.
  float attack = 0.003f;
  float fade = 2;  // The power of the curve by which it dies away; 0 holds it.
  float release = 0.01f;

  Glide low;  // At most one of the three filters is set.
  Glide band;
  Glide high;
  float resonance = 0.7f;

  Wobble vibrato;
  Wobble tremolo;
  int repeats = 1;
  float interval = 0;
};

struct Note {
  float start = 0;
  float length = 0;
  float pitch = 0;
  float gain = 1;
};

// Adds the voice to `mix`, which grows as needed.
void Play(const Voice& voice, const Note& note, Samples& mix);

// Adds the echoes of a stone hall, and the time that they take to die away. Each `side` has its
// own.
void AddRoom(Samples& mix, float amount, int side);

// Folds all that rings on past `length` back onto the start, so that the end runs into it.
void WrapIntoLoop(Samples& mix, size_t length);

// Cuts the inaudible end off, and fades what is left of it.
void TrimTail(Samples& mix);

// A 16-bit WAV file of equally long channels, with its loudest sample at `peak`.
std::string ToWav(const std::vector<Samples>& channels, float peak);

}  // namespace kv::art
