// Small WAV files, and a way to measure what the mixer makes of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

inline std::string LittleEndian(uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

// `encoding` is 1 for integers and 3 for floating point.
inline std::string WavFile(const std::string& samples, int bits = 16, int channels = 1,
                           int encoding = 1, int rate = 44100) {
  const int frameBytes = channels * bits / 8;
  const std::string body =
      "WAVEfmt " + LittleEndian(16, 4) + LittleEndian(encoding, 2) + LittleEndian(channels, 2) +
      LittleEndian(rate, 4) + LittleEndian(rate * frameBytes, 4) + LittleEndian(frameBytes, 2) +
      LittleEndian(bits, 2) + "data" + LittleEndian(samples.size(), 4) + samples;
  return "RIFF" + LittleEndian(body.size(), 4) + body;
}

inline std::string ToneWav(float seconds, float level = 0.5f) {
  std::string samples;
  for (int i = 0; i < static_cast<int>(seconds * 44100); ++i) {
    samples += LittleEndian(static_cast<int>(std::sin(i * 0.06) * level * INT16_MAX), 2);
  }
  return WavFile(samples);
}

// The loudest of a stereo mix's samples: in channel 0 or 1, or by default in either.
inline float Peak(const std::vector<float>& mix, int channel = -1) {
  float peak = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    if (channel < 0 || static_cast<int>(i % 2) == channel) peak = std::max(peak, std::abs(mix[i]));
  }
  return peak;
}

}  // namespace kv
