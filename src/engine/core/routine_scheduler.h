// Resumes the started routines, in the order of their start. For the engine core's own use.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/routine.h"

namespace kv {

class Component;

class RoutineScheduler {
 public:
  static RoutineHandle Start(Component& owner, Routine routine, std::string_view name);

  // Stops the owner's routines of that name, or all of them.
  static void Stop(Component& owner, std::optional<std::string_view> name);
  static void Stop(RoutineTask& task);

  static void ResumeDue();
  static void ResumeAtEndOfFrame();

 private:
  static void Resume(RoutineTask& task);
};

}  // namespace kv
