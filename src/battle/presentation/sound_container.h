// Plays every sound of the game by name, from one pool, and holds the current music.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/presentation/sound_name.h"
#include "engine/core/component.h"

namespace kv {

class AudioClip;
class AudioSource;
class SoundContainer;
class UnitEntity;

inline constexpr float kDefaultSoundVolume = 0.5f;

// One pooled source with its clip. It goes with its container, so keep it in a Handle.
class SoundWrapper final : public Trackable {
 public:
  SoundWrapper(std::string soundType, std::shared_ptr<AudioClip> clip, SoundContainer& owner);

  const std::string soundType;
  Handle<AudioSource> source;
  std::shared_ptr<AudioClip> clip;
  bool inUse = false;

  // The volume of the next start.
  float Volumn() const { return defaultVolume; }
  void SetVolumn(float volume) { defaultVolume = volume; }

  // Neither starts while its kind of sound is switched off.
  void StartMusic();
  // Frees itself after `playTime` seconds; with 0 it plays until Dispose.
  void StartSound(float playTime);

  void Stop();
  // Stops it and gives it back to the pool.
  void Dispose();
  void Destroy();

 private:
  void Start();
  Routine DisposeAfter(float seconds);

  SoundContainer& owner;
  float defaultVolume = kDefaultSoundVolume;
  RoutineHandle playRoutine;
};

class SoundContainer final : public Component {
 public:
  static SoundContainer& Singleton();
  // The next use makes a new container.
  static void Destroy();

  static void PlayBGM(std::string_view soundName, float volume, bool loop);
  // Restarts or stops the current music.
  static void PlayBGM(bool isPlay);
  static SoundWrapper* GetBGM();

  // Each gives null when the name is empty or has no clip. With no unit the sound has no place. A
  // pitch of 0 keeps that of the source's last use; a duration of 0 is the clip's length, or no end
  // for a loop.
  static SoundWrapper* PlaySound(std::string_view soundName, const UnitEntity* unitEntity = nullptr,
                                 float pitch = 0);
  static SoundWrapper* PlaySound(std::string_view soundName, const UnitEntity* unitEntity,
                                 float duration, bool bLoop, float pitch, float volume);
  static SoundWrapper* PlaySound(std::string_view soundName, Vec3 position, float duration,
                                 bool bLoop);
  static SoundWrapper* PlaySoundWithVolume(std::string_view soundName, const UnitEntity* unitEntity,
                                           float volume);
  static SoundWrapper* PlayVoice(std::string_view soundName);

  // A free wrapper of that name, made if need be.
  SoundWrapper* GetSound(std::string_view soundName);
  SoundWrapper* CreateNewSound(std::string_view soundName);
  // Frees every wrapper or, with `clean`, destroys it.
  void Dispose(bool clean);

 private:
  std::map<std::string, std::vector<std::unique_ptr<SoundWrapper>>, std::less<>> contSoundObject;
  Handle<SoundWrapper> swBGM;
};

// The click of every button in the lobby and its popups.
inline void PlayButtonSound() { SoundContainer::PlaySound(SoundName::Effect::ButtonTouch); }

}  // namespace kv
