// A stopwatch whose speed can be changed, apart from the frame's clocks.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace kv {

class VexCustomTime {
 public:
  // Seconds from any fixed moment.
  using Stopwatch = std::function<double()>;

  explicit VexCustomTime(Stopwatch stopWatch = SteadySeconds) : stopWatch(std::move(stopWatch)) {
    Start();
  }

  void Start() { startedTime = stopWatch(); }

  float CalcTimeSinceFromSpeedModification() const {
    return timeSpeed * static_cast<float>(stopWatch() - startedTime);
  }
  float TimeSinceFromStart() const {
    return CalcTimeSinceFromSpeedModification() + totalAccumulatedTime;
  }

  void ChangeSpeed(float speed) {
    totalAccumulatedTime = TimeSinceFromStart();
    timeSpeed = speed;
    Start();
  }

  // Each does nothing when the clock is in that state already.
  void Pause() {
    if (savedTimeSpeed) return;
    savedTimeSpeed = timeSpeed;
    ChangeSpeed(0);
  }
  void Resume() {
    if (savedTimeSpeed) ChangeSpeed(*std::exchange(savedTimeSpeed, std::nullopt));
  }

 private:
  static double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  Stopwatch stopWatch;
  float timeSpeed = 1;
  std::optional<float> savedTimeSpeed;  // Held while paused.
  double startedTime = 0;               // When the present speed began.
  float totalAccumulatedTime = 0;       // Scaled seconds before that.
};

}  // namespace kv
