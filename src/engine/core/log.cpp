/*
 * Formats each message, echoes it, records errors and passes it to the handler. The main thread
 * calls the handler at once, while other threads queue their messages until Deliver runs. Error
 * watches form a stack per thread and are filled before the shared state is locked.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/global_reset.h"

namespace kv {
namespace {

// Taken during static initialization, so the thread that initializes the program's globals counts
// as the main one.
const std::thread::id kMainThread = std::this_thread::get_id();
const bool kVerbose = std::getenv("KORVANE_VERBOSE") != nullptr;

// Read and written without the lock, so it belongs to the main thread; other threads look at
// hasHandler instead.
std::function<void(const LogMessage&)> handler;
bool handling = false;

std::mutex mutex;  // Guards the four below.
bool hasHandler = false;
std::vector<LogMessage> queued;
int errorCount = 0;
std::string lastError;

thread_local ErrorWatch* innermostWatch = nullptr;

// SetHandler locks the mutex itself, so it has to run before the guard is taken here.
const GlobalReset kReset([] {
  Log::SetHandler(nullptr);
  const std::lock_guard lock(mutex);
  queued.clear();
  errorCount = 0;
  lastError.clear();
});

void Hand(const LogMessage& message) {
  // A message logged by the handler stops here instead of recursing; Write has already echoed and
  // counted it.
  if (!handler || handling) return;
  handling = true;
  handler(message);
  handling = false;
}

void Echo(const LogMessage& message) {
  if (message.kind == LogKind::Log && !kVerbose) return;
  const char* label = message.kind == LogKind::Log       ? "log"
                      : message.kind == LogKind::Warning ? "warning"
                                                         : "error";
  std::fprintf(stderr, "%s: %s (%s)\n", label, message.text.c_str(), message.callSite.c_str());
}

}  // namespace

void Log::Write(LogKind kind, fmt::string_view pattern, fmt::format_args args,
                std::source_location site) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  const std::string_view path = site.file_name();
  const LogMessage message{kind, fmt::vformat(pattern, args),
                           fmt::format("{}:{}", path.substr(path.rfind('/') + 1), site.line())};
  Echo(message);
  if (kind == LogKind::Error) HandOn(message.text);

  const bool onMainThread = std::this_thread::get_id() == kMainThread;
  {
    const std::lock_guard lock(mutex);
    if (kind == LogKind::Error) {
      ++errorCount;
      lastError = message.text;
    }
    // With no handler set nothing is queued, so the queue does not grow unread.
    if (!onMainThread && hasHandler) queued.push_back(message);
  }
  if (onMainThread) Hand(message);
}

void Log::HandOn(std::string_view reason) {
  // Outer watches are offered the reason too, and each keeps the first one it got.
  for (ErrorWatch* watch = innermostWatch; watch; watch = watch->outer) {
    if (watch->first.empty()) watch->first = reason;
  }
}

void Log::SetHandler(std::function<void(const LogMessage&)> newHandler) {
  handler = std::move(newHandler);
  const std::lock_guard lock(mutex);
  hasHandler = handler != nullptr;
}

void Log::Deliver() {
  // Swapping the queue out lets the handler run unlocked; it may log, and Write takes the same
  // mutex.
  std::vector<LogMessage> messages;
  {
    const std::lock_guard lock(mutex);
    messages.swap(queued);
  }
  for (const LogMessage& message : messages) Hand(message);
}

int Log::ErrorCount() {
  const std::lock_guard lock(mutex);
  return errorCount;
}

std::string Log::LastError() {
  const std::lock_guard lock(mutex);
  return lastError;
}

ErrorWatch::ErrorWatch() : outer(std::exchange(innermostWatch, this)) {}

// Restores the enclosing watch, so watches on a thread must end in reverse order of creation.
ErrorWatch::~ErrorWatch() { innermostWatch = outer; }

}  // namespace kv
