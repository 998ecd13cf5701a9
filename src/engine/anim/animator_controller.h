// The states of an animator, and the parameter values that choose among them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/object_clip.h"

namespace kv {

struct ResourceFile;

struct AnimatorController {
  struct Parameter {
    std::string name;
    float defaultValue = 0;
  };

  // Plays the clip of its own name: the controller's if it has one, else the model's.
  struct State {
    std::string name;
    bool loop = false;
    std::string conditionName;  // Empty for a state that is only played by name.
    float conditionValue = 0;
    std::string speedName;
    int conditionParameter = -1;
    int speedParameter = -1;

    void Describe(Fields& fields);
  };

  static constexpr std::string_view kExtensions[] = {".json"};
  static constexpr bool kKeptAcrossReset = true;
  static std::shared_ptr<AnimatorController> Decode(const ResourceFile& file, std::string& error);

  std::string defaultState;
  float fadeSeconds = 0.1f;
  std::vector<State> states;
  std::vector<ObjectClip> clips;
  std::vector<Parameter> parameters;  // Those that the states name.

  void Describe(Fields& fields);

  // -1 when there is none.
  int FindParameter(std::string_view name) const;
  const ObjectClip* FindClip(std::string_view name) const;
};

}  // namespace kv
