#include <gmock/gmock.h>

#include "assets/sound/sound_sheet.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace kv::art {
namespace {

int Peak(const std::vector<int16_t>& samples) {
  return std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
}

// The largest change from one sample to the next within a channel, and the one from its end back
// to its start.
std::pair<int, int> Steps(const Waveform& wave, int channel) {
  int inside = 0;
  for (size_t at = channel + wave.channels; at < wave.samples.size(); at += wave.channels) {
    inside = std::max(inside, std::abs(wave.samples[at] - wave.samples[at - wave.channels]));
  }
  const int seam =
      std::abs(wave.samples[channel] - wave.samples[wave.samples.size() - wave.channels + channel]);
  return {inside, seam};
}

TEST(SoundTest, NoShippedSoundClipsIsSilentOrEndsOnAStep) {
  const std::vector<std::string> paths = Resources::List("Sounds");
  ASSERT_THAT(paths, testing::IsSupersetOf({"Sounds/BGM_Lobby", "Sounds/BGM_Battle"}));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    const Waveform& wave = clip->Wave();
    EXPECT_THAT(Peak(wave.samples), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
    // A loop runs from its last sample into its first with no larger step than any inside it, and
    // any other sound runs from and into silence.
    const bool loops = path.starts_with("Sounds/BGM_");
    for (int channel = 0; channel < wave.channels; ++channel) {
      const auto [inside, seam] = Steps(wave, channel);
      if (loops) {
        EXPECT_LT(seam, inside / 4) << "channel " << channel;
      } else {
        EXPECT_LT(std::abs(wave.samples[channel]), 400);
        EXPECT_LT(std::abs(wave.samples[wave.samples.size() - wave.channels + channel]), 400);
      }
    }
    if (loops) {
      EXPECT_GE(clip->Length(), 45);
    }
  }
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
