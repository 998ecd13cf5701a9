/*
 * Keeps events in the order posted. As the delay is constant and time moves forward, that is also
 * the order they fall due, so Advance looks only at the front.
 */
#include "services/local/answer_queue.h"

#include <utility>

namespace kv {

void AnswerQueue::Post(std::function<void()> event) {
  pending.push_back({now + kDelaySeconds, std::move(event)});
}

void AnswerQueue::Answer(Conduct conduct, ServiceCallback done,
                         std::function<ServiceResult()> work) {
  // A stalled request is dropped: `done` is never called.
  if (conduct == Conduct::Stall) return;
  Post([conduct, done = std::move(done), work = std::move(work)] {
    if (conduct == Conduct::Cancel) {
      done({Outcome::Cancelled, "cancelled"});
    } else if (conduct == Conduct::Fail) {
      done({Outcome::Failed, "the service is unavailable"});
    } else {
      done(work ? work() : ServiceResult{});
    }
  });
}

void AnswerQueue::Advance(float seconds) {
  now += seconds;
  while (!pending.empty() && pending.front().due <= now) {
    // Taken off the queue before it runs, since it may post more; those wait for a later Advance.
    const std::function<void()> event = std::move(pending.front().event);
    pending.pop_front();
    event();
  }
}

}  // namespace kv
