// The UI's part in each frame, for the engine to call.
#pragma once

namespace kv {

class UiSystem {
 public:
  static void Start();

  // Before any frame hook, where something may show it: fits the canvases to the screen.
  static void FitCanvases();
  // Then takes in the frame's input and delivers it.
  static void BeginFrame();

  // After the late hooks and before drawing.
  static void FinishFrame();
  // Then, where something may show it: fits the canvases to the screen and lays everything out.
  static void LayOut();
};

}  // namespace kv
