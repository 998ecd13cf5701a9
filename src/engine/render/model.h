// A glTF file as the engine uses it: one mesh, and the skeleton and clips that move it. Its bones
// are plain data, not objects, so a model that is not drawn costs nothing.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace kv {

struct ResourceFile;

struct SkeletalClip {
  enum class Part { Position, Rotation, Scale };

  struct Channel {
    int bone = 0;
    Part part = Part::Position;
    bool stepped = false;
    std::vector<float> times;  // Never empty.
    std::vector<Vec4> values;
  };

  std::string name;
  float length = 0;
  std::vector<Channel> channels;
};

// One clip's share in a pose.
struct PoseLayer {
  const SkeletalClip* clip = nullptr;
  float time = 0;
  float weight = 0;
};

class Model {
 public:
  struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const;
  };

  struct Bone {
    int parent = -1;  // Always before its children.
    BonePose rest;
  };

  // What a vertex's joint number stands for.
  struct Joint {
    int bone = 0;
    Mat4 inverseBind{1};
  };

  static constexpr std::string_view kExtensions[] = {".glb", ".gltf"};
  static constexpr bool kKeptAcrossReset = true;
  static std::shared_ptr<Model> Decode(const ResourceFile& file, std::string& error);

  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  std::vector<Bone> bones;
  std::vector<Joint> joints;  // Empty when nothing moves.
  std::vector<SkeletalClip> clips;
  int jointsPerVertex = 1;
  // Per joint, round the vertices as made that it moves at all; negative extents where it moves
  // none.
  std::vector<Bounds> jointBounds;

  const SkeletalClip* FindClip(std::string_view name) const;

  // A matrix per joint, from the mesh as made to its posed place. Weights count relative to their
  // sum; with no layers it is the rest pose.
  std::vector<Mat4> Pose(std::span<const PoseLayer> layers) const;

  // Fills `jointBounds` from the mesh.
  void FindJointBounds();
};

}  // namespace kv
