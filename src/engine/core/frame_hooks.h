// The lists of components that want each per-frame hook. For the engine core's own use.
#pragma once

#include "engine/core/component.h"

namespace kv {

class FrameHooks {
 public:
  // Called whenever a component becomes enabled. It drops off the lists by itself.
  static void Enlist(Component& component);

  static void RunFixedStep() { Run(Component::kFixedStep, &Component::OnFixedStep); }
  static void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
  static void RunPose() { Run(Component::kPose, &Component::OnPose); }
  static void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }
  // Starts no newcomer, so that the first-frame hooks come at the same moment whether or not the
  // frame is placed: one that arrives in a late hook is placed from the next frame on.
  static void RunPlace() { Visit(Component::kPlace, &Component::OnPlace); }

 private:
  static void Run(Component::Hook hook, void (Component::*call)());
  static void Visit(Component::Hook hook, void (Component::*call)());
  static void StartNewcomers();
  static void Subscribe(Component& component);
};

}  // namespace kv
