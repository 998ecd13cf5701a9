/*
 * Pools effect instances in lists keyed by effect name. A request takes the first free wrapper on
 * the list, or else loads a prefab, instantiates it under the container and adds its wrapper to
 * the list. Wrappers come back by being marked free, not by leaving their list, so lists grow
 * until Dispose(true) clears them. Preloading uses the same path: it requests each listed name and
 * leaves the result free.
 */
#include "battle/presentation/effects/effect_container.h"

#include "app/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace kv {
namespace {

constexpr const char* kObjectName = "EffectContainer";
constexpr std::string_view kPreloadList = "Prefabs/Effects/EffectFileMetaInfo";
const Vec3 kOutOfView(100, 100, 100);

Handle<EffectContainer> instance;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For text that is all blanks the search gives npos, which min turns into the full length. The
  // second search then also gives npos, and npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Drops empty pieces.
std::vector<std::string_view> Split(std::string_view text,
                                    std::initializer_list<std::string_view> separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    size_t end = text.size();
    size_t next = end;
    for (const std::string_view separator : separators) {
      // The nearest separator wins, and one that is absent gives npos, which is never below end.
      // For "a--b:c" end is 1 and next is 3, leaving "b:c" for the next round. The pieces are
      // views, so the text must outlive them.
      if (const size_t at = text.find(separator); at < end) {
        end = at;
        next = at + separator.size();
      }
    }
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(next);
  }
  return pieces;
}

// An effect whose object died with a borrowed parent is of no more use.
EffectWrapper* FirstFree(const EffectContainer::WrapperList& list) {
  for (const auto& wrapper : list) {
    if (!wrapper->inUse && wrapper->meshEffect) return wrapper.get();
  }
  return nullptr;
}

}  // namespace

EffectContainer& EffectContainer::Singleton() {
  // The handle is tested on every call, so a container that has been destroyed is replaced by a
  // new one.
  if (instance) return *instance;
  GameObject* object = Scene::Find(kObjectName);
  if (!object) object = GameObject::Create(kObjectName);
  object->GetTransform().SetPosition(kOutOfView);
  instance = object->AddComponent<EffectContainer>();
  return *instance;
}

void EffectContainer::Destroy() {
  // The instance is forgotten before the teardown starts, and the next call of Singleton makes a
  // new container.
  EffectContainer* container = std::exchange(instance, nullptr);
  if (!container) return;
  container->Dispose(true);
  container->Object().Destroy();
}

EffectContainer::PreloadTable EffectContainer::ParsePreloadList(std::string_view text) {
  PreloadTable table;
  const std::vector<std::string_view> pieces = Split(text, {":", "--"});
  // Pieces alternate between key and value: "mage:fire, ice--archer:arrow" gives "mage", "fire,
  // ice", "archer", "arrow". A last key without a value is ignored, and a key that occurs twice
  // gathers the names of both entries.
  for (size_t index = 0; index + 1 < pieces.size(); index += 2) {
    const std::string_view key = Trimmed(pieces[index]);
    const std::string_view value = Trimmed(pieces[index + 1]);
    if (key.empty() || value.empty()) continue;
    std::vector<std::string>& names = table[std::string(key)];
    for (const std::string_view name : Split(value, {","})) {
      if (!Trimmed(name).empty()) names.emplace_back(Trimmed(name));
    }
  }
  return table;
}

EffectWrapper* EffectContainer::GetEffect(std::string_view name) {
  if (name.empty()) return nullptr;
  WrapperList& list = ListOf(name);
  EffectWrapper* wrapper = FirstFree(list);
  // The effect's own path is tried before the Public folder. Nothing records a failure, so a later
  // request for the same name tries both again.
  if (!wrapper) wrapper = Make(list, std::string(name));
  if (!wrapper) wrapper = Make(list, fmt::format("Public/{}", name));
  if (!wrapper) Log::Warning("!!! Can't find Effect : {}", name);
  return wrapper;
}

EffectWrapper* EffectContainer::GetCharacterEffect(std::string_view name,
                                                   std::string_view unitName) {
  if (name.empty()) return nullptr;
  // The list is keyed by the effect's name alone, so a free instance is reused whichever folder it
  // came from.
  WrapperList& list = ListOf(name);
  EffectWrapper* wrapper = FirstFree(list);
  if (!wrapper) wrapper = Make(list, fmt::format("{}/{}", unitName, name));
  return wrapper ? wrapper : GetEffect(name);
}

void EffectContainer::PreLoadEffect(std::string_view characterName) {
  // The list is parsed once and kept until Dispose(true). If the text could not be loaded, the
  // next call tries again.
  if (!filePathSet) {
    const std::optional<std::string> text = Resources::LoadText(kPreloadList);
    if (!text) return Log::Info("Can not find preEffect Meta file");
    filePathSet = ParsePreloadList(*text);
  }
  const auto listed = filePathSet->find(characterName);
  if (listed == filePathSet->end()) {
    return Log::Info("Can not find chracter effect : {}", characterName);
  }
  // The wrapper is not started, so it stays free for the first real request. For the same reason a
  // name listed twice makes only one instance.
  for (const std::string& name : listed->second) GetCharacterEffect(name, characterName);
}

void EffectContainer::PauseAll(float scale) {
  ForEachWrapper([scale](EffectWrapper& wrapper) {
    if (wrapper.inUse) wrapper.SetEffectTimeScale(scale);
  });
}

void EffectContainer::TurnOff() {
  ForEachWrapper([](EffectWrapper& wrapper) { wrapper.Dispose(); });
}

void EffectContainer::Dispose(bool clean) {
  TurnOff();
  StopAllRoutines();
  if (!clean) return;
  // The objects are destroyed while their wrappers still exist; clearing the map then deletes the
  // wrappers.
  ForEachWrapper([](EffectWrapper& wrapper) { wrapper.Destroy(); });
  createdListByName.clear();
  filePathSet.reset();
}

// The visitor must not add or remove effects, since that could invalidate the iteration.
void EffectContainer::ForEachWrapper(const std::function<void(EffectWrapper&)>& visit) {
  for (const auto& [name, list] : createdListByName) {
    for (const auto& wrapper : list) visit(*wrapper);
  }
}

EffectContainer::WrapperList& EffectContainer::ListOf(std::string_view name) {
  const auto found = createdListByName.find(name);
  // Creates an empty list for a new name, even if no prefab turns out to exist. Map entries do not
  // move, so the reference survives later insertions.
  return found != createdListByName.end() ? found->second : createdListByName[std::string(name)];
}

EffectWrapper* EffectContainer::Make(WrapperList& list, const std::string& path) {
  const std::shared_ptr<Template> layout = GameManager::Load("Prefabs/Effects/" + path);
  GameObject* object = layout ? Instantiate(*layout, &Object()) : nullptr;
  if (!object) return nullptr;
  // The list owns the wrapper through a pointer, so the address returned stays good when the list
  // grows.
  return list.emplace_back(std::make_unique<EffectWrapper>(*object, *this)).get();
}

}  // namespace kv
