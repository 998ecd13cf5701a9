/*
 * Turns the bytes of a WAV file into 16-bit samples. ParseWav checks the header, finds the format
 * and data chunks, and refuses formats it cannot convert before it does any arithmetic with them.
 * Samples that are already 16-bit are copied whole on little-endian machines; others are converted
 * one by one. On refusal the reason is left in `error`.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace kv {
namespace {

constexpr size_t kFileHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFormatBytes = 16;
constexpr size_t kExtendedEncodingOffset = 24;
constexpr uint32_t kIntegerEncoding = 1;
constexpr uint32_t kFloatEncoding = 3;
constexpr uint32_t kExtendedEncoding = 0xfffe;
constexpr uint32_t kMaxSampleRate = 384000;

// Reads at most 4 bytes, and the caller makes sure they exist. The cast to uint8_t keeps a byte
// above 127 from spreading its sign over the higher bits.
uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) {
    value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
  }
  return value;
}

// None when there is no such chunk, or the file ends inside it.
std::optional<std::string_view> FindChunk(std::string_view bytes, std::string_view name) {
  size_t offset = kFileHeaderBytes;
  while (offset + kChunkHeaderBytes <= bytes.size()) {
    const size_t size = ReadLittleEndian(bytes, offset + 4, 4);
    const size_t start = offset + kChunkHeaderBytes;
    // Compared by subtraction, so a huge size cannot overflow; the loop condition keeps `start`
    // within the file.
    if (size > bytes.size() - start) break;
    if (bytes.substr(offset, 4) == name) return bytes.substr(start, size);
    // A chunk at 12 with 5 bytes of data starts them at 20, and the next chunk is at 26.
    offset = start + size + size % 2;  // Chunks start on even offsets.
  }
  return std::nullopt;
}

struct SampleFormat {
  // Needs a chunk of at least kFormatBytes, which ParseWav checks first.
  explicit SampleFormat(std::string_view chunk)
      : encoding(ReadLittleEndian(chunk, 0, 2)),
        channels(ReadLittleEndian(chunk, 2, 2)),
        sampleRate(ReadLittleEndian(chunk, 4, 4)),
        bits(ReadLittleEndian(chunk, 14, 2)) {
    // The extended form keeps its real encoding further on. If the chunk is too short for that,
    // the encoding stays as it is and is refused as unsupported.
    if (encoding == kExtendedEncoding && chunk.size() >= kExtendedEncodingOffset + 2) {
      encoding = ReadLittleEndian(chunk, kExtendedEncodingOffset, 2);
    }
  }

  bool IsSupported() const {
    const bool isInteger = encoding == kIntegerEncoding && (bits == 8 || bits == 16 || bits == 24);
    const bool isFloat = encoding == kFloatEncoding && bits == 32;
    return (isInteger || isFloat) && (channels == 1 || channels == 2) && sampleRate > 0 &&
           sampleRate <= kMaxSampleRate;
  }

  int16_t ToSixteenBits(uint32_t raw) const {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    if (bits == 8) return static_cast<int16_t>((static_cast<int>(raw) - 128) * 256);
    // Keeps the top 16 bits, so a 24-bit 0x800000 becomes 0x8000, which is -32768.
    if (encoding == kIntegerEncoding) return static_cast<int16_t>(raw >> (bits - 16));
    const float level = std::bit_cast<float>(raw);
    // Neither a NaN nor a level out of range may reach the conversion to an integer, which is
    // undefined for them.
    if (std::isnan(level)) return 0;
    return static_cast<int16_t>(std::clamp(level, -1.0f, 1.0f) * INT16_MAX);
  }

  uint32_t encoding;
  uint32_t channels;
  uint32_t sampleRate;
  uint32_t bits;
};

}  // namespace

std::optional<Waveform> ParseWav(std::string_view bytes, std::string& error) {
  const auto refuse = [&error](const char* reason) {
    error = reason;
    return std::nullopt;
  };
  if (bytes.size() < kFileHeaderBytes || !bytes.starts_with("RIFF") ||
      bytes.substr(8, 4) != "WAVE") {
    return refuse("not a WAV file");
  }
  const std::optional<std::string_view> formatChunk = FindChunk(bytes, "fmt ");
  const std::optional<std::string_view> data = FindChunk(bytes, "data");
  if (!formatChunk || formatChunk->size() < kFormatBytes || !data) return refuse("it is cut short");

  const SampleFormat format(*formatChunk);
  if (!format.IsSupported()) return refuse("its sample format is not supported");

  const size_t sampleBytes = format.bits / 8;
  // Rounds down, so a last frame that is incomplete is dropped: 10 bytes of 16-bit stereo give 2
  // frames. The copies below therefore never read past the data.
  const size_t frames = data->size() / (sampleBytes * format.channels);
  if (frames == 0) return refuse("it holds no sound");

  Waveform wave{static_cast<int>(format.channels), static_cast<int>(format.sampleRate), {}};
  wave.samples.resize(frames * format.channels);
  // Most files already hold what a waveform holds, and are copied as they stand.
  if (format.encoding == kIntegerEncoding && format.bits == 16 &&
      std::endian::native == std::endian::little) {
    std::memcpy(wave.samples.data(), data->data(), wave.samples.size() * sampleBytes);
    return wave;
  }
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    wave.samples[i] = format.ToSixteenBits(ReadLittleEndian(*data, i * sampleBytes, sampleBytes));
  }
  return wave;
}

}  // namespace kv
