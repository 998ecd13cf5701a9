// Plays a clip from its object, and the listener by which placed sounds are heard.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace kv {

// Behaves alike with and without a sound device.
class AudioSource final : public Component {
 public:
  // The clip and `loop` are read by Play; the rest may change while it plays.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool isPlaced = false;  // Fades and pans with its place relative to the listener.
  bool isMusic = false;   // Never dropped for want of a voice.

  // From the start, even if it is playing.
  void Play();
  void Stop();
  bool IsPlaying() const;

  void Describe(Fields& fields) override;

 private:
  void OnDisabled() override { Stop(); }

  double endTime = 0;  // In unscaled time.
};

// Without one, placed sounds play as if they had no place.
class AudioListener final : public Component {
 public:
  float range = 29;  // The distance along the ground at which a placed sound falls silent.

  // The one enabled last, or null.
  static AudioListener* Current();

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
};

}  // namespace kv
