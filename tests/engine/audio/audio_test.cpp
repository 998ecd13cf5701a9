/*
 * Checks the path of a sound from WAV bytes to mixed samples. The Wav cases parse files built in
 * memory, whole and broken. The MixerTest cases play a short tone through an AudioSource, let
 * engine time and mix time pass together, and judge the peak of a short stretch rendered by a
 * loopback mixer.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "support/sounds.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::ElementsAre;

TEST(Wav, ReadsEveryFormatAsSixteenBits) {
  std::string error;
  // Eight-bit samples are unsigned around 128, so 0xc0 becomes (192 - 128) * 256 = 16384. The
  // wider integer formats below are signed and keep their top 16 bits.
  EXPECT_THAT(ParseWav(WavFile({'\0', '\x80', '\xc0'}, 8), error)->samples,
              ElementsAre(-32768, 0, 16384));
  EXPECT_THAT(ParseWav(WavFile(LittleEndian(0xc00000, 3), 24), error)->samples,
              ElementsAre(-16384));
  // A stray byte after the last whole sample is not read.
  EXPECT_THAT(
      ParseWav(WavFile(LittleEndian(0x8000, 2) + LittleEndian(1, 2) + "\x05", 16), error)->samples,
      ElementsAre(-32768, 1));
  const std::string twoAndMinusOne = LittleEndian(0x40000000, 4) + LittleEndian(0xbf800000, 4);
  const Waveform stereo = *ParseWav(WavFile(twoAndMinusOne, 32, 2, 3, 8000), error);
  // Floats scale by 32767 and are clamped: 2 becomes 32767 and -1 becomes -32767. The two samples
  // are one stereo frame, hence a length of 1/8000 s.
  EXPECT_THAT(stereo.samples, ElementsAre(32767, -32767));
  EXPECT_FLOAT_EQ(stereo.Seconds(), 1.0f / 8000);
}

TEST(Wav, RefusesCutAndForeignFiles) {
  const std::string whole = WavFile("abcd");
  std::vector<std::string> files = {WavFile(""), WavFile("abcd", 0), WavFile("abcd", 16, 0),
                                    WavFile("abcd", 16, 1, 2), WavFile("abcd", 16, 1, 1, 0)};
  // Every shorter prefix must fail, down to the empty file and up to the one that lacks just its
  // last byte of sound.
  for (size_t size = 0; size < whole.size(); ++size) files.push_back(whole.substr(0, size));
  for (const std::string& file : files) {
    std::string error;
    EXPECT_FALSE(ParseWav(file, error));
    EXPECT_NE(error, "");
  }
}

class MixerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer);
    folder.Write("tone.wav", ToneWav(0.5f));
    Resources::Mount(folder.Path());
  }

  static AudioSource& Source() {
    AudioSource& source = *GameObject::Create("Source")->AddComponent<AudioSource>();
    source.clip = Resources::Load<AudioClip>("tone");
    return source;
  }

  // Lets `seconds` pass, and gives the moment of the mix that follows.
  std::vector<float> ListenAfter(float seconds) {
    engine->Step(seconds);
    // This part of the mix is thrown away, so that the peak is measured after the change has
    // settled.
    mixer->Render(seconds);
    return mixer->Render(0.02f);
  }

  static constexpr float kSilence = 0.001f;

  TempFolder folder;
  // Declared before the engine, so the mixer is opened first and destroyed last.
  std::unique_ptr<AudioMixer> mixer = AudioMixer::Open(AudioMixer::Output::Loopback);
  std::unique_ptr<Engine> engine = Engine::Start({});
};

TEST_F(MixerTest, VolumePitchAndLoopingAreHeard) {
  AudioSource& source = Source();
  source.Play();
  const float full = Peak(ListenAfter(0.1f));
  EXPECT_GT(full, 0.2f);
  source.volume = 0.5f;
  EXPECT_NEAR(Peak(ListenAfter(0.1f)), full / 2, 0.02f);

  source.pitch = 2;
  source.Play();
  // At double pitch the 0.5 s tone lasts 0.25 s, so it is over after 0.3 s.
  EXPECT_LT(Peak(ListenAfter(0.3f)), kSilence);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  EXPECT_GT(Peak(ListenAfter(2)), 0.1f);
  source.Object().Destroy();
  EXPECT_LT(Peak(ListenAfter(0.1f)), kSilence);
}

TEST_F(MixerTest, PlacedSoundsFadeAndPanByGroundDistance) {
  GameObject::Create("Rig")->AddComponent<AudioListener>()->GetTransform().SetPosition({5, 40, 0});
  AudioSource& source = Source();
  source.loop = source.isPlaced = true;
  source.Play();
  const auto heardAt = [&](Vec3 position) {
    source.GetTransform().SetPosition(position);
    return ListenAfter(0.1f);
  };

  const float near = Peak(heardAt({5, 0, 0}));
  // The listener's height of 40 must not count. Loudness falls in a straight line with ground
  // distance: half at 14.5, nothing at 29.
  EXPECT_NEAR(Peak(heardAt({5, 0, 14.5f})), near / 2, 0.02f);
  EXPECT_LT(Peak(heardAt({5, 0, 29})), kSilence);
  const std::vector<float> toTheRight = heardAt({20, 0, 0});
  // Channel 1 is the right one, and the source stands 15 units to the right of the listener.
  EXPECT_GT(Peak(toTheRight, 1), 1.5f * Peak(toTheRight, 0));
}

TEST_F(MixerTest, ACrowdNeitherClipsNorCrowdsOutTheMusic) {
  std::vector<AudioSource*> crowd;
  for (int i = 0; i < AudioMixer::kVoiceCount + 8; ++i) crowd.emplace_back(&Source())->Play();
  // More sources than there are voices play the same tone at once, and their sum must still stay
  // within full scale.
  EXPECT_LE(Peak(mixer->Render(0.1f)), 1.001f);

  AudioSource& music = Source();
  music.isMusic = music.loop = true;
  // The music starts while the crowd, only 0.1 s into its tone, still fills the voices. It must be
  // heard once they stop, so it may not be dropped for want of a voice.
  music.Play();
  for (AudioSource* sound : crowd) sound->Stop();
  EXPECT_GT(Peak(ListenAfter(3)), 0.05f);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace kv
