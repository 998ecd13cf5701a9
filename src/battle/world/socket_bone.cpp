#include "battle/world/socket_bone.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

SocketBone::SocketBone(Transform& root) : root(root) { Collect(root); }

void SocketBone::Collect(Transform& transform) {
  if (transform.Object().Name().starts_with("Socket_")) socketList.push_back(&transform);
  for (GameObject* child : transform.Object().Children()) Collect(child->GetTransform());
}

Transform* SocketBone::GetSocektBone(std::string_view name) const {
  for (Transform* socket : socketList) {
    if (socket->Object().Name() == name) return socket;
  }
  // A unit whose model could not be made has none, which the reason why the program ends tells.
  if (BuildOptionDefine::useDebugLog && Runtime::FailReason().empty()) {
    Log::Warning("[SocketBone] Not found {} : {}", root.Object().Name(), name);
  }
  return nullptr;
}

}  // namespace kv
