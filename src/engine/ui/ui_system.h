// The UI's part in each frame, for the engine to call.
#pragma once

namespace kv {

class UiSystem {
 public:
  static void Start();

  // Before any frame hook: takes in the frame's input and delivers it.
  static void BeginFrame();

  // After the late hooks and before drawing: lays everything out.
  static void FinishFrame();
};

}  // namespace kv
