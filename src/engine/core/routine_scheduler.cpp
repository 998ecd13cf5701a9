/*
 * Keeps the started routines in one list and runs each as far as its next wait. Starting one runs
 * it at once; after that, a co_await records through `current` which coroutine to resume and what
 * it waits for, and two passes a frame resume those that are due. Ended tasks stay listed until
 * the end-of-frame pass has run, so that a pass can walk the list while routines start and stop
 * others.
 */
#include "engine/core/routine_scheduler.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/global_reset.h"
#include "engine/core/time.h"

namespace kv {

struct RoutineTask : Trackable {
  Component* owner = nullptr;  // Null once the routine has ended.
  std::string name;
  Routine routine;
  bool executing = false;

  std::coroutine_handle<> waiter;  // The routine itself, or one that it awaits.
  RoutineWait wait;
  const std::function<bool()>* condition = nullptr;
  int64_t waitFrame = 0;
  int64_t waitPass = 0;
};

namespace {

std::vector<std::unique_ptr<RoutineTask>> tasks;
RoutineTask* current = nullptr;
bool anyEnded = false;
int64_t endOfFramePass = 0;

const GlobalReset kReset([] { tasks.clear(); });

void Suspend(std::coroutine_handle<> waiter, RoutineWait wait) {
  current->waiter = waiter;
  current->wait = wait;
  current->waitFrame = Time::FrameCount();
  current->waitPass = endOfFramePass;
}

bool IsDue(const RoutineTask& task) {
  // The owner comes first, because stopping a task may destroy the coroutine that `condition`
  // points into. The frame test makes a wait begun in frame 7 due in frame 8 at the earliest.
  if (!task.owner || task.waitFrame == Time::FrameCount()) return false;
  switch (task.wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::EndOfFrame: return false;
    case RoutineWait::Kind::ScaledTime: return Time::Now() >= task.wait.deadline;
    case RoutineWait::Kind::RealTime: return Time::Unscaled() >= task.wait.deadline;
    case RoutineWait::Kind::Condition: return (*task.condition)();
  }
  return false;
}

}  // namespace

void RoutineWait::await_suspend(std::coroutine_handle<> routine) const { Suspend(routine, *this); }

void WaitUntil::await_suspend(std::coroutine_handle<> routine) const {
  Suspend(routine, {RoutineWait::Kind::Condition});
  current->condition = &condition;
}

RoutineWait WaitSeconds(float seconds) {
  return {RoutineWait::Kind::ScaledTime, Time::Now() + seconds};
}

RoutineWait WaitRealSeconds(float seconds) {
  return {RoutineWait::Kind::RealTime, Time::Unscaled() + seconds};
}

bool RoutineHandle::IsRunning() const { return task && task->owner; }

void RoutineHandle::Stop() const {
  if (task) RoutineScheduler::Stop(*task);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
  if (!routine.frame) return {};
  RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>());
  task.owner = &owner;
  task.name = name;
  // Taken before the move below, which empties `routine.frame`.
  task.waiter = routine.frame;
  task.routine = std::move(routine);
  ++owner.routineCount;

  RoutineHandle handle;
  handle.task = &task;
  Resume(task);
  return handle;
}

void RoutineScheduler::Stop(Component& owner, std::optional<std::string_view> name) {
  for (size_t i = 0; i < tasks.size() && owner.routineCount > 0; ++i) {
    if (tasks[i]->owner == &owner && (!name || tasks[i]->name == *name)) Stop(*tasks[i]);
  }
}

void RoutineScheduler::Stop(RoutineTask& task) {
  if (task.owner) --std::exchange(task.owner, nullptr)->routineCount;
  anyEnded = true;
  // A running coroutine must not be destroyed, so one that stops itself keeps its frame until
  // Resume has control back and calls this again. The owner is null by then, so the count drops
  // once.
  if (!task.executing) task.routine = {};
}

void RoutineScheduler::Resume(RoutineTask& task) {
  // A routine may start another, which nests this call; restoring the starter afterwards records
  // its next wait on its own task.
  RoutineTask* starter = std::exchange(current, &task);
  task.executing = true;
  task.waiter.resume();
  task.executing = false;
  current = starter;
  if (!task.owner || task.routine.frame.done()) Stop(task);
}

void RoutineScheduler::ResumeDue() {
  // By index, since a resumed routine may start others and make the vector grow. The tasks are
  // held by pointer and stay where they are.
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (IsDue(*tasks[i])) Resume(*tasks[i]);
  }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  // A routine that waits for the end of the frame again means the next frame's.
  ++endOfFramePass;
  for (size_t i = 0; i < tasks.size(); ++i) {
    RoutineTask& task = *tasks[i];
    const bool waitsForThis =
        task.wait.kind == RoutineWait::Kind::EndOfFrame && task.waitPass < endOfFramePass;
    // A wait recorded at pass 4 is due once the count is 5; waiting again then records 5, which is
    // not below 5.
    if (waitsForThis && task.owner) Resume(task);
  }
  if (std::exchange(anyEnded, false))
    std::erase_if(tasks, [](const auto& task) { return !task->owner; });
}

}  // namespace kv
