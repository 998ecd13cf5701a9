#include "server/connection_deadlines.h"

#include <fcntl.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace kv::Server {

struct ConnectionDeadlines::Connection {
  ConnectionDeadlines& owner;
  Clock::time_point accepted;
  Clock::time_point deadline = Clock::time_point::max();
  // Its reply is the last: another connection was waiting for a thread when its request was read.
  bool last = false;
  bool cut = false;
  // A copy of the connection's socket, so that its number cannot pass to another connection while
  // it may still be cut. -1 until the handshake begins.
  int socket = -1;
};

thread_local ConnectionDeadlines::Connection* ConnectionDeadlines::current = nullptr;

namespace {

bool HasArrived(int socket) {
  pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
  return poll(&waiting, 1, 0) > 0;
}

}  // namespace

// Serves every connection on the pool's workers, knowing when it was accepted.
class ConnectionDeadlines::Queue final : public httplib::TaskQueue {
 public:
  Queue(ConnectionDeadlines& deadlines, size_t threads) : deadlines(deadlines), pool(threads) {}

  void enqueue(std::function<void()> serve) override {
    ++deadlines.waiting;
    pool.enqueue([this, serve = std::move(serve), accepted = Clock::now()] {
      deadlines.Serve(serve, accepted);
    });
  }

  void shutdown() override { pool.shutdown(); }

 private:
  ConnectionDeadlines& deadlines;
  httplib::ThreadPool pool;
};

ConnectionDeadlines::ConnectionDeadlines(Clock::duration allowance)
    : allowance(allowance), cutter([this] { CutWhenDue(); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
}

httplib::TaskQueue* ConnectionDeadlines::NewQueue(size_t threads) {
  return new Queue(*this, threads);
}

void ConnectionDeadlines::Watch(ssl_ctx_st& context) {
  // The library gives no word of the socket before its handshake; this is the first.
  SSL_CTX_set_info_callback(&context, [](const SSL* ssl, int where, int /*result*/) {
    if ((where & SSL_CB_HANDSHAKE_START) == 0 || current == nullptr || current->socket >= 0) return;
    current->owner.Begin(*current, SSL_get_fd(ssl));
  });
}

bool ConnectionDeadlines::RequestRead() {
  if (current == nullptr) return false;
  current->owner.Extend(*current, Clock::time_point::max());
  current->last = current->owner.waiting > 0;
  return current->last;
}

void ConnectionDeadlines::ReplySent() {
  if (current == nullptr) return;
  // Reading is cut at once, which ends the connection as soon as the reply has gone.
  const Clock::time_point now = Clock::now();
  current->owner.Extend(*current, current->last ? now : now + current->owner.allowance);
}

bool ConnectionDeadlines::TimedOut() {
  if (current == nullptr) return false;
  const std::lock_guard lock(current->owner.mutex);
  return current->cut;
}

void ConnectionDeadlines::Serve(const std::function<void()>& serve, Clock::time_point accepted) {
  --waiting;
  Connection connection{.owner = *this, .accepted = accepted};
  current = &connection;
  serve();
  current = nullptr;
  End(connection);
}

void ConnectionDeadlines::Begin(Connection& connection, int socket) {
  const int copy = fcntl(socket, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return;  // Out of files: it is served as if there were no deadline.
  const Clock::time_point now = Clock::now();
  // A client that has sent nothing by now is charged for its wait in the queue; one that has
  // begun is given the whole allowance from here.
  const Clock::time_point deadline =
      HasArrived(socket) ? now + allowance : connection.accepted + allowance;
  {
    const std::lock_guard lock(mutex);
    connection.socket = copy;
    connection.deadline = deadline;
    watched.push_back(&connection);
  }
  changed.notify_all();
}

void ConnectionDeadlines::Extend(Connection& connection, Clock::time_point deadline) {
  {
    const std::lock_guard lock(mutex);
    if (connection.socket < 0) return;
    connection.deadline = deadline;
  }
  changed.notify_all();
}

void ConnectionDeadlines::End(Connection& connection) {
  const std::lock_guard lock(mutex);
  if (connection.socket < 0) return;
  std::erase(watched, &connection);
  close(connection.socket);
}

void ConnectionDeadlines::CutWhenDue() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    const Clock::time_point now = Clock::now();
    Clock::time_point next = Clock::time_point::max();
    for (Connection* connection : watched) {
      if (connection->deadline <= now) {
        // Reading ends as if the client had gone, so the worker gives up at once; a reply that it
        // still writes is not lost to a broken pipe.
        shutdown(connection->socket, SHUT_RD);
        connection->cut = true;
        connection->deadline = Clock::time_point::max();
      } else {
        next = std::min(next, connection->deadline);
      }
    }
    if (next == Clock::time_point::max()) {
      changed.wait(lock);
    } else {
      changed.wait_until(lock, next);
    }
  }
}

}  // namespace kv::Server
