/*
 * Builds a controller from JSON and answers lookups by name. Each state reads the names of the
 * parameters it uses; once all states are in, the controller gathers those names into one list and
 * gives the states their indices, with -1 for none.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/json_resource.h"

namespace kv {

std::shared_ptr<AnimatorController> AnimatorController::Decode(const ResourceFile& file,
                                                               std::string& error) {
  return DecodeDescribed<AnimatorController>(file, error);
}

void AnimatorController::State::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("loop", loop);
  fields.Value("speedParameter", speedName);

  const Json* when = fields.Take("when");
  if (!when) return;
  // The size is tested before front(), which needs an entry to exist. With exactly one entry,
  // front() and begin() mean the same one.
  if (!when->is_object() || when->size() != 1 ||
      !(when->front().is_number() || when->front().is_boolean())) {
    return fields.Fail("expected one parameter with a number, true or false");
  }
  conditionName = when->begin().key();
  // True becomes 1 and false 0, the same numbers that Animator::SetBool stores.
  conditionValue =
      when->front().is_boolean() ? when->front().get<bool>() : when->front().get<float>();
}

void AnimatorController::Describe(Fields& fields) {
  fields.Value("fade", fadeSeconds);
  fields.Value("clips", clips);
  fields.Value("states", states);
  // Must come before "default" is read, so that the first state stands unless the file names
  // another. With no states the search below cannot succeed, and that is a failure too.
  if (!states.empty()) defaultState = states.front().name;
  fields.Value("default", defaultState);
  if (std::ranges::find(states, defaultState, &State::name) == states.end()) {
    fields.Fail("there is no state \"" + defaultState + "\"");
  }

  // The first use of a name fixes its default, and later uses share its index. A condition on
  // "run" and then a speed "pace" give run index 0 with default 0, and pace index 1 with default
  // 1.
  const auto declare = [this](const std::string& name, float defaultValue) {
    if (!name.empty() && FindParameter(name) < 0) parameters.push_back({name, defaultValue});
    return FindParameter(name);
  };
  for (State& state : states) {
    state.conditionParameter = declare(state.conditionName, 0);
    state.speedParameter = declare(state.speedName, 1);
  }
}

int AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found != parameters.end() ? static_cast<int>(found - parameters.begin()) : -1;
}

const ObjectClip* AnimatorController::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &ObjectClip::name);
  return found != clips.end() ? &*found : nullptr;
}

}  // namespace kv
