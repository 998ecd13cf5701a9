/*
 * Plays audio sources through a fixed set of OpenAL voices. Start picks a voice, attaches the
 * clip's buffer and sets it playing; Update then copies volume, pitch and place from the source
 * each frame, and releases voices that have stopped or lost their source. Buffers are made on a
 * clip's first use, shared by its voices, and dropped once nothing holds the clip. Distance and
 * panning are worked out here, not by OpenAL.
 */
#include "engine/audio/audio_mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace kv {
namespace {

constexpr int kStereo = 2;
constexpr float kLowestPitch = 0.01f;

// Set by the constructor and cleared by the destructor; it does not own the mixer.
AudioMixer* current = nullptr;

// The limiter keeps a crowded fight from clipping.
constexpr ALCint kDeviceAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// Render sizes its buffer for these settings: stereo, float samples, at kLoopbackRate. Change them
// together.
constexpr ALCint kLoopbackAttributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                                          ALC_TRUE,
                                          ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          AudioMixer::kLoopbackRate,
                                          0};

struct Placement {
  float gain = 1;
  float pan = 0;  // -1 is left.
};

// A source that is not placed gets full gain in the centre. With a range of 29, one 14.5 straight
// to the right has offset length 0.5, so gain 0.5 and pan 0.5.
Placement Place(const AudioSource& source) {
  const AudioListener* listener = AudioListener::Current();
  if (!source.isPlaced || !listener || listener->range <= 0) return {};

  const Transform& ear = listener->GetTransform();
  const Vec3 offset = Flat(source.GetTransform().Position() - ear.Position()) / listener->range;
  const float distance = Length(offset);
  // Written as a negation so that a distance that is not a number is silent too.
  if (!(distance < 1)) return {.gain = 0};
  return {1 - distance, Dot(offset, ear.Right())};
}

// The sound libraries print a page of errors of their own to the standard error when a machine has
// no sound card; the game says it once, in its log, instead.
class QuietStandardError {
 public:
  // Standard error belongs to the whole process, so what other threads print meanwhile is lost as
  // well. If either descriptor cannot be had, the output is left alone.
  QuietStandardError() : saved(dup(STDERR_FILENO)) {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    if (sink >= 0) close(sink);
  }
  ~QuietStandardError() {
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved;
};

ALCdevice* OpenPlaybackDevice() {
  // Lives until the device has been opened, so standard error is back before Open logs anything.
  const QuietStandardError quiet;
  return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::Open(Output output) {
  const bool isLoopback = output == Output::Loopback;
  ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenPlaybackDevice();
  ALCcontext* context =
      device ? alcCreateContext(device, isLoopback ? kLoopbackAttributes : kDeviceAttributes)
             : nullptr;
  // Covers both a missing device and a context that could not be made; in the second case the
  // device still has to be closed.
  if (!context) {
    if (device) alcCloseDevice(device);
    Log::Info("There is no sound device, so the game runs silent");
    return nullptr;
  }
  return std::unique_ptr<AudioMixer>(new AudioMixer(device, context));
}

AudioMixer* AudioMixer::Current() { return current; }

AudioMixer::AudioMixer(ALCdevice* device, ALCcontext* context)
    : device(device), context(context), voices(kVoiceCount) {
  current = this;
  // The al calls below act on the current context, so this comes first.
  alcMakeContextCurrent(context);
  // Turns off OpenAL's own fading with distance, which would add to the gain from Place.
  alDistanceModel(AL_NONE);
  for (Voice& voice : voices) alGenSources(1, &voice.id);
}

AudioMixer::~AudioMixer() {
  current = nullptr;
  // Sources go before buffers, since OpenAL does not delete a buffer that a source still uses.
  // Both need the context, which must itself stop being current before it is destroyed.
  for (Voice& voice : voices) alDeleteSources(1, &voice.id);
  for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void AudioMixer::Start(AudioSource& source) {
  // A short sound out of earshot would only take a voice from one that can be heard.
  if (!source.loop && Place(source).gain == 0) return;
  Voice* voice = FindVoiceFor(source);
  if (!voice) return;

  // The voice may still be playing a sound that music displaces, and OpenAL refuses a new buffer
  // on a playing source.
  Release(*voice);
  voice->source = &source;
  voice->clip = source.clip;
  alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(BufferOf(source.clip)));
  alSourcei(voice->id, AL_LOOPING, source.loop);
  // Before playing, so that the first samples already have the right gain and place.
  Follow(*voice);
  alSourcePlay(voice->id);
}

void AudioMixer::Stop(const AudioSource& source) {
  for (Voice& voice : voices) {
    if (voice.source == &source) Release(voice);
  }
}

void AudioMixer::Update() {
  for (Voice& voice : voices) {
    if (!voice.clip) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING && voice.source) {
      Follow(voice);
    } else {
      Release(voice);
    }
  }
  // Comes after the releases: a voice may have been the last to hold its clip, and its buffer is
  // detached by now.
  DropUnusedBuffers();
}

std::vector<float> AudioMixer::Render(float seconds) {
  const int frames = ToInt(seconds * kLoopbackRate);
  std::vector<float> samples(static_cast<size_t>(frames) * kStereo);
  // Counts frames, not samples: half a second is 22050 frames and 44100 floats.
  alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

AudioMixer::Voice* AudioMixer::FindVoiceFor(const AudioSource& source) {
  auto found = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.source; });
  if (found == voices.end() && source.isMusic) {
    // The first search failed, so every voice has a source to look at here. If all of them play
    // music, the result is null.
    found = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.source->isMusic; });
  }
  return found != voices.end() ? &*found : nullptr;
}

unsigned AudioMixer::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  // The key is a weak pointer, so the map does not keep the clip alive. Ordering by owner keeps an
  // expired key in its place.
  const auto [entry, isNew] = buffers.try_emplace(clip);
  if (isNew) {
    const Waveform& wave = clip->Wave();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, wave.channels == kStereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 wave.samples.data(), static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)),
                 wave.sampleRate);
  }
  return entry->second;
}

void AudioMixer::DropUnusedBuffers() {
  std::erase_if(buffers, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    alDeleteBuffers(1, &entry.second);
    return true;
  });
}

void AudioMixer::Follow(const Voice& voice) {
  const Placement placement = Place(*voice.source);
  alSourcef(voice.id, AL_GAIN, Clamp01(voice.source->volume) * placement.gain);
  // OpenAL accepts only pitches above zero.
  alSourcef(voice.id, AL_PITCH, std::max(voice.source->pitch, kLowestPitch));
  // A pan of 1 lies 45 degrees to the right. OpenAL places only mono buffers; a stereo clip keeps
  // its own two channels and follows the gain alone.
  alSource3f(voice.id, AL_POSITION, placement.pan, 0, -1);  // Ahead of the listener.
}

void AudioMixer::Release(Voice& voice) {
  alSourceStop(voice.id);
  alSourcei(voice.id, AL_BUFFER, 0);
  voice.source = nullptr;
  voice.clip.reset();
}

}  // namespace kv
