// Writes models as binary glTF 2.0, which is right-handed: x is mirrored on the way out.
#pragma once

#include <string>
#include <vector>

#include "assets/model/model.h"

namespace kv::art {

struct NamedMesh {
  std::string name;
  Mesh mesh;
};

// One mesh, with its skin and clips when it has joints. Joints that move nothing are left out.
std::string WriteGltf(const std::string& name, const Model& model);

// Still scenery, one node for each mesh: the game culls node by node.
std::string WriteGltf(const std::vector<NamedMesh>& meshes);

}  // namespace kv::art
