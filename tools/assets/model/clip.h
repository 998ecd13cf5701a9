// A clip as its animator writes it: key poses, waves on top of them and footsteps. Hands and feet
// are placed and the limbs follow, so one clip fits bodies of any proportions.
#pragma once

#include <string>
#include <vector>

#include "assets/model/skeleton.h"

namespace kv::art {

// What a key says of one joint; JointControl tells how to read it.
struct Control {
  Vec3 move{0};
  Vec3 turn{0};  // degrees, kept as written so that a spin can pass 360
  Vec3 size{1};
};

struct Key {
  float time = 0;
  std::vector<Control> controls;  // one for each joint
};

// A sine added to one joint.
struct Wave {
  int joint = 0;
  Control peak;
  float cycles = 1;  // in the whole clip
  float phase = 0;   // in cycles
};

// One step of a foot for each run of the clip. On the ground it moves back at `pace`, so that it
// stands still in the world when the unit moves at that speed.
struct Footstep {
  int joint = 0;
  float length = 0;
  float lift = 0;
  float pace = 1;   // units a second
  float phase = 0;  // when the foot lands, as a share of the clip
};

struct Clip {
  std::string name;
  float length = 0;       // seconds
  std::vector<Key> keys;  // at least one, in order of time
  std::vector<Wave> waves;
  std::vector<Footstep> footsteps;

  Pose Sample(const Skeleton& skeleton, float time) const;
};

}  // namespace kv::art
