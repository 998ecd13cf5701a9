#include "server/local_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <ctime>
#include <thread>

#include "engine/core/folder_claim.h"
#include "server/certificate.h"
#include "server/connection_deadlines.h"
#include "server/service.h"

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
// A body that is too large is still read, up to this much, so that its sender hears the refusal.
constexpr size_t kMaxReadBytes = 16 << 20;

int64_t SystemClock() { return std::time(nullptr); }

// Keeps one byte more than is allowed, which is enough for the service to refuse it.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
  if (request.is_multipart_form_data()) return {};
  std::string body;
  size_t total = 0;
  const bool complete = read([&](const char* bytes, size_t length) {
    body.append(bytes, std::min(length, Server::Service::kMaxBodyBytes + 1 - body.size()));
    total += length;
    return total <= kMaxReadBytes;
  });
  return complete ? body : std::string();
}

void Configure(httplib::SSLServer& https, Server::Service& service,
               Server::ConnectionDeadlines& deadlines, socket_t& listening) {
  https.new_task_queue = [&deadlines] { return deadlines.NewQueue(kThreads); };
  Server::ConnectionDeadlines::Watch(*https.ssl_context());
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
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
  });
  https.Post("[^]*", [&service](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
    const std::string body = ReadBody(request, read);
    if (Server::ConnectionDeadlines::RequestRead()) response.set_header("Connection", "close");
    const Server::Service::Response answer = service.Answer(request.path, body);
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  });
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
  httplib::SSLServer https;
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
