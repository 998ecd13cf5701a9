/*
 * Finds joints by name and moves a mesh from the bind pose into another one. Deform asks
 * SkinMatrices for one matrix per joint, which in turn relies on BindPosition and on parents being
 * listed before their children.
 */
#include "assets/model/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kv::art {

std::optional<int> Skeleton::Find(std::string_view name) const {
  for (size_t i = 0; i < joints.size(); ++i) {
    if (joints[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

int Skeleton::Opposite(int joint) const {
  std::string name = joints[joint].name;
  if (name.ends_with(".R") || name.ends_with(".L")) name.back() = name.back() == 'R' ? 'L' : 'R';
  // "Hand.R" looks for "Hand.L"; if there is no such joint, the given one is returned.
  return Find(name).value_or(joint);
}

Vec3 Skeleton::BindPosition(int joint) const {
  return joint < 0 ? Vec3(0) : BindPosition(joints[joint].parent) + joints[joint].offset;
}

Pose Skeleton::BindPose() const {
  Pose pose;
  for (const Joint& joint : joints) pose.push_back({.position = joint.offset});
  return pose;
}

std::vector<Mat4> Skeleton::SkinMatrices(const Pose& pose) const {
  std::vector<Mat4> matrices;
  for (size_t i = 0; i < joints.size(); ++i) {
    const Mat4 local = Placement(pose[i].position, pose[i].rotation, pose[i].scale);
    matrices.push_back(joints[i].parent < 0 ? local : matrices[joints[i].parent] * local);
  }
  // Needs its own pass: children above multiply by their parent's matrix, which must not yet have
  // the bind position taken off.
  for (size_t i = 0; i < joints.size(); ++i) {
    matrices[i] = glm::translate(matrices[i], -BindPosition(static_cast<int>(i)));
  }
  return matrices;
}

Mesh Skeleton::Deform(Mesh mesh, const Pose& pose) const {
  if (joints.empty()) return mesh;
  const std::vector<Mat4> matrices = SkinMatrices(pose);
  mesh.ForEachVertex([&](Vertex& vertex) {
    const auto& [joint, second, weight] = vertex.binding;
    // The weight is the second joint's share: 0.25 leaves three quarters to the first.
    const Mat4 matrix = matrices[joint] * (1 - weight) + matrices[second] * weight;
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(glm::mat3(matrix) * vertex.normal);
  });
  return mesh;
}

}  // namespace kv::art
