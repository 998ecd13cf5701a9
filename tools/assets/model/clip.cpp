/*
 * Turns a moment of a clip into a pose. Sample blends the two keys around the time, adds waves and
 * footsteps to the blended controls, and only then places the joints, so a hand or foot carries
 * these motions and its limb follows. Joints are placed in skeleton order, and BendLimb rewrites
 * entries already in the pose, so a limb's upper joints, its torso and the root must come before
 * its end in the skeleton.
 */
#include "assets/model/clip.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

namespace kv::art {
namespace {

// Short cartoon limbs grow by up to this factor before they fall short of their goal.
constexpr float kLongestStretch = 1.5f;
constexpr float kLongestContact = 0.6f;  // of a step
constexpr float kToeDipDegrees = 45;

// The curve's slope at a key: level at a turning point, so that it never overshoots a pose.
Vec3 Slope(const std::vector<Key>& keys, size_t i, size_t joint, Vec3 Control::*channel) {
  if (i == 0 || i + 1 == keys.size()) return Vec3(0);
  const auto rate = [&](size_t from) {
    return (keys[from + 1].controls[joint].*channel - keys[from].controls[joint].*channel) /
           (keys[from + 1].time - keys[from].time);
  };
  const Vec3 before = rate(i - 1);
  const Vec3 after = rate(i);
  Vec3 slope{0};
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // The harmonic mean leans towards the gentler rate: 2 and 6 give 3. If the rates differ in
    // sign or one is 0, the slope stays 0.
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

std::vector<Control> Interpolate(const std::vector<Key>& keys, float time) {
  if (time <= keys.front().time) return keys.front().controls;
  // After these two returns the time lies strictly between the first and last keys, so the search
  // below stays in range and the span is above 0. They also cover a clip with a single key.
  if (time >= keys.back().time) return keys.back().controls;
  size_t i = 0;
  while (keys[i + 1].time < time) ++i;
  const float span = keys[i + 1].time - keys[i].time;
  const float t = (time - keys[i].time) / span;

  std::vector<Control> controls = keys[i].controls;
  for (size_t joint = 0; joint < controls.size(); ++joint) {
    for (const auto channel : {&Control::move, &Control::turn, &Control::size}) {
      const Vec3 change = keys[i + 1].controls[joint].*channel - controls[joint].*channel;
      // A cubic Hermite curve: with level slopes, t = 0.5 gives half the change. The slopes are
      // per second, hence the span, and the second is subtracted because its weight in the curve
      // is negative.
      controls[joint].*channel += change * (t * t * (3 - 2 * t)) +
                                  Slope(keys, i, joint, channel) * (span * t * (1 - t) * (1 - t)) -
                                  Slope(keys, i + 1, joint, channel) * (span * t * t * (1 - t));
    }
  }
  return controls;
}

void AddWave(const Wave& wave, float progress, Control& control) {
  const float swing = std::sin(2 * kPi * (wave.cycles * progress + wave.phase));
  control.move += wave.peak.move * swing;
  control.turn += wave.peak.turn * swing;
  // Size is a factor, so a peak of 1.2 swings between 0.8 and 1.2.
  control.size *= 1.0f + (wave.peak.size - 1.0f) * swing;
}

void AddFootstep(const Footstep& step, float progress, float clipLength, Control& control) {
  // The share of the clip that the foot spends on the ground: a step of 1 at pace 2 in a clip of 1
  // second gives 0.5. The cap keeps at least 0.4 for the swing, which is divided by below.
  const float contact = std::min(step.length / (step.pace * clipLength), kLongestContact);
  const float cycle = glm::fract(progress - step.phase);
  if (cycle < contact) {
    control.move.z += step.length * (0.5f - cycle / contact);
    return;
  }
  const float swing = (cycle - contact) / (1 - contact);
  // The foot trails after the push, and reaches a little beyond where it will land.
  const float overshoot = -0.3f * std::sin(2 * kPi * swing);
  control.move.z += step.length * (glm::smoothstep(0.0f, 1.0f, swing) - 0.5f + overshoot);
  control.move.y += step.lift * std::sin(kPi * swing);
  // The turn is stronger early in the swing: about 47 degrees at a quarter, -25 at three quarters,
  // and 0 at both ends, where it meets the ground phase.
  control.turn.x += kToeDipDegrees * std::sin(2 * kPi * swing) * (1.3f - swing);
}

Mat4 ModelMatrix(const Skeleton& skeleton, const Pose& pose, int joint) {
  if (joint < 0) return Mat4(1);
  return ModelMatrix(skeleton, pose, skeleton.joints[joint].parent) *
         Placement(pose[joint].position, pose[joint].rotation, pose[joint].scale);
}

Quat ModelRotation(const Skeleton& skeleton, const Pose& pose, int joint) {
  if (joint < 0) return {1, 0, 0, 0};
  return ModelRotation(skeleton, pose, skeleton.joints[joint].parent) * pose[joint].rotation;
}

// Bends the limb that ends in `end` so that it reaches `goal` and ends in `facing`. Both are given
// in the space of the torso joint that carries the limb, the goal from the limb's top.
void BendLimb(const Skeleton& skeleton, int end, Vec3 goal, Quat facing, Pose& pose) {
  const int middle = skeleton.joints[end].parent;
  const int top = skeleton.joints[middle].parent;
  const Vec3 upperRest = skeleton.joints[middle].offset;
  const Vec3 lowerRest = skeleton.joints[end].offset;
  const float lower = glm::length(lowerRest);
  const float natural = glm::length(upperRest) + lower;

  // A goal at the limb's very top has no direction to normalize, so the rest direction stands in.
  const Vec3 along = glm::length(goal) > 1e-4f ? glm::normalize(goal) : glm::normalize(upperRest);
  const float distance = std::clamp(glm::length(goal), natural * 0.3f, natural * kLongestStretch);
  // Only the upper part stretches. With both parts 1 long, a goal at 2.6 makes it 1.6 and the limb
  // straight; a goal at 1.6 leaves it 1, with the elbow 0.8 along and 0.6 aside.
  const float upper = std::max(natural, distance) - lower;
  const float out = (upper * upper - lower * lower + distance * distance) / (2 * distance);
  const Vec3 bend = skeleton.joints[end].bend;
  // The small upward term keeps normalize from a zero vector when the bend points along the limb.
  const Vec3 aside = glm::normalize(bend - along * glm::dot(bend, along) + Vec3(0, 1e-4f, 0));
  const Vec3 elbow = along * out + aside * std::sqrt(std::max(upper * upper - out * out, 0.0f));

  const Quat upperTurn = glm::rotation(glm::normalize(upperRest), glm::normalize(elbow));
  const Vec3 forearm = glm::inverse(upperTurn) * glm::normalize(along * distance - elbow);
  pose[top].rotation = upperTurn;
  pose[middle].position = glm::normalize(upperRest) * upper;
  pose[middle].rotation = glm::rotation(glm::normalize(lowerRest), forearm);
  pose[end].position = lowerRest;
  // Undoes the turns of both limb parts, so that `facing` holds in the torso's space whatever the
  // bend.
  pose[end].rotation = glm::inverse(upperTurn * pose[middle].rotation) * facing;
}

void PlaceLimb(const Skeleton& skeleton, int end, const Control& control, Pose& pose) {
  const Joint& joint = skeleton.joints[end];
  const Joint& middle = skeleton.joints[joint.parent];
  if (joint.control == JointControl::Reach) {
    // The move is counted in limb lengths, so one key suits limbs of different sizes.
    const float length = glm::length(middle.offset) + glm::length(joint.offset);
    BendLimb(skeleton, end, control.move * length, Euler(control.turn), pose);
    return;
  }
  // Feet go with the root, so that a leap or a fall carries them along.
  const int torso = skeleton.joints[middle.parent].parent;
  const Mat4 rootToTorso =
      glm::inverse(ModelMatrix(skeleton, pose, torso)) * ModelMatrix(skeleton, pose, 0);
  // A foot's move is in plain units from its bind position, in the root's space; the matrix then
  // carries the spot into the torso's space.
  const Vec3 spot = skeleton.BindPosition(end) - skeleton.BindPosition(0) + control.move;
  const Quat facing =
      glm::inverse(ModelRotation(skeleton, pose, torso)) * pose[0].rotation * Euler(control.turn);
  BendLimb(skeleton, end, Vec3(rootToTorso * Vec4(spot, 1)) - pose[middle.parent].position, facing,
           pose);
}

}  // namespace

Pose Clip::Sample(const Skeleton& skeleton, float time) const {
  std::vector<Control> controls = Interpolate(keys, time);
  const float progress = time / length;
  for (const Wave& wave : waves) AddWave(wave, progress, controls[wave.joint]);
  for (const Footstep& step : footsteps) AddFootstep(step, progress, length, controls[step.joint]);

  Pose pose;
  for (size_t i = 0; i < controls.size(); ++i) {
    const Joint& joint = skeleton.joints[i];
    pose.push_back({joint.offset + controls[i].move, Euler(controls[i].turn), controls[i].size});
    if (joint.control != JointControl::Direct) {
      PlaceLimb(skeleton, static_cast<int>(i), controls[i], pose);
    }
  }
  return pose;
}

}  // namespace kv::art
