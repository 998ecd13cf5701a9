// The frame's clocks, in seconds. All advance only between frames, by the time handed to the frame.
#pragma once

#include <cstdint>

namespace kv {

class Time {
 public:
  static constexpr double kFixedStep = 0.02;

  // Scaled: these slow down and stop with Scale().
  static float Delta() { return clocks.delta; }
  static double Now() { return clocks.now; }
  static double Fixed() { return static_cast<double>(clocks.fixedSteps) * kFixedStep; }

  static float UnscaledDelta() { return clocks.unscaledDelta; }
  static double Unscaled() { return clocks.unscaled; }
  static int64_t FrameCount() { return clocks.frames; }

  // Takes effect in the next frame.
  static float Scale() { return clocks.scale; }
  static void SetScale(float scale) { clocks.scale = scale > 0 ? scale : 0; }

  static int TargetFrameRate() { return clocks.targetFrameRate; }
  static void SetTargetFrameRate(int rate) { clocks.targetFrameRate = rate; }

 private:
  friend class Runtime;

  struct Clocks {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaled = 0;
    int64_t fixedSteps = 0;
    int64_t frames = 0;
    int targetFrameRate = 60;
  };
  static Clocks clocks;
};

}  // namespace kv
