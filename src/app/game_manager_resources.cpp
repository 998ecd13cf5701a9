// The GameManager's caches of templates, pictures and sounds.
#include "app/game_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "foundation/model/icons.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

// A faulty file was logged by its own loader, so only one that is not there is told here.
template <class T>
void WarnOfMiss(std::string_view kind, const std::string& path, std::string_view shown = {}) {
  if (BuildOptionDefine::useDebugLog && Resources::Fault<T>(path).empty()) {
    // The short name is told where one is given: for "Icon/sword" LoadSprite passes "sword".
    Log::Warning("Can't load {} : {}", kind, shown.empty() ? path : shown);
  }
}

// A miss is not remembered, so it is looked for again next time.
template <class T>
std::shared_ptr<T> LoadThrough(std::map<std::string, std::shared_ptr<T>>& cache,
                               const std::string& path) {
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  std::shared_ptr<T> resource = Resources::Load<T>(path);
  // Only a resource that was found is stored, so entries made here are never null. The cache's
  // share keeps the resource alive until the cache is cleared.
  if (resource) cache.emplace(path, resource);
  return resource;
}

}  // namespace

std::shared_ptr<Template> GameManager::Load(const std::string& path) {
  return LoadThrough(Singleton().cachedPrefab, path);
}

std::shared_ptr<Template> GameManager::LoadUnit(const std::string& path) {
  std::shared_ptr<Template> prefab = Load(path);
  if (!prefab) WarnOfMiss<Template>("prefab object", path);
  return prefab;
}

// The path is taken by value because the routine runs on after the caller's own string may be
// gone.
Routine GameManager::LoadUnitAsync(std::string path) {
  if (Singleton().cachedPrefab.contains(path)) co_return;
  const Resources::Request<Template> request(path);
  while (!request.IsDone()) co_await NextFrame();

  if (const std::shared_ptr<Template> prefab = request.Get()) {
    // Load may have cached the same path while this waited. try_emplace keeps that first template,
    // so later callers go on sharing one.
    Singleton().cachedPrefab.try_emplace(path, prefab);
  } else {
    WarnOfMiss<Template>("prefab object", path);
  }
}

// This never loads anything, so LoadUnit or LoadUnitAsync must have finished for the path first.
// Cached templates are never null, which is why the entry is used without a check.
GameObject* GameManager::InstanceUnit(const std::string& path, GameObject* parent) {
  const auto found = Singleton().cachedPrefab.find(path);
  return found != Singleton().cachedPrefab.end() ? Instantiate(*found->second, parent) : nullptr;
}

std::shared_ptr<AudioClip> GameManager::LoadSound(const std::string& path) {
  // The entry is made before the load and stays null on a miss, so a missing sound is looked for
  // once and not at every play.
  const auto [entry, isNew] = Singleton().cachedSound.try_emplace(path);
  if (isNew) entry->second = Resources::Load<AudioClip>(path);
  return entry->second;
}

std::shared_ptr<Sprite> GameManager::LoadSprite(const std::string& name) {
  const std::string path = "Icon/" + name;
  std::shared_ptr<Sprite> sprite = LoadThrough(Singleton().cachedSprite, path);
  if (!sprite) WarnOfMiss<Sprite>("Icon", path, name);
  return sprite;
}

std::shared_ptr<Sprite> GameManager::LoadSpriteLocale(const std::string& name) {
  return LoadSprite(name);
}

std::shared_ptr<Texture> GameManager::LoadTexture2D(const std::string& path) {
  const auto [entry, isNew] = Singleton().cachedTexture2D.try_emplace(path);
  // Only the first request for a path loads and warns. Later ones get the remembered result, even
  // a null, and a file that appears afterwards is not noticed.
  if (isNew) {
    entry->second = Resources::Load<Texture>(path);
    if (!entry->second) WarnOfMiss<Texture>("Texture", path);
  }
  return entry->second;
}

std::shared_ptr<Texture> GameManager::LoadTexture2DLocale(const std::string& name) {
  return LoadTexture2D("Textures/" + name);
}

// The skin makes no difference: every skin of a hero shares the icon of its code.
std::shared_ptr<Texture> GameManager::GetHeroIcon(int code, int /*skin*/) {
  return LoadTexture2D(IconPath::HeroIcon(code));
}

std::shared_ptr<Texture> GameManager::GetUserIcon(int code) {
  return LoadTexture2D(IconPath::User(code));
}

std::shared_ptr<Texture> GameManager::GetHeroCard(int code) {
  return LoadTexture2D(IconPath::HeroCard(code));
}

std::shared_ptr<Texture> GameManager::GetHeroStone(int code) {
  return LoadTexture2D(IconPath::HeroStone(code));
}

std::shared_ptr<Texture> GameManager::GetSkillIcon(int code) {
  return LoadTexture2D(IconPath::Skill(code));
}

std::shared_ptr<Texture> GameManager::GetQuestIcon(int code) {
  return LoadTexture2D(IconPath::Quest(code));
}

std::shared_ptr<Texture> GameManager::GetItemIcon(std::string_view name) {
  return LoadTexture2D(IconPath::Item(name));
}

// The cache gives up only its own share, so a template that someone else still holds lives on.
// InstanceUnit returns null for these paths until they are loaded again.
void GameManager::RemoveAllCachePrefab() { Singleton().cachedPrefab.clear(); }
// This empties the sprites of LoadSprite. The hero, skill and item icons are textures and stay in
// their own cache.
void GameManager::RemoveAllCacheIcon() { Singleton().cachedSprite.clear(); }

std::string GameManager::GetPrefabName(std::string_view path) {
  // Either kind of slash counts, and the last one decides: "Units/Hero/Orc" gives "Orc". A path
  // without one is returned whole, and one that ends in a slash gives an empty name.
  const size_t separator = path.find_last_of("/\\");
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

}  // namespace kv
