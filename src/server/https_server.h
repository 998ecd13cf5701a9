// The library's HTTPS server with each request's head bounded. The library itself keeps every
// header that it is sent, and the memory that a flood of them takes stays with the process, which
// in the game is the game's: so the connection is read here, and a head beyond the bounds is not
// read further but answered at once, and its connection ended.
#pragma once

#include <httplib.h>

#include <cstddef>

namespace kv::Server {

class HttpsServer final : public httplib::SSLServer {
 public:
  // No client of the game's comes near these.
  static constexpr size_t kMaxHeaders = 100;
  static constexpr size_t kMaxHeadBytes = 16 * 1024;  // The request line and its headers.
  // As the library's own limits: beyond them, it refuses a line once it has read it in whole.
  static constexpr size_t kMaxRequestLineBytes = CPPHTTPLIB_REQUEST_URI_MAX_LENGTH;
  static constexpr size_t kMaxHeaderLineBytes = CPPHTTPLIB_HEADER_MAX_LENGTH;

  using httplib::SSLServer::SSLServer;

  // The bound that a request's head went beyond, after which it was not read further.
  enum class HeadBound { None, Headers, HeaderLine, HeadBytes };
  // For the error handler: the bound that the request's head went beyond, if any.
  static HeadBound HeadBeyond();
  // For a request's handler that leaves some of the request unread: the connection ends after its
  // reply, since what follows cannot be told from the next request.
  static void EndAfterReply();

 private:
  class RequestStream;

  // The connection that this worker serves.
  static thread_local RequestStream* current;

  bool process_and_close_socket(socket_t socket) override;
};

}  // namespace kv::Server
