// The box under the whole map, which touches on the ground are cast against.
#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

// Null in a scene that has none. `noColliderNote` opens the log line for a floor without its box.
inline BoxCollider* FindFloor(std::string_view noColliderNote) {
  const GameObject* floor = Scene::FindWithTag("Floor");
  BoxCollider* box = floor ? floor->GetComponent<BoxCollider>() : nullptr;
  if (box || !BuildOptionDefine::useDebugLog) return box;
  if (floor) {
    Log::Warning("{}{}", noColliderNote, floor->Name());
  } else {
    Log::Warning("Create Floor!!!");
  }
  return nullptr;
}

}  // namespace kv
