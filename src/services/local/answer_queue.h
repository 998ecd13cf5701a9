// Delays the answers of the local services, as a network would, and lets a test spoil them.
#pragma once

#include <deque>
#include <functional>

#include "services/outcome.h"

namespace kv {

// What a local service does with its requests.
enum class Conduct { Succeed, Cancel, Fail, Stall };

class AnswerQueue {
 public:
  static constexpr double kDelaySeconds = 0.15;

  // Runs `event` a little later.
  void Post(std::function<void()> event);

  // Answers `done` a little later, as `conduct` says. Only a request that is to succeed runs
  // `work`, which may still fail it.
  void Answer(Conduct conduct, ServiceCallback done, std::function<ServiceResult()> work = {});

  // Runs the events that have come due, oldest first.
  void Advance(float seconds);

 private:
  struct Pending {
    double due = 0;
    std::function<void()> event;
  };

  std::deque<Pending> pending;
  double now = 0;
};

}  // namespace kv
