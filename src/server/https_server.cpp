#include "server/https_server.h"

#include <netdb.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace kv::Server {
namespace {

bool WaitFor(socket_t socket, short events, time_t seconds) {
  pollfd waiting{.fd = socket, .events = events, .revents = 0};
  return poll(&waiting, 1, static_cast<int>(seconds * 1000)) > 0;
}

void AddressOf(int (*get)(int, sockaddr*, socklen_t*), socket_t socket, std::string& ip,
               int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  char host[NI_MAXHOST] = {};
  char service[NI_MAXSERV] = {};
  if (get(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service,
                  sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host;
  port = std::stoi(service);
}

// Reads what the client still sends, within bounds, so that it hears the reply: a connection
// closed with bytes unread is reset, and the reply may be lost with it.
void Drain(socket_t socket, time_t patienceSeconds) {
  constexpr size_t kMostBytes = 16 << 20;
  constexpr size_t kBufferBytes = 16 << 10;
  shutdown(socket, SHUT_WR);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(patienceSeconds);
  std::vector<char> bytes(kBufferBytes);
  for (size_t drained = 0; drained < kMostBytes && std::chrono::steady_clock::now() < until;) {
    const ssize_t received = recv(socket, bytes.data(), bytes.size(), 0);
    if (received <= 0) return;
    drained += static_cast<size_t>(received);
  }
}

}  // namespace

// One connection's requests, read from its TLS. The head of each request is counted as it comes,
// and read no further once it is beyond a bound.
class HttpsServer::RequestStream final : public httplib::Stream {
 public:
  RequestStream(SSL& tls, socket_t socket, time_t readSeconds, time_t writeSeconds)
      : tls(tls), socket_(socket), readSeconds(readSeconds), writeSeconds(writeSeconds) {}

  void BeginRequest() {
    head = Head::Reading;
    headBytes = lines = lineBytes = headers = 0;
    previous = '\0';
  }
  // True when the next request may follow on the connection.
  bool Reusable() const { return head == Head::Read && !endAfterReply && !broken; }
  HeadBound Beyond() const { return head == Head::TooLarge ? beyond : HeadBound::None; }
  // The request was answered with some of it not read.
  bool LeftUnread() const { return head != Head::Read || endAfterReply; }
  // The connection's TLS failed, and no word of its end could be sent.
  bool Broken() const { return broken; }
  // True when a request, or the client's end, has arrived within the seconds given.
  bool Awaits(time_t seconds) const {
    return SSL_pending(&tls) > 0 || WaitFor(socket_, POLLIN, seconds);
  }

  bool is_readable() const override { return Awaits(readSeconds); }
  bool is_writable() const override { return WaitFor(socket_, POLLOUT, writeSeconds); }

  ssize_t read(char* bytes, size_t size) override {
    if (size == 0) return 0;
    switch (head) {
      case Head::Read: return Receive(bytes, size);
      case Head::EndingLine:
        *bytes = '\n';
        head = Head::LineTooLong;
        return 1;
      case Head::LineTooLong:
      case Head::TooLarge: return -1;
      case Head::Reading: break;
    }
    // The library reads a head a byte at a time, so no byte of the body is counted with it.
    const ssize_t received = Receive(bytes, 1);
    if (received <= 0) return received;
    const char byte = *bytes;
    ++headBytes;
    ++lineBytes;
    if (lines == 0 && lineBytes > kMaxRequestLineBytes) {
      // The request line is given an end in place of the rest, so that the library refuses it as
      // too long, as it would once it had read it all.
      *bytes = '\r';
      head = Head::EndingLine;
      return 1;
    }
    if (lines > 0 && (lineBytes > kMaxHeaderLineBytes || headBytes > kMaxHeadBytes)) {
      head = Head::TooLarge;
      beyond = lineBytes > kMaxHeaderLineBytes ? HeadBound::HeaderLine : HeadBound::HeadBytes;
      return -1;
    }
    if (byte == '\n') {
      if (lines > 0 && lineBytes == 2 && previous == '\r') {
        head = Head::Read;
      } else if (lines > 0 && ++headers > kMaxHeaders) {
        head = Head::TooLarge;  // From the next read on.
        beyond = HeadBound::Headers;
      }
      ++lines;
      lineBytes = 0;
    }
    previous = byte;
    return 1;
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    const int written = SSL_write(&tls, bytes, static_cast<int>(std::min<size_t>(size, INT_MAX)));
    if (written > 0) return written;
    NoteFailure(written);
    return -1;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(getpeername, socket_, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(getsockname, socket_, ip, port);
  }
  socket_t socket() const override { return socket_; }

  bool endAfterReply = false;

 private:
  enum class Head { Reading, Read, EndingLine, LineTooLong, TooLarge };

  ssize_t Receive(char* bytes, size_t size) {
    const int received = SSL_read(&tls, bytes, static_cast<int>(std::min<size_t>(size, INT_MAX)));
    if (received > 0) return received;
    NoteFailure(received);
    return -1;
  }

  // An end of the client's, or a read that timed out, leaves the TLS able to say goodbye.
  void NoteFailure(int result) {
    const int error = SSL_get_error(&tls, result);
    broken = broken || error == SSL_ERROR_SSL || error == SSL_ERROR_SYSCALL;
  }

  SSL& tls;
  const socket_t socket_;
  const time_t readSeconds;
  const time_t writeSeconds;
  bool broken = false;
  Head head = Head::Reading;
  HeadBound beyond = HeadBound::None;
  size_t headBytes = 0;
  size_t lines = 0;  // Ended so far, the request line first.
  size_t lineBytes = 0;
  size_t headers = 0;
  char previous = '\0';
};

thread_local HttpsServer::RequestStream* HttpsServer::current = nullptr;

HttpsServer::HeadBound HttpsServer::HeadBeyond() {
  return current != nullptr ? current->Beyond() : HeadBound::None;
}

void HttpsServer::EndAfterReply() {
  if (current != nullptr) current->endAfterReply = true;
}

// As the library's own, with the connection read through a RequestStream: its deadlines, the
// number of requests that it may carry, and the wait for each.
bool HttpsServer::process_and_close_socket(socket_t socket) {
  // Reads and writes are bounded even where no deadline cuts the connection.
  const timeval readPatience{.tv_sec = read_timeout_sec_, .tv_usec = read_timeout_usec_};
  const timeval writePatience{.tv_sec = write_timeout_sec_, .tv_usec = write_timeout_usec_};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &readPatience, sizeof readPatience);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &writePatience, sizeof writePatience);

  bool served = false;
  SSL* tls = SSL_new(ssl_context());
  if (tls != nullptr && SSL_set_fd(tls, socket) == 1 && SSL_accept(tls) == 1) {
    RequestStream stream(*tls, socket, read_timeout_sec_, write_timeout_sec_);
    current = &stream;
    for (size_t left = keep_alive_max_count_;
         left > 0 && svr_sock_ != INVALID_SOCKET && stream.Awaits(keep_alive_timeout_sec_);
         --left) {
      stream.BeginRequest();
      bool closed = false;
      served = process_request(stream, left == 1, closed,
                               [tls](httplib::Request& request) { request.ssl = tls; });
      if (!served || closed || !stream.Reusable()) break;
    }
    current = nullptr;
    if (!stream.Broken()) SSL_shutdown(tls);
    if (served && stream.LeftUnread()) Drain(socket, read_timeout_sec_);
  }
  SSL_free(tls);
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace kv::Server
