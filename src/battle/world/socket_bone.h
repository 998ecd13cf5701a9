// The named points of a unit's model at which effects and missiles appear.
#pragma once

#include <string_view>
#include <vector>

namespace kv {

class Transform;

class SocketBone {
 public:
  // Collects the objects at or below `root` whose names begin with "Socket_".
  explicit SocketBone(Transform& root);

  // Null, with a warning, when there is none of that name.
  Transform* GetSocektBone(std::string_view name) const;

 private:
  void Collect(Transform& transform);

  Transform& root;
  std::vector<Transform*> socketList;
};

}  // namespace kv
