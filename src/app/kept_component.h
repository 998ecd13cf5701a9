// How the application-wide managers come to be: on first use, each on an object of its own.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace kv {

// The component in `held`. When that is empty, the one on the root object `name`, which is made if
// need be and kept across scenes.
template <class T>
T& KeptComponent(Handle<T>& held, const char* name) {
  if (held) return *held;

  GameObject* object = Scene::Find(name);
  if (!object) object = GameObject::Create(name);
  Scene::KeepAcrossScenes(*object);
  held = object->GetComponent<T>();
  if (!held) held = object->AddComponent<T>();
  return *held;
}

}  // namespace kv
