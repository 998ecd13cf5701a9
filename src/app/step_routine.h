// Routines that advance with the battle's own time, and so stand still while it is paused.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace kv {

// `co_yield Wait{seconds}` pauses a step routine; `co_yield {}` ends one step.
struct Wait {
  float timeValue = 0;
};

class StepRoutine {
 public:
  struct promise_type {
    Wait yielded;

    StepRoutine get_return_object() { return StepRoutine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait wait) {
      yielded = wait;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  StepRoutine(StepRoutine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  StepRoutine& operator=(StepRoutine&&) = delete;
  ~StepRoutine() {
    if (frame) frame.destroy();
  }

  // Runs to the next yield. False when the routine has ended instead.
  bool MoveNext() {
    if (!frame.done()) frame.resume();
    return !frame.done();
  }
  Wait Current() const { return frame.promise().yielded; }

 private:
  using Frame = std::coroutine_handle<promise_type>;
  explicit StepRoutine(Frame frame) : frame(frame) {}

  Frame frame;
};

struct FixedUpdateCoroutine {
  StepRoutine enumerator;
  float delay = 0;         // Seconds still to wait.
  bool forcedEnd = false;  // Set this to end the routine at its next turn.
};

class StepRunner {
 public:
  using Record = std::shared_ptr<FixedUpdateCoroutine>;

  Record Add(StepRoutine routine);
  bool Contains(const Record& record) const;
  void Advance(float delta);
  void Clear() { records.clear(); }

 private:
  std::vector<Record> records;
};

}  // namespace kv
