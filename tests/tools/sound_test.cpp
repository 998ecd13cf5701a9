#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <deque>
#include <numbers>
#include <numeric>

#include "assets/sound/sound_sheet.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace kv::art {
namespace {

// A click is a step from one sample to the next that nothing round it matches: more than kClick
// times the largest step within kClickReach on the louder side of it. The two steps next to it
// are passed over, as a lone spiked sample makes two in a row. A wave's own edges come once a
// cycle, and the reach holds a cycle of the lowest notes, so the edge before or after matches
// each; a note that starts or stops dead is held against the sound that goes on beside it. A loop
// is read round its seam. Steps under kAudibleStep of the channel's peak are too small to hear.
constexpr double kClick = 2;
constexpr double kClickReach = 0.02;  // Seconds.
constexpr int kClickGap = 2;
constexpr double kAudibleStep = 1.0 / 50;

struct Click {
  double size = 0;  // The step against the largest round it.
  double at = 0;    // Seconds.
};

std::vector<int> Channel(const Waveform& wave, int channel) {
  std::vector<int> samples;
  for (size_t at = channel; at < wave.samples.size(); at += wave.channels) {
    samples.push_back(wave.samples[at]);
  }
  return samples;
}

int Peak(const std::vector<int>& samples) {
  return std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
}

// The largest change from one sample to the next, and the one from the end back to the start.
std::pair<int, int> Steps(const std::vector<int>& samples) {
  int inside = 0;
  for (size_t at = 1; at < samples.size(); ++at) {
    inside = std::max(inside, std::abs(samples[at] - samples[at - 1]));
  }
  return {inside, std::abs(samples.front() - samples.back())};
}

// The largest of `values` over each run of `width` that ends at an index.
std::vector<int> TrailingMax(const std::vector<int>& values, size_t width) {
  std::vector<int> largest(values.size());
  std::deque<size_t> candidates;
  for (size_t at = 0; at < values.size(); ++at) {
    while (!candidates.empty() && values[candidates.back()] <= values[at]) candidates.pop_back();
    candidates.push_back(at);
    if (candidates.front() + width <= at) candidates.pop_front();
    largest[at] = values[candidates.front()];
  }
  return largest;
}

Click LoudestClick(const Waveform& wave, int channel, bool loops) {
  const std::vector<int> samples = Channel(wave, channel);
  const auto reach = static_cast<size_t>(std::lround(kClickReach * wave.sampleRate));
  const size_t margin = reach + kClickGap;
  const size_t count = samples.size() - (loops ? 0 : 1);

  // The steps, with `margin` more at each end: silence, or those round the seam of a loop.
  std::vector<int> steps(count + 2 * margin);
  for (size_t from = 0; from < count; ++from) {
    steps[margin + from] = std::abs(samples[(from + 1) % samples.size()] - samples[from]);
  }
  for (size_t at = 0; loops && at < margin; ++at) {
    steps[at] = steps[count + at];
    steps[count + margin + at] = steps[margin + at];
  }
  const std::vector<int> largest = TrailingMax(steps, reach);
  const double audible = kAudibleStep * Peak(samples);
  Click loudest;
  for (size_t at = margin; at < count + margin; ++at) {
    const int before = largest[at - kClickGap - 1];
    const int after = largest[at + kClickGap + reach];
    const double size = steps[at] / std::max({audible, 1.0 * before, 1.0 * after});
    if (size > loudest.size) {
      loudest = {size, static_cast<double>(at - margin) / wave.sampleRate};
    }
  }
  return loudest;
}

Waveform Render(const std::string& sheet) {
  Outputs outputs;
  RenderSoundSheet(sheet, outputs);
  std::string error;
  std::optional<Waveform> wave = ParseWav(outputs.begin()->second, error);
  if (!wave) throw std::runtime_error(error);
  return *wave;
}

// The strength of one frequency in the samples, seen through a Hann window.
double Strength(const std::vector<int>& samples, double frequency, int sampleRate) {
  std::complex<double> sum;
  const double count = static_cast<double>(samples.size());
  for (size_t at = 0; at < samples.size(); ++at) {
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * at / count);
    sum +=
        samples[at] * window * std::polar(1.0, -2 * std::numbers::pi * frequency * at / sampleRate);
  }
  return std::abs(sum);
}

TEST(SoundTest, NoShippedSoundClipsOrClicksOrIsSilentOrEndsOnAStep) {
  const std::vector<std::string> paths = Resources::List("Sounds");
  ASSERT_THAT(paths, testing::IsSupersetOf({"Sounds/BGM_Lobby", "Sounds/BGM_Battle"}));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    const Waveform& wave = clip->Wave();
    EXPECT_THAT(Peak({wave.samples.begin(), wave.samples.end()}),
                testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
    // A loop runs from its last sample into its first with no larger step than any inside it, and
    // any other sound runs from and into silence.
    const bool loops = path.starts_with("Sounds/BGM_");
    for (int channel = 0; channel < wave.channels; ++channel) {
      SCOPED_TRACE(testing::Message() << "channel " << channel);
      const std::vector<int> samples = Channel(wave, channel);
      const auto [inside, seam] = Steps(samples);
      if (loops) {
        EXPECT_LT(seam, inside / 4);
      } else {
        EXPECT_LT(std::abs(samples.front()), 400);
        EXPECT_LT(std::abs(samples.back()), 400);
      }
      const Click click = LoudestClick(wave, channel, loops);
      EXPECT_LT(click.size, kClick) << "a click at " << click.at << " s";
      // Nor does it lean to one side, which would thump as it starts and stops.
      const double mean = std::reduce(samples.begin(), samples.end(), 0.0) / samples.size();
      EXPECT_LT(std::abs(mean), Peak(samples) / 50.0);
    }
    if (loops) {
      EXPECT_GE(clip->Length(), 45);
    }
  }
}

TEST(SoundTest, AClickIsAStepThatNothingRoundItMatches) {
  // Each voice plays beside a steady tone.
  const std::pair<const char*, bool> voices[] = {
      {"saw pitch=A1 length=0.6 fade=0 low=1200", false},  // Its hard edge comes every cycle.
      {"sine pitch=330 at=0.2 length=0.2", false},
      {"triangle pitch=315 at=0.2 length=0.2 attack=0.00005", true},  // It starts with no rise,
      {"sine pitch=315 length=0.25 fade=0 release=0.00005", true},    // or stops dead.
  };
  for (const auto& [voice, clicks] : voices) {
    SCOPED_TRACE(voice);
    const Waveform wave =
        Render(std::string("sound A\n sine pitch=440 length=0.6 fade=0\n ") + voice);
    EXPECT_EQ(LoudestClick(wave, 0, false).size > kClick, clicks);
  }

  // A loop of a tone that ends part of the way through a cycle steps at its seam.
  for (const auto& [cycles, clicks] : {std::pair(440.0, false), std::pair(440.3, true)}) {
    SCOPED_TRACE(cycles);
    Waveform loop{.channels = 1, .sampleRate = 32000};
    for (int at = 0; at < loop.sampleRate; ++at) {
      const double turns = cycles * at / loop.sampleRate;
      loop.samples.push_back(static_cast<int16_t>(10000 * std::sin(2 * std::numbers::pi * turns)));
    }
    EXPECT_EQ(LoudestClick(loop, 0, true).size > kClick, clicks);
  }
}

TEST(SoundTest, ATriangleFoldsNoOvertoneBackUnderTheHighestFrequency) {
  // At 1234.5 Hz its 19th overtone, at 23,455.5 Hz, lies past the 16 kHz that 32,000 samples a
  // second can hold, and would fold back to 8,544.5 Hz; its 7th, at 8,641.5 Hz, belongs there.
  const Waveform wave = Render("sound A\n triangle pitch=1234.5 length=1 fade=0");
  const std::vector<int> samples = Channel(wave, 0);
  const double tone = Strength(samples, 1234.5, wave.sampleRate);
  EXPECT_LT(Strength(samples, 8544.5, wave.sampleRate), tone / 1000);
  EXPECT_GT(Strength(samples, 8641.5, wave.sampleRate), tone / 100);
}

TEST(SoundTest, AFaultySheetSaysWhereAndWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"sound A\n sine pitch=440 lenght=1", "line 2: unknown key \"lenght\""},
      {"sound A\n sine pitch=H4 length=1", "line 2: \"H4\" is no usable number"},
      {"sound A", "silent"},
      {"music A step=1 bar=4\npart p\n sine\n play C4:3 |", "line 4: bar 1 is not full"},
      {"music A step=1\npart p\n play C4\npart q\n play C4:2", "parts of 1 and 2 steps"}};
  for (const auto& [sheet, reason] : cases) {
    Outputs outputs;
    const auto render = [&, text = sheet] { RenderSoundSheet(text, outputs); };
    EXPECT_THAT(render, testing::ThrowsMessage<std::exception>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace kv::art
