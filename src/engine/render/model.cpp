/*
 * Turns weighted clips into one matrix per joint for bending a mesh. Pose samples the channels of
 * each layer over the rest pose, blends the results bone by bone, chains them from parent to child
 * and applies the joints' inverse bind matrices. FindJointBounds measures how far each joint's
 * vertices reach in the unposed mesh.
 */
#include "engine/render/model.h"

#include "engine/render/view.h"

namespace kv {
namespace {

using BonePose = Model::BonePose;

// The channel holds x, y, z, w, while the quaternion's constructor takes w first.
Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

void Sample(const SkeletalClip::Channel& channel, float time, BonePose& pose) {
  const std::vector<float>& times = channel.times;
  // Counts the keys at or before the time. With keys at 0, 1 and 2 and a time of 1.5 that is 2, so
  // the pair is keys 1 and 2 and t is 0.5. Before the first key or after the last, both ends clamp
  // to the same key, the span is zero and the pose holds.
  const size_t passed = std::ranges::upper_bound(times, time) - times.begin();
  const size_t before = std::max<size_t>(passed, 1) - 1;
  const size_t after = std::min(passed, times.size() - 1);
  const float span = times[after] - times[before];
  const float t = span > 0 && !channel.stepped ? (time - times[before]) / span : 0;

  const Vec4 from = channel.values[before];
  const Vec4 to = channel.values[after];
  switch (channel.part) {
    case SkeletalClip::Part::Position: pose.position = Lerp(Vec3(from), Vec3(to), t); break;
    case SkeletalClip::Part::Rotation: pose.rotation = Lerp(ToQuat(from), ToQuat(to), t); break;
    case SkeletalClip::Part::Scale: pose.scale = Lerp(Vec3(from), Vec3(to), t); break;
  }
}

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
          Lerp(from.scale, to.scale, t)};
}

}  // namespace

Mat4 Model::BonePose::Matrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation applies scale first, then rotation, then position, without
  // two matrix products.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

const SkeletalClip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &SkeletalClip::name);
  return found != clips.end() ? &*found : nullptr;
}

void Model::FindJointBounds() {
  jointBounds.assign(joints.size(), {.extents = Vec3(-1)});
  if (joints.empty()) return;
  std::vector<Vec3> low(joints.size(), Vec3(kInfinity));
  std::vector<Vec3> high(joints.size(), Vec3(-kInfinity));
  for (const MeshVertex& vertex : mesh->vertices) {
    for (int slot = 0; slot < jointsPerVertex; ++slot) {
      const size_t joint = vertex.joints[slot];
      // An unused slot has weight zero and often names joint 0, whose box it must not stretch.
      if (vertex.weights[slot] == 0 || joint >= joints.size()) continue;
      low[joint] = glm::min(low[joint], vertex.position);
      high[joint] = glm::max(high[joint], vertex.position);
    }
  }
  for (size_t joint = 0; joint < joints.size(); ++joint) {
    // A joint that moves no vertex still has infinite limits in the wrong order, and keeps its
    // negative extents.
    if (low[joint].x <= high[joint].x) jointBounds[joint] = BoundsBetween(low[joint], high[joint]);
  }
}

std::vector<Mat4> Model::Pose(std::span<const PoseLayer> layers) const {
  std::vector<BonePose> rest;
  rest.reserve(bones.size());
  for (const Bone& bone : bones) rest.push_back(bone.rest);

  std::vector<BonePose> poses = rest;
  float totalWeight = 0;
  for (const PoseLayer& layer : layers) {
    if (layer.weight <= 0) continue;
    // Starting from rest means that a bone the clip does not move pulls towards its rest pose with
    // this layer's weight.
    std::vector<BonePose> sampled = rest;
    for (const auto& channel : layer.clip->channels) {
      Sample(channel, layer.time, sampled[channel.bone]);
    }
    totalWeight += layer.weight;
    for (size_t bone = 0; bone < bones.size(); ++bone) {
      // A running average. Weights 1, 1 and 2 give shares of 1, 1/2 and 2/4, so positions end up
      // mixed as 1/4, 1/4 and 1/2. The first share is 1 and replaces the starting pose entirely.
      poses[bone] = Blend(poses[bone], sampled[bone], layer.weight / totalWeight);
    }
  }

  std::vector<Mat4> toModel(bones.size());
  for (size_t bone = 0; bone < bones.size(); ++bone) {
    const int parent = bones[bone].parent;
    // One pass is enough because a parent comes before its children, so its matrix is already
    // finished.
    toModel[bone] = parent < 0 ? poses[bone].Matrix() : toModel[parent] * poses[bone].Matrix();
  }
  std::vector<Mat4> matrices;
  matrices.reserve(joints.size());
  for (const Joint& joint : joints) matrices.push_back(toModel[joint.bone] * joint.inverseBind);
  return matrices;
}

}  // namespace kv
