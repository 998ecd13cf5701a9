// The joints that move a model, and a pose of them. In the bind pose no joint is turned or scaled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/model/mesh.h"

namespace kv::art {

// How a clip places a joint. The last two end a limb: its two joints above bend to follow.
enum class JointControl {
  Direct,  // moved and turned within its parent
  Reach,   // a hand: placed from the shoulder, in arm lengths, and turned within the torso
  Plant,   // a foot: moved from where it stands and turned, whatever the body does
};

struct Joint {
  std::string name;  // one of a pair ends in ".R" or ".L"
  int parent = -1;   // always an earlier joint
  Vec3 offset{0};
  JointControl control = JointControl::Direct;
  Vec3 bend{0};  // the way the limb's middle joint points
};

struct JointPose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

// Each joint within its parent, in the skeleton's order.
using Pose = std::vector<JointPose>;

struct Skeleton {
  std::vector<Joint> joints;

  std::optional<int> Find(std::string_view name) const;
  // The joint of the other side, or the same one when it is not of a pair.
  int Opposite(int joint) const;
  Vec3 BindPosition(int joint) const;
  Pose BindPose() const;

  // For each joint, what takes a point of the bind pose to its place in `pose`.
  std::vector<Mat4> SkinMatrices(const Pose& pose) const;
  Mesh Deform(Mesh mesh, const Pose& pose) const;
};

}  // namespace kv::art
