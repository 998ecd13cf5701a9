/*
 * Plays clips through pooled wrappers, grouped by sound name. The static play calls ask GetSound
 * for a free wrapper, which falls back on CreateNewSound, then set up its source and start it. A
 * wrapper is taken from Start until Stop clears inUse, either by a direct call or by the timer
 * that StartSound sets. Effects and music obey separate settings, and swBGM remembers the last
 * music chosen.
 */
#include "battle/presentation/sound_container.h"

#include <optional>
#include <utility>

#include "app/game_manager.h"
#include "app/kept_component.h"
#include "battle/world/unit_entity.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

Handle<SoundContainer> instance;

void Launch(SoundWrapper& sound, std::optional<Vec3> position, float duration, bool loop) {
  // Place and loop are written on each launch, because a pooled source still holds those of its
  // last use.
  sound.source->GetTransform().SetPosition(position.value_or(kZero));
  sound.source->isPlaced = position.has_value();
  sound.source->loop = loop;
  // A one-shot with no duration gets its clip's length, so a 2.5 second clip is freed after 2.5
  // seconds. A loop gets 0, which sets no timer.
  if (duration <= 0) duration = loop ? 0 : sound.clip->Length();
  sound.StartSound(duration);
}

}  // namespace

// The clip must not be null, as its name is read here. The source is declared before the clip
// member, so that read comes before the move.
SoundWrapper::SoundWrapper(std::string soundType, std::shared_ptr<AudioClip> clip,
                           SoundContainer& owner)
    : soundType(std::move(soundType)),
      source(GameObject::Create(clip->Name(), &owner.Object())->AddComponent<AudioSource>()),
      clip(std::move(clip)),
      owner(owner) {}

void SoundWrapper::StartMusic() {
  if (GameManager::Singleton().SoundBGM()) Start();
}

void SoundWrapper::StartSound(float playTime) {
  // With effects off, inUse stays false and the wrapper remains free, though the caller still
  // receives it.
  if (!GameManager::Singleton().SoundFX()) return;
  Start();
  if (playTime > 0) playRoutine = owner.StartRoutine(DisposeAfter(playTime));
}

void SoundWrapper::Start() {
  if (!source) return;
  source->volume = defaultVolume;
  source->clip = clip;
  source->Play();
  inUse = true;
}

Routine SoundWrapper::DisposeAfter(float seconds) {
  co_await WaitSeconds(seconds);
  Dispose();
}

void SoundWrapper::Stop() {
  if (source) source->Stop();
  // Cancels a pending DisposeAfter, which could otherwise cut short the wrapper's next sound.
  playRoutine.Stop();
  inUse = false;
}

void SoundWrapper::Dispose() {
  // A source that was moved under another object returns to the container before it is reused.
  if (source && source->Object().Parent() != &owner.Object()) {
    source->Object().SetParent(&owner.Object());
  }
  Stop();
}

void SoundWrapper::Destroy() {
  Dispose();
  if (source) source->Object().Destroy();
  source = nullptr;
  clip.reset();
}

SoundContainer& SoundContainer::Singleton() { return KeptComponent(instance, "SoundContainer"); }

void SoundContainer::Destroy() {
  if (!instance) return;
  // The wrappers go first, since their Dispose still reads the container's object.
  instance->Dispose(true);
  instance->Object().Destroy();
  instance = nullptr;
}

void SoundContainer::Dispose(bool clean) {
  for (const auto& [name, sounds] : contSoundObject) {
    for (const std::unique_ptr<SoundWrapper>& sound : sounds) {
      if (clean) {
        sound->Destroy();
      } else {
        sound->Dispose();
      }
    }
  }
  if (clean) contSoundObject.clear();
}

SoundWrapper* SoundContainer::GetSound(std::string_view soundName) {
  if (soundName.empty()) return nullptr;
  if (const auto found = contSoundObject.find(soundName); found != contSoundObject.end()) {
    for (const std::unique_ptr<SoundWrapper>& sound : found->second) {
      // A wrapper whose source has been destroyed elsewhere is passed over.
      if (!sound->inUse && sound->source) return sound.get();
    }
  }
  return CreateNewSound(soundName);
}

SoundWrapper* SoundContainer::CreateNewSound(std::string_view soundName) {
  const std::string name(soundName);
  std::shared_ptr<AudioClip> clip = GameManager::LoadSound("Sounds/" + name);
  if (!clip) return nullptr;
  auto sound = std::make_unique<SoundWrapper>(name, std::move(clip), *this);
  // Wrappers are held by pointer, so those handed out stay valid as the list grows, until a clean
  // Dispose.
  return contSoundObject[name].emplace_back(std::move(sound)).get();
}

void SoundContainer::PlayBGM(std::string_view soundName, float volume, bool loop) {
  SoundContainer& self = Singleton();
  // The old music stops before the lookup. If the new name has no clip, there is silence and swBGM
  // still holds the old music, which PlayBGM(true) can restart.
  if (self.swBGM && self.swBGM->source) self.swBGM->source->Stop();

  SoundWrapper* music = self.GetSound(soundName);
  if (!music) {
    Log::Warning("Not found sound file {}", soundName);
    return;
  }
  music->source->isPlaced = false;
  music->source->isMusic = true;
  music->source->loop = loop;
  music->SetVolumn(volume);
  music->StartMusic();
  // Kept even when music is switched off and nothing started, so that PlayBGM(true) can start it
  // later.
  self.swBGM = music;
}

void SoundContainer::PlayBGM(bool isPlay) {
  SoundWrapper* music = GetBGM();
  if (!music) return;
  if (isPlay) {
    music->StartMusic();
  } else {
    music->Stop();
  }
}

SoundWrapper* SoundContainer::GetBGM() { return Singleton().swBGM; }

SoundWrapper* SoundContainer::PlaySound(std::string_view soundName, const UnitEntity* unitEntity,
                                        float pitch) {
  return PlaySound(soundName, unitEntity, 0, false, pitch, kDefaultSoundVolume);
}

SoundWrapper* SoundContainer::PlaySound(std::string_view soundName, const UnitEntity* unitEntity,
                                        float duration, bool bLoop, float pitch, float volume) {
  if (soundName.empty()) return nullptr;
  SoundWrapper* sound = Singleton().GetSound(soundName);
  if (!sound) {
    if (BuildOptionDefine::useDebugLog) Log::Warning("Not found sound file {}", soundName);
    return nullptr;
  }
  sound->SetVolumn(volume);
  if (pitch > 0) sound->source->pitch = pitch;
  // The unit's position is read once, so the sound stays where it began and does not follow the
  // unit.
  Launch(*sound, unitEntity ? std::optional(unitEntity->Position()) : std::nullopt, duration,
         bLoop);
  return sound;
}

SoundWrapper* SoundContainer::PlaySound(std::string_view soundName, Vec3 position, float duration,
                                        bool bLoop) {
  SoundWrapper* sound = Singleton().GetSound(soundName);
  if (!sound) {
    Log::Error("Not found sound file {}", soundName);
    return nullptr;
  }
  Launch(*sound, position, duration, bLoop);
  return sound;
}

SoundWrapper* SoundContainer::PlaySoundWithVolume(std::string_view soundName,
                                                  const UnitEntity* unitEntity, float volume) {
  return PlaySound(soundName, unitEntity, 0, false, 0, volume);
}

SoundWrapper* SoundContainer::PlayVoice(std::string_view soundName) {
  // The name "Hello" loads "Sounds/Voice/Hello". The formatted string lives only for this call,
  // which is enough because CreateNewSound copies the name.
  return PlaySound(fmt::format("Voice/{}", soundName));
}

}  // namespace kv
