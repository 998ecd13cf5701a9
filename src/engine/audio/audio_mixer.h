// Mixes the playing sources for the sound device, or for a test to listen to.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace kv {

class AudioClip;
class AudioSource;

// One at a time. While there is none, the game runs silent.
class AudioMixer {
 public:
  enum class Output { Device, Loopback };

  static constexpr int kLoopbackRate = 44100;
  static constexpr int kVoiceCount = 32;

  // Null when the machine has no such output.
  static std::unique_ptr<AudioMixer> Open(Output output);
  static AudioMixer* Current();
  ~AudioMixer();

  // When every voice is busy a sound is dropped, but music takes a sound's voice.
  void Start(AudioSource& source);
  void Stop(const AudioSource& source);

  // Follows the sources and the listener, and frees what has finished. Called once a frame.
  void Update();

  // Loopback only: mixes the next `seconds`, as stereo samples from -1 to 1, left first.
  std::vector<float> Render(float seconds);

 private:
  struct Voice {
    unsigned id = 0;
    Handle<AudioSource> source;
    std::shared_ptr<AudioClip> clip;  // Null while the voice is free.
  };

  AudioMixer(ALCdevice_struct* device, ALCcontext_struct* context);

  Voice* FindVoiceFor(const AudioSource& source);
  unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
  void DropUnusedBuffers();
  static void Follow(const Voice& voice);
  static void Release(Voice& voice);

  ALCdevice_struct* device;
  ALCcontext_struct* context;
  std::vector<Voice> voices;
  std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> buffers;
};

}  // namespace kv
