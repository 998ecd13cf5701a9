// Short deadlines for the server's connections: a client that connects and then stalls, saying
// nothing or a byte at a time, holds one of the server's threads for moments only, and one that
// keeps its connection open gives its thread up to those waiting for one.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class TaskQueue;
}
struct ssl_ctx_st;

namespace kv::Server {

// The handshake and the first request have the allowance counted from the accept, and each later
// request on a kept-open connection has it counted from the reply before. A connection that is
// still short of it then is cut, which frees its thread at once. Time spent waiting for a thread is
// not held against a client that had already begun to speak. While any connection waits for a
// thread, a kept-open connection ends after the reply that it is given.
class ConnectionDeadlines {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ConnectionDeadlines(Clock::duration allowance);
  ~ConnectionDeadlines();
  ConnectionDeadlines(const ConnectionDeadlines&) = delete;
  ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

  // Workers that serve each accepted connection under its deadline. The server that asks for it
  // owns it, and stops it before this goes.
  httplib::TaskQueue* NewQueue(size_t threads);
  // Watches each connection from the start of its handshake with `context`, the first moment that
  // its socket is known.
  static void Watch(ssl_ctx_st& context);

  // For a request's handler, once the request has been read in whole: its answer is never cut.
  // True when others are waiting for a thread, so that the connection ends after this reply, which
  // should tell the client so.
  static bool RequestRead();
  // For after a reply: the connection's next request has the allowance from now, or the connection
  // ends now if its request was told that it would.
  static void ReplySent();
  // True once the connection's deadline has cut it: what it has not sent by then never came.
  static bool TimedOut();

 private:
  class Queue;
  struct Connection;

  void Serve(const std::function<void()>& serve, Clock::time_point accepted);
  void Begin(Connection& connection, int socket);
  void Extend(Connection& connection, Clock::time_point deadline);
  void End(Connection& connection);
  void CutWhenDue();

  // The connection that this worker serves.
  static thread_local Connection* current;

  const Clock::duration allowance;
  // Accepted connections that no worker has taken yet.
  std::atomic<size_t> waiting = 0;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Connection*> watched;  // Those past their handshake's start, each on its own worker.
  bool stopping = false;
  std::jthread cutter;  // Last, so that it starts once the rest is ready.
};

}  // namespace kv::Server
