// The objects that exist now, and the change from one scene ("Scenes/" + name) to the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace kv {

class Scene {
 public:
  // Takes effect at the end of the frame. Loading the current scene reloads it.
  static void Load(std::string_view name);
  static bool IsLoadPending();

  // The current scene; empty before the first.
  static const std::string& Name();
  static std::vector<std::string> AllNames();

  // Makes the object a root that scene loads spare.
  static void KeepAcrossScenes(GameObject& object);

  static const std::vector<GameObject*>& Roots();

  // A path that begins with a root's name. Like GameObject::Find, it finds inactive objects.
  static GameObject* Find(std::string_view path);

  // The first object with that name or tag, at any depth; a tagged one must be active.
  static GameObject* FindAnywhere(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  template <class T>
  static T* FindComponent(Include include = Include::ActiveOnly) {
    for (const GameObject* root : Roots()) {
      if (!root->IsActiveSelf() && include == Include::ActiveOnly) continue;
      if (T* found = root->GetComponentInChildren<T>(include)) return found;
    }
    return nullptr;
  }

 private:
  friend class Component;
  friend class GameObject;
  friend class Runtime;

  static std::vector<GameObject*>& MutableRoots();
  static void Doom(GameObject& object);
  static void Doom(Component& component);
  static void DestroyDoomed();
  static void LoadPending();
  static void DestroyAll();
};

}  // namespace kv
