#include "engine/core/scene.h"

#include <optional>

#include "engine/core/component.h"
#include "engine/core/global_reset.h"
#include "engine/core/instantiation.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace kv {
namespace {

const std::string kFolder = "Scenes/";

std::string currentName;
// Held while its scene is open, so that dropping the unused resources meanwhile does not have the
// next load of the same scene decode it again.
std::shared_ptr<Template> currentTemplate;
std::optional<std::string> pendingName;
std::vector<GameObject*> roots;
std::vector<Handle<GameObject>> doomedObjects;
std::vector<Handle<Component>> doomedComponents;

const GlobalReset kReset([] {
  currentName.clear();
  currentTemplate.reset();
  pendingName.reset();
});

}  // namespace

void Scene::Load(std::string_view name) { pendingName = name; }

bool Scene::IsLoadPending() { return pendingName.has_value(); }

const std::string& Scene::Name() { return currentName; }

std::vector<std::string> Scene::AllNames() {
  std::vector<std::string> names = Resources::List(kFolder);
  for (std::string& name : names) name.erase(0, kFolder.size());
  // Subfolders hold the pieces that scenes include.
  std::erase_if(names, [](const std::string& name) { return name.find('/') != std::string::npos; });
  return names;
}

void Scene::KeepAcrossScenes(GameObject& object) {
  object.SetParent(nullptr);
  object.keptAcrossScenes = true;
}

const std::vector<GameObject*>& Scene::Roots() { return roots; }

GameObject* Scene::Find(std::string_view path) { return GameObject::FindAmong(roots, path); }

GameObject* Scene::FindAnywhere(std::string_view name) {
  return GameObject::Search(roots,
                            [name](const GameObject& object) { return object.Name() == name; });
}

GameObject* Scene::FindWithTag(std::string_view tag) {
  return GameObject::Search(roots, [tag](const GameObject& object) {
    return object.IsActiveInHierarchy() && object.Tag() == tag;
  });
}

std::vector<GameObject*>& Scene::MutableRoots() { return roots; }

void Scene::Doom(GameObject& object) { doomedObjects.emplace_back(&object); }

void Scene::Doom(Component& component) { doomedComponents.emplace_back(&component); }

// Every hook runs before any memory is freed, so a hook may still use whatever dies with it. Hooks
// may doom more, or put new children under the doomed; hence the loops.
void Scene::DestroyDoomed() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (bool anyHookRan = true; std::exchange(anyHookRan, false);) {
      for (size_t i = 0; i < doomedComponents.size(); ++i) {
        if (Component* component = doomedComponents[i]) component->Retire();
      }
      for (size_t i = 0; i < doomedObjects.size(); ++i) {
        if (GameObject* object = doomedObjects[i]) anyHookRan |= object->AnnounceDestruction();
      }
    }
    const auto components = std::exchange(doomedComponents, {});
    const auto objects = std::exchange(doomedObjects, {});
    for (Component* component : components) {
      if (component) component->Object().Remove(*component);
    }
    for (GameObject* object : objects) {
      if (object) object->DestroyNow();
    }
  }
}

void Scene::LoadPending() {
  if (!pendingName) return;
  const std::string name = *std::exchange(pendingName, std::nullopt);
  // A scene that cannot be made leaves nothing to play, so the program ends with the reason.
  const std::string path = kFolder + name;
  const std::shared_ptr<Template> scene = Resources::Load<Template>(path);
  if (!scene) {
    if (!Resources::Locate(path, Template::kExtensions)) {
      return Runtime::Fail(fmt::format("There is no scene \"{}\"", name));
    }
    // Unless it was faulty, its file could not be read, which was the last error.
    const std::string fault = Resources::Fault<Template>(path);
    return Runtime::Fail(fault.empty() ? Log::LastError() : fault);
  }

  for (GameObject* root : roots) {
    if (!root->keptAcrossScenes) root->Destroy();
  }
  DestroyDoomed();
  currentName = name;
  currentTemplate = scene;
  if (std::string fault = Instantiation::MakeScene(*scene); !fault.empty()) {
    Runtime::Fail(std::move(fault));
  }
}

void Scene::DestroyAll() {
  do {
    for (GameObject* root : roots) root->Destroy();
    DestroyDoomed();
  } while (!roots.empty());
}

}  // namespace kv
