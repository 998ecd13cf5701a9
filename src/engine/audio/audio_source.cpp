/*
 * Starts and stops sounds, and keeps track of the listener. A source reckons its own end time from
 * the clock, whether or not a mixer exists or has a voice for it, so game code sees the same
 * IsPlaying either way.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace kv {
namespace {

Handle<AudioListener> currentListener;

}  // namespace

KV_COMPONENT(AudioSource);
KV_COMPONENT(AudioListener);

std::shared_ptr<AudioClip> AudioClip::Decode(const ResourceFile& file, std::string& error) {
  std::optional<Waveform> wave = ParseWav(file.bytes, error);
  return wave ? std::make_shared<AudioClip>(file.file.stem().string(), std::move(*wave)) : nullptr;
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  // A 3 second clip at pitch 1.5 ends 2 seconds from now. A loop has no end until Stop puts the
  // time back to 0.
  endTime = loop || pitch <= 0 ? kInfinity : Time::Unscaled() + clip->Length() / pitch;
  if (AudioMixer* mixer = AudioMixer::Current()) mixer->Start(*this);
}

void AudioSource::Stop() {
  endTime = 0;
  if (AudioMixer* mixer = AudioMixer::Current()) mixer->Stop(*this);
}

bool AudioSource::IsPlaying() const { return Time::Unscaled() < endTime; }

void AudioSource::Describe(Fields& fields) {
  fields.Resource("clip", clip);
  fields.Value("loop", loop);
  fields.Value("volume", volume);
  fields.Value("pitch", pitch);
  fields.Value("isPlaced", isPlaced);
  fields.Value("isMusic", isMusic);
  fields.Handler("Play", &AudioSource::Play);
}

// A listener that is switched off stays remembered but is not returned, so it counts again once it
// is active.
AudioListener* AudioListener::Current() {
  return currentListener && currentListener->IsActiveAndEnabled() ? currentListener.Get() : nullptr;
}

void AudioListener::OnEnabled() { currentListener = this; }

void AudioListener::Describe(Fields& fields) { fields.Value("range", range); }

}  // namespace kv
