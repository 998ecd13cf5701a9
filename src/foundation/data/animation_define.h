// The animations a unit can play.
#pragma once

#include <optional>
#include <string_view>

namespace kv::Data {

// A value is what the animator's integer "State" is set to; its name is the name of the clip.
enum class AnimationDefine {
  None = -1,
  Idle = 0,
  Idle_Lobby = 1,
  Run = 2,
  Attack1 = 3,
  Attack2 = 4,
  Skill1 = 5,
  Skill2 = 6,
  Skill3 = 7,
  Stun = 8,
  Die = 9,
  Win = 10,
  Sleep = 11,
  Max = 19,
};

std::string_view ToString(AnimationDefine animation);
std::optional<AnimationDefine> ParseAnimation(std::string_view name);

}  // namespace kv::Data
