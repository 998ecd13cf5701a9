/*
 * Checks how sounds are started, reused, muted and placed, by looking at the wrappers that
 * PlaySound returns and by listening to a loopback mixer. The fixture adds its own two tones, so
 * the tests don't depend on shipped audio. Game time moves by steps and sound by rendering, and
 * IsAnythingHeard advances both.
 */
#include "battle/presentation/sound_container.h"

#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/top_down_audio_listener.h"

#include "app/game_manager.h"
#include "battle/support/battle_test.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/sounds.h"

namespace kv {
namespace {

class SoundContainerTest : public BattleTest {
 protected:
  SoundContainerTest() {
    AddResource("Sounds/Beep.wav", ToneWav(0.5f));
    AddResource("Sounds/Tune.wav", ToneWav(1));
  }

  bool IsAnythingHeard() {
    Step();
    // This first stretch is rendered and dropped, so that the leftovers of a sound just stopped do
    // not count as heard.
    mixer->Render(0.05f);
    return Peak(mixer->Render(0.02f)) > 0.01f;
  }

  std::unique_ptr<AudioMixer> mixer = AudioMixer::Open(AudioMixer::Output::Loopback);
};

TEST_F(SoundContainerTest, ReusesAWrapperOnceItsSoundHasEnded) {
  SoundWrapper* first = SoundContainer::PlaySound("Beep", nullptr, 1.3f);
  SoundWrapper* loop = SoundContainer::PlaySound("Beep", nullptr, 0, true, 0, 1);
  EXPECT_NE(first, loop);
  EXPECT_EQ(SoundContainer::PlaySound("No such sound"), nullptr);

  Play(0.6f);
  EXPECT_TRUE(loop->inUse);
  EXPECT_EQ(SoundContainer::PlaySound("Beep"), first);
  EXPECT_EQ(first->source->pitch, 1.3f) << "a pitch of 0 keeps the last";

  // A wrapper freed early must not be cut off by the timer of its earlier use.
  Play(0.3f);
  first->Dispose();
  ASSERT_EQ(SoundContainer::PlaySound("Beep"), first);
  // The second use began 0.6 s ago by now, long enough for its timer to fire, but the third only
  // 0.3 s ago, so the wrapper must still be in use.
  Play(0.3f);
  EXPECT_TRUE(first->inUse);
}

TEST_F(SoundContainerTest, TheMixObeysBothSettings) {
  GameManager& manager = GameManager::Singleton();
  manager.SetSoundFX(false);
  manager.SetSoundBGM(false);
  // With effects off a known sound still yields a wrapper, only an idle one; an unknown name
  // yields null.
  EXPECT_FALSE(SoundContainer::PlaySound("Beep")->inUse);
  SoundContainer::PlayBGM("Tune", 0.5f, true);
  EXPECT_FALSE(IsAnythingHeard());

  manager.SetSoundBGM(true);
  EXPECT_TRUE(IsAnythingHeard());
  // An unknown tune still ends the one that is playing.
  SoundContainer::PlayBGM("No such music", 0.5f, true);
  EXPECT_FALSE(IsAnythingHeard());

  manager.SetSoundFX(true);
  // The handle turns false when its wrapper is destroyed, where a raw pointer would dangle.
  const Handle<SoundWrapper> sound = SoundContainer::PlaySound("Beep");
  EXPECT_TRUE(IsAnythingHeard());
  SoundContainer::Destroy();
  EXPECT_FALSE(sound);
  EXPECT_EQ(SoundContainer::GetBGM(), nullptr);
  EXPECT_FALSE(IsAnythingHeard());
}

TEST_F(SoundContainerTest, OnlyUnitsNearTheCameraAreHeard) {
  StartEmpty();
  SoundContainer::Singleton().Dispose(false);
  // This unit is about 35 from the origin, but only about 7 from (20, 0, 20), where the camera
  // goes later.
  const UnitEntity& far = PlaceUnit(2002, Team::Red, {25, 0, 25});
  const UnitEntity& near = PlaceUnit(2002, Team::Red, {2, 0, 0});

  SoundContainer::PlaySound("Beep", &far);
  EXPECT_FALSE(IsAnythingHeard());
  SoundContainer::PlaySound("Beep", &near);
  EXPECT_TRUE(IsAnythingHeard());

  // The ear is where the camera looks, on the ground, and goes with the rig.
  EXPECT_LT(Length(TopDownAudioListener::Position()), 1e-3f);
  VexCameraManager::SetCameraToPosition({20, 0, 20});
  // Frees the wrapper of the near beep, which could otherwise be what is heard below.
  SoundContainer::Singleton().Dispose(false);
  SoundContainer::PlaySound("Beep", &far);
  EXPECT_TRUE(IsAnythingHeard());
  EXPECT_LT(Distance(TopDownAudioListener::Position(), {20, 0, 20}), 1e-3f);
}

}  // namespace
}  // namespace kv
