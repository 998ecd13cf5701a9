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

 private:
  static void Run(Component::Hook hook, void (Component::*call)());
  static void StartNewcomers();
  static void Subscribe(Component& component);
};

}  // namespace kv
