// Routines: work that is spread over frames, written as a coroutine and owned by a component.
//
//   Routine Notice::FadeOut(float seconds) {
//     for (float left = seconds; left > 0; left -= Time::Delta()) {
//       label->SetAlpha(left / seconds);
//       co_await NextFrame();
//     }
//     co_await WaitSeconds(1);
//     co_await SlideAway();  // Another routine, run as part of this one.
//   }
//
// Take arguments by value, and never start a capturing lambda: neither references nor captures
// outlive the first wait.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace kv {

struct RoutineTask;

// What a routine is waiting for. Made by the functions below.
struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

  Kind kind = Kind::NextFrame;
  double deadline = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const {}
};

inline RoutineWait NextFrame() { return {}; }
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }

// Both wait at least until the next frame.
RoutineWait WaitSeconds(float seconds);
RoutineWait WaitRealSeconds(float seconds);

// Asks once a frame; does not wait at all if the condition holds already.
class WaitUntil {
 public:
  template <std::predicate Condition>
  explicit WaitUntil(Condition&& condition) : condition(std::forward<Condition>(condition)) {
    // GCC 12 destroys the captures of a lambda written inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: the routine's variables outlive the wait.");
  }

  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<> routine) const;
  void await_resume() const {}

 private:
  std::function<bool()> condition;
};

// A started routine. It tests true until the routine has ended or been stopped, and can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

  // A routine that stops itself runs on to its next wait. Stopping a finished one is harmless.
  void Stop() const;

  WaitUntil operator co_await() const {
    const auto hasEnded = [routine = *this] { return !routine.IsRunning(); };
    return WaitUntil(hasEnded);
  }

 private:
  friend class RoutineScheduler;
  Handle<RoutineTask> task;
};

// Does nothing until it is handed to Component::StartRoutine or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
        return ended.promise().caller;
      }
    };

    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace kv
