// Reads uncompressed WAV files: mono or stereo, 8, 16 or 24 bits, or 32-bit floating point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct Waveform {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // Channels interleaved.

  float Seconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
  }
};

// On failure `error` says why.
std::optional<Waveform> ParseWav(std::string_view bytes, std::string& error);

}  // namespace kv
