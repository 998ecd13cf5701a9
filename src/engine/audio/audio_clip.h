// A sound, held whole in memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/wav.h"

namespace kv {

struct ResourceFile;

// Name and samples cannot be changed after construction. The mixer relies on this: it hands the
// samples to OpenAL once for each clip, and every source playing that clip shares the buffer.
// Decode is defined in audio_source.cpp.
class AudioClip {
 public:
  static constexpr std::string_view kExtensions[] = {".wav"};
  static constexpr bool kKeptAcrossReset = true;
  static std::shared_ptr<AudioClip> Decode(const ResourceFile& file, std::string& error);

  AudioClip(std::string name, Waveform wave) : name(std::move(name)), wave(std::move(wave)) {}

  const std::string& Name() const { return name; }
  float Length() const { return wave.Seconds(); }
  const Waveform& Wave() const { return wave; }

 private:
  std::string name;
  Waveform wave;
};

}  // namespace kv
