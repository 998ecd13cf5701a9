#include "server/local_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <openssl/ssl.h>

#include <atomic>
#include <charconv>
#include <ctime>
#include <limits>
#include <thread>
#include <variant>

#include "engine/core/folder_claim.h"
#include "engine/core/json.h"
#include "server/certificate.h"
#include "server/connection_deadlines.h"
#include "server/https_server.h"
#include "server/service.h"
#include "server/tls_policy.h"

namespace kv {
namespace {

// Logins are taken on trust, so nothing beyond this machine may reach the server.
constexpr const char* kHost = "127.0.0.1";
// Enough that a few dozen stalled connections at once leave threads for the others; the
// deadlines below end each stall.
constexpr size_t kThreads = 32;
// The library queues only five connections that are not yet accepted, and a burst beyond that
// loses the rest until their clients try again, a second later or more.
constexpr int kBacklog = 256;
// A handshake costs more than a request, so a burst shares a connection. An idle one holds a
// thread, and holds up stopping, until it times out.
constexpr size_t kRequestsPerConnection = 100;
constexpr time_t kIdleSeconds = 1;
// The handshake and each request must be whole within this, counted from the accept or from the
// reply before, so that a client that stalls keeps a thread from the others only briefly.
constexpr auto kRequestAllowance = std::chrono::seconds(2);
// A body that is too large is still read, up to this much, so that its sender hears the refusal;
// one that says it is longer is refused unread.
constexpr size_t kMaxReadBytes = 16 << 20;

// HTTP's, for requests that the server refuses before the service sees them.
constexpr int kBadRequest = 400;
constexpr int kTimedOut = 408;
constexpr int kLengthRequired = 411;
constexpr int kBodyTooLarge = 413;
constexpr int kRequestLineTooLong = 414;
constexpr int kUnsupportedType = 415;
constexpr int kHeadersTooLarge = 431;

int64_t SystemClock() { return std::time(nullptr); }

// A request's answer from the server itself, with the JSON that the service answers with.
Server::Service::Response Refusal(int status, std::string_view cause) {
  return {status, Json{{"code", status}, {"msg", cause}}.dump()};
}

// The body's length as the request gives it, or the refusal of the request. The library would
// otherwise wait for a body that has no length until the deadline, take a sign or saturate a
// number out of range, or read chunks and their trailers without a bound.
std::variant<size_t, Server::Service::Response> BodyLength(const httplib::Request& request) {
  if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
    return Refusal(kLengthRequired, "a request must give the length of its body in Content-Length");
  }
  if (request.get_header_value_count("Content-Length") > 1) {
    return Refusal(kBadRequest, "a request must give one Content-Length");
  }
  // Digits alone: no sign, no space, no other base.
  const std::string text = request.get_header_value("Content-Length");
  uint64_t length = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (fault != std::errc() || end != text.data() + text.size() ||
      length > std::numeric_limits<int64_t>::max()) {
    return Refusal(kBadRequest, "Content-Length must be a decimal number from 0 to 2^63 - 1");
  }
  if (length > kMaxReadBytes) {
    return Refusal(kBodyTooLarge,
                   fmt::format("a body must be at most {} MiB", kMaxReadBytes >> 20));
  }
  return static_cast<size_t>(length);
}

// The body, of which one byte more than is allowed is kept, which is enough for the service to
// refuse it; or the refusal of the request when its body does not come in whole.
std::variant<std::string, Server::Service::Response> ReadBody(const httplib::Request& request,
                                                              const httplib::ContentReader& read) {
  const auto length = BodyLength(request);
  if (const auto* refusal = std::get_if<Server::Service::Response>(&length)) return *refusal;
  // The library reads such a body only into parts of its own, and the service takes none: it is
  // left unread.
  if (request.is_multipart_form_data()) {
    return Refusal(kUnsupportedType, "a body must be JSON, not multipart form data");
  }
  std::string body;
  size_t received = 0;
  const bool whole = read([&](const char* bytes, size_t size) {
    body.append(bytes, std::min(size, Server::Service::kMaxBodyBytes + 1 - body.size()));
    received += size;
    return true;
  });
  if (whole && received == std::get<size_t>(length)) return body;
  if (Server::ConnectionDeadlines::TimedOut()) {
    return Refusal(kTimedOut, fmt::format("the body did not come in whole within {} s",
                                          kRequestAllowance.count()));
  }
  return Refusal(kBadRequest, "the body ended before its Content-Length");
}

// The cause of a refusal of the library's, which reads the request's head before any handler.
std::string CauseOf(int status, Server::HttpsServer::HeadBound beyond) {
  using Server::HttpsServer;
  switch (status) {
    case kBadRequest: return "the request line or a header cannot be read";
    case kTimedOut:
      return fmt::format("the request did not come in whole within {} s",
                         kRequestAllowance.count());
    case kRequestLineTooLong:
      return fmt::format("the request line is longer than {} KiB",
                         HttpsServer::kMaxRequestLineBytes >> 10);
    case kHeadersTooLarge: break;
    default: return {};
  }
  switch (beyond) {
    case HttpsServer::HeadBound::Headers:
      return fmt::format("a request may have at most {} headers", HttpsServer::kMaxHeaders);
    case HttpsServer::HeadBound::HeaderLine:
      return fmt::format("a header may be at most {} KiB long",
                         HttpsServer::kMaxHeaderLineBytes >> 10);
    case HttpsServer::HeadBound::HeadBytes:
    case HttpsServer::HeadBound::None: break;
  }
  return fmt::format("a request's headers may be at most {} KiB with its request line",
                     HttpsServer::kMaxHeadBytes >> 10);
}

// The library refuses a request whose head cannot be read, or is too long, before any handler:
// each is told its cause as the service tells its own.
httplib::Server::HandlerResponse TellCause(const httplib::Request& /*request*/,
                                           httplib::Response& response) {
  const Server::HttpsServer::HeadBound beyond = Server::HttpsServer::HeadBeyond();
  if (beyond != Server::HttpsServer::HeadBound::None) {
    response.status = kHeadersTooLarge;
  } else if (response.body.empty() && Server::ConnectionDeadlines::TimedOut()) {
    response.status = kTimedOut;
  }
  const std::string cause = CauseOf(response.status, beyond);
  if (!response.body.empty() || cause.empty()) return httplib::Server::HandlerResponse::Unhandled;
  // A head that was not read in whole ends its connection.
  response.set_header("Connection", "close");
  response.set_content(Refusal(response.status, cause).body, "application/json");
  return httplib::Server::HandlerResponse::Handled;
}

void Configure(Server::HttpsServer& https, Server::Service& service,
               Server::ConnectionDeadlines& deadlines, socket_t& listening) {
  https.new_task_queue = [&deadlines] { return deadlines.NewQueue(kThreads); };
  Server::HoldTlsPolicy(*https.ssl_context());
  Server::ConnectionDeadlines::Watch(*https.ssl_context());
  // A connection cut by its deadline reads as ended by the client, rather than as a fault of its
  // TLS, so that it is still answered, and told goodbye.
  SSL_CTX_set_options(https.ssl_context(), SSL_OP_IGNORE_UNEXPECTED_EOF);
  https.set_logger([](const httplib::Request& /*request*/, const httplib::Response& /*response*/) {
    Server::ConnectionDeadlines::ReplySent();
  });
  https.set_tcp_nodelay(true);
  https.set_keep_alive_timeout(kIdleSeconds);
  https.set_keep_alive_max_count(kRequestsPerConnection);
  // The library's default lets two servers share a port without a word.
  https.set_socket_options([&listening](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  // The library matches patterns recursively, which a very long path must not reach.
  https.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    constexpr size_t kMaxPathLength = 64;
    if (request.method == "POST" && request.path.size() <= kMaxPathLength) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    // Its body, if any, is not read.
    Server::HttpsServer::EndAfterReply();
    response.set_header("Connection", "close");
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
  });
  https.Post("[^]*", [&service](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
    const auto body = ReadBody(request, read);
    const bool refused = std::holds_alternative<Server::Service::Response>(body);
    // What is left of a refused request cannot be told from the next one.
    if (refused) Server::HttpsServer::EndAfterReply();
    if (Server::ConnectionDeadlines::RequestRead() || refused) {
      response.set_header("Connection", "close");
    }
    const Server::Service::Response answer =
        refused ? std::get<Server::Service::Response>(body)
                : service.Answer(request.path, std::get<std::string>(body));
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  });
  https.set_error_handler(httplib::Server::HandlerWithResponse(TellCause));
}

// Where a file really lies, once the links that lead to it, and to its folders, are followed.
std::filesystem::path FollowLinks(std::filesystem::path file) {
  // As the system's own limit on links followed in one path.
  constexpr int kMostLinks = 40;
  std::error_code ignored;
  for (int links = 0; links < kMostLinks && std::filesystem::is_symlink(file, ignored); ++links) {
    const std::filesystem::path target = std::filesystem::read_symlink(file, ignored);
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return std::filesystem::weakly_canonical(file, ignored);
}

// A store reached through a link lies in another folder, which a server there claims for itself:
// that folder is claimed too, unless it is the data folder or no store can be made there anyway.
// False, with the reason in `error`, when it is refused.
bool ClaimStoreFolder(const std::filesystem::path& dataDir, const std::filesystem::path& store,
                      std::unique_ptr<FolderClaim>& claim, std::string& error) {
  const std::filesystem::path folder = FollowLinks(store).parent_path();
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored) ||
      std::filesystem::equivalent(folder, dataDir, ignored)) {
    return true;
  }
  claim = FolderClaim::Take(folder, error);
  if (!claim) error += fmt::format(" (the server's store {} leads there)", store.string());
  return claim != nullptr;
}

// The port, or 0.
int Bind(httplib::Server& https, int port) {
  if (port == 0) return std::max(0, https.bind_to_any_port(kHost));
  return https.bind_to_port(kHost, port) ? port : 0;
}

}  // namespace

struct LocalServer::Running {
  Running(std::unique_ptr<FolderClaim> claim, std::unique_ptr<FolderClaim> storeClaim,
          std::unique_ptr<Server::Service> service, const Server::CertificateFiles& files)
      : claim(std::move(claim)),
        storeClaim(std::move(storeClaim)),
        service(std::move(service)),
        certificate(files.certificate),
        deadlines(kRequestAllowance),
        https(files.certificate.c_str(), files.key.c_str()) {}

  // Returns once it listens: a stop before that would be lost.
  void Listen() {
    listener = std::jthread([this] {
      https.listen_after_bind();
      ended = true;
    });
    while (!https.is_running() && !ended) std::this_thread::yield();
  }

  // First, so that they are let go once the rest has gone.
  std::unique_ptr<FolderClaim> claim;
  std::unique_ptr<FolderClaim> storeClaim;  // Of the store's own folder, when a link leads there.
  std::unique_ptr<Server::Service> service;
  std::filesystem::path certificate;
  std::filesystem::path store;
  Server::ConnectionDeadlines deadlines;  // Before the server, whose workers it must outlast.
  Server::HttpsServer https;
  socket_t listening = INVALID_SOCKET;
  int port = 0;
  std::atomic<bool> ended = false;
  std::jthread listener;  // Last, so that it is joined before the rest goes.
};

std::unique_ptr<LocalServer> LocalServer::Start(Options options, std::string& error) {
  // Two servers on one store would each answer from what the other may have changed, and would
  // renew the certificate under each other.
  std::unique_ptr<FolderClaim> claim = FolderClaim::Take(options.dataDir, error);
  if (!claim) return nullptr;
  const std::filesystem::path store = options.dataDir / "store.sqlite";
  std::unique_ptr<FolderClaim> storeClaim;
  if (!ClaimStoreFolder(options.dataDir, store, storeClaim, error)) return nullptr;

  auto service = Server::Service::Open(store, Server::Tables::Load(),
                                       options.clock ? options.clock : SystemClock,
                                       options.seed.value_or(Server::SecureNumber()), error);
  if (!service) return nullptr;
  // Clients check a certificate against the system's clock, whichever one the rules go by.
  const Server::CertificateFiles files{options.dataDir / "cert.pem", options.dataDir / "key.pem"};
  if (!Server::EnsureCertificate(files, SystemClock(), error)) return nullptr;

  auto running =
      std::make_unique<Running>(std::move(claim), std::move(storeClaim), std::move(service), files);
  running->store = store;
  Configure(running->https, *running->service, running->deadlines, running->listening);
  running->port = Bind(running->https, options.port);
  if (running->port == 0) {
    error = fmt::format("The server cannot listen on {}:{}", kHost, options.port);
    return nullptr;
  }
  // Listening again gives the socket a longer queue.
  listen(running->listening, kBacklog);
  running->Listen();
  return std::unique_ptr<LocalServer>(new LocalServer(std::move(running)));
}

LocalServer::LocalServer(std::unique_ptr<Running> running) : running(std::move(running)) {}

LocalServer::~LocalServer() { running->https.stop(); }

std::string LocalServer::Address() const { return fmt::format("https://{}:{}", kHost, Port()); }

int LocalServer::Port() const { return running->port; }

std::filesystem::path LocalServer::CertificatePath() const { return running->certificate; }

std::filesystem::path LocalServer::StorePath() const { return running->store; }

bool LocalServer::MadeStore() const { return running->service->MadeStore(); }

}  // namespace kv
