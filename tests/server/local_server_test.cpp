// The server as others meet it: over TLS, and as a program.
#include "server/local_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "server/certificate.h"
#include "server/player.h"
#include "support/lax_tls.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

httplib::Result PostTo(const std::string& address, const fs::path& certificate,
                       const std::string& path, const std::string& body,
                       time_t patienceSeconds = 60) {
  httplib::Client client(address);
  client.set_ca_cert_path(certificate.string());
  client.set_tcp_nodelay(true);
  client.set_connection_timeout(patienceSeconds);
  client.set_read_timeout(patienceSeconds);
  return client.Post(path, body, "application/json");
}

// A connection to the server that the test writes by hand, in the clear or over TLS. A read gives
// up after a few seconds.
class HandConnection {
 public:
  explicit HandConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 6, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  HandConnection(const HandConnection&) = delete;
  ~HandConnection() {
    SSL_free(tls);
    close(socket);
  }

  // Trusts any certificate: only the timing is tried here.
  bool Secure(SSL_CTX& context) {
    tls = SSL_new(&context);
    SSL_set_fd(tls, socket);
    return SSL_connect(tls) == 1;
  }

  void Send(std::string_view bytes) {
    if (tls != nullptr) {
      SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
    } else {
      send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
  }

  struct Reply {
    int status = 0;  // 0 when the connection ends first.
    std::string body;
  };
  // The next reply over TLS.
  Reply NextReply() {
    constexpr std::string_view kLength = "Content-Length: ";
    std::string reply;
    for (char bytes[4096];;) {
      const size_t head = reply.find("\r\n\r\n");
      const size_t length = reply.find(kLength);
      if (head != std::string::npos && length < head) {
        const size_t bodyLength = std::stoul(reply.substr(length + kLength.size()));
        if (reply.size() >= head + 4 + bodyLength) {
          return {std::stoi(reply.substr(reply.find(' ') + 1)), reply.substr(head + 4, bodyLength)};
        }
      }
      const int read = SSL_read(tls, bytes, sizeof bytes);
      if (read <= 0) return {};
      reply.append(bytes, read);
    }
  }
  // Sends nothing more, and no TLS goodbye either, as a client that gave up would.
  void EndSending() { shutdown(socket, SHUT_WR); }

  // The body of the next reply over TLS; empty when the connection ends first.
  std::string ReplyBody() { return NextReply().body; }

  // True when the server ends the connection next, with TLS's own goodbye.
  bool EndsCleanly() {
    char byte = 0;
    const int read = SSL_read(tls, &byte, 1);
    return read <= 0 && SSL_get_error(tls, read) == SSL_ERROR_ZERO_RETURN;
  }

 private:
  int socket;
  SSL* tls = nullptr;
};

// Starts korvane-server on the folder, with its standard output, and its errors too when asked,
// into `output`, and `settings` ("NAME=VALUE") added to its environment.
pid_t SpawnServer(const fs::path& dataDir, int output, bool withErrors,
                  const std::vector<std::string>& settings = {}) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  if (withErrors) posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  const fs::path program = ProgramFile().parent_path() / "korvane-server";
  const char* arguments[] = {program.c_str(), "--data-dir", dataDir.c_str(),
                             "--port",        "0",          nullptr};
  std::vector<char*> environment;
  for (char** setting = environ; *setting != nullptr; ++setting) environment.push_back(*setting);
  for (const std::string& setting : settings)
    environment.push_back(const_cast<char*>(setting.c_str()));
  environment.push_back(nullptr);
  pid_t process = 0;
  posix_spawn(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments),
              environment.data());
  posix_spawn_file_actions_destroy(&actions);
  return process;
}

// korvane-server, running until it is signalled.
class ServerProcess {
 public:
  explicit ServerProcess(const fs::path& dataDir, const std::vector<std::string>& settings = {}) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return;
    process = SpawnServer(dataDir, output[1], false, settings);
    close(output[1]);

    std::string line;
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    address = line.substr(line.rfind(' ') + 1);
  }
  ~ServerProcess() { Stop(SIGKILL); }

  // Gives the wait status.
  int Stop(int signal) {
    int status = -1;
    if (process > 0 && kill(process, signal) == 0) waitpid(std::exchange(process, 0), &status, 0);
    return status;
  }

  std::string address;

 private:
  pid_t process = 0;
};

// Runs korvane-server where it ought to refuse to start, and gives its exit status and all it
// printed. One that starts all the same is stopped.
std::pair<int, std::string> RunRefused(const fs::path& dataDir) {
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return {};
  const pid_t process = SpawnServer(dataDir, output[1], true);
  close(output[1]);
  std::string printed;
  for (char c; read(output[0], &c, 1) == 1;) {
    printed += c;
    if (printed.starts_with("Listening on ") && c == '\n') kill(process, SIGKILL);
  }
  close(output[0]);
  int status = -1;
  waitpid(process, &status, 0);
  return {status, printed};
}

TEST(LocalServerTest, AnswersOverTlsUnderBothItsNamesAndKeepsItsSecretsPrivate) {
  const TempFolder folder;
  std::string error;
  const auto server = LocalServer::Start({.dataDir = folder.Path()}, error);
  ASSERT_NE(server, nullptr) << error;
  const auto post = [&](const std::string& path, const std::string& body) {
    return PostTo(server->Address(), server->CertificatePath(), path, body).value();
  };
  const auto padded = [](size_t size) { return "{}" + std::string(size - 2, ' '); };
  EXPECT_EQ(Json::parse(post("/main/version", padded(65536)).body)["version"], "1.14");
  EXPECT_EQ(Json::parse(post("/main/version", padded(65537)).body)["code"], 400);
  EXPECT_EQ(Json::parse(post("/main/version", padded(3'000'000)).body)["code"], 400);
  EXPECT_EQ(Json::parse(post("/main/log/error", R"({"type": "Test"})").body)["idx"], "1");
  EXPECT_EQ(post("/main/nothing", "{}").status, 404);
  EXPECT_EQ(post("/" + std::string(8000, 'a'), "{}").status, 404);

  const std::string port = std::to_string(server->Port());
  EXPECT_TRUE(
      PostTo("https://localhost:" + port, server->CertificatePath(), "/main/version", "{}"));
  EXPECT_FALSE(PostTo("http://127.0.0.1:" + port, {}, "/main/version", "{}"));

  for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
    if (file == server->CertificatePath()) continue;
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
  const TempFolder second;
  EXPECT_EQ(LocalServer::Start({.dataDir = second.Path(), .port = server->Port()}, error), nullptr);
  EXPECT_EQ(error, "The server cannot listen on 127.0.0.1:" + port);
}

TEST(LocalServerTest, AHealthyCertificateIsKeptUntilItExpires) {
  constexpr int64_t kMade = 1'800'000'000;
  constexpr int64_t kDay = 86400;
  const TempFolder folder;
  const Server::CertificateFiles files{folder.Path() / "cert.pem", folder.Path() / "key.pem"};
  const auto certificateAt = [&](int64_t now) {
    std::string error;
    EXPECT_TRUE(Server::EnsureCertificate(files, now, error)) << error;
    return ReadFile(files.certificate).value();
  };
  const std::string first = certificateAt(kMade);
  EXPECT_EQ(certificateAt(kMade + 300 * kDay), first);
  EXPECT_NE(certificateAt(kMade + 400 * kDay), first);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2)
      << "an out-of-date pair is renewed in place, not set aside";
}

TEST(LocalServerTest, ADamagedCertificateOrKeyIsSetAsideAndLoggedBeforeANewPairIsMade) {
  const TempFolder stranger;
  std::string error;
  ASSERT_TRUE(Server::EnsureCertificate({stranger.Path() / "cert.pem", stranger.Path() / "key.pem"},
                                        time(nullptr), error))
      << error;
  std::string noise(400, '\0');
  Random random(7);
  for (char& byte : noise) byte = static_cast<char>(random.Next());

  // What each damage leaves in place of the healthy file; nothing removes it.
  struct Damage {
    const char* name;
    const char* file;
    std::function<std::optional<std::string>(const std::string& healthy)> bytes;
  };
  const Damage damages[] = {
      {"cut certificate", "cert.pem", [](const std::string& pem) { return pem.substr(0, 300); }},
      {"cut key", "key.pem", [](const std::string& pem) { return pem.substr(0, pem.size() - 40); }},
      {"random certificate", "cert.pem", [&](const std::string&) { return noise; }},
      {"random key", "key.pem", [&](const std::string&) { return noise; }},
      {"certificate with a changed signature", "cert.pem",
       [](std::string pem) {
         // A letter in the last line of the text, which holds the end of the signature.
         size_t letter = pem.rfind("\n-----END") - 4;
         while (!std::isalnum(static_cast<unsigned char>(pem[letter]))) --letter;
         pem[letter] = pem[letter] == 'A' ? 'B' : 'A';
         return pem;
       }},
      {"empty certificate", "cert.pem", [](const std::string&) { return ""; }},
      {"empty key", "key.pem", [](const std::string&) { return ""; }},
      {"key of another pair", "key.pem",
       [&](const std::string&) { return ReadFile(stranger.Path() / "key.pem"); }},
      {"missing key", "key.pem", [](const std::string&) { return std::nullopt; }},
  };
  for (const auto& [name, damaged, bytes] : damages) {
    SCOPED_TRACE(name);
    const TempFolder folder;
    std::map<std::string, std::string> before;
    {
      const auto server = LocalServer::Start({.dataDir = folder.Path()}, error);
      ASSERT_NE(server, nullptr) << error;
    }
    for (const char* file : {"cert.pem", "key.pem"}) before[file] = *ReadFile(folder.Path() / file);
    if (const std::optional<std::string> left = bytes(before[damaged])) {
      folder.Write(damaged, *left);
      before[damaged] = *left;
    } else {
      fs::remove(folder.Path() / damaged);
      before.erase(damaged);
    }

    std::vector<std::string> logged;
    Log::SetHandler([&](const LogMessage& message) { logged.push_back(message.text); });
    const auto server = LocalServer::Start({.dataDir = folder.Path()}, error);
    Log::SetHandler(nullptr);
    ASSERT_NE(server, nullptr) << error;
    EXPECT_TRUE(PostTo(server->Address(), server->CertificatePath(), "/main/version", "{}"));
    for (const auto& [file, held] : before) {
      const fs::path original = folder.Path() / file;
      const fs::path aside = original.string() + ".damaged";
      EXPECT_EQ(ReadFile(aside), held) << aside;
      EXPECT_NE(ReadFile(original), held) << original;
      EXPECT_THAT(logged, testing::Contains(testing::AllOf(testing::HasSubstr(original.string()),
                                                           testing::HasSubstr(aside.string()))));
    }
  }
}

TEST(LocalServerTest, TheProgramStopsCleanlyWhenAsked) {
  const TempFolder folder;
  for (int signal : {SIGINT, SIGTERM}) {
    ServerProcess server(folder.Path());
    EXPECT_THAT(server.address, testing::StartsWith("https://127.0.0.1:"));
    EXPECT_EQ(server.Stop(signal), 0);
  }
}

constexpr int kServerThreads = 32;
// A new request beside clients that stall or keep busy is answered within this.
constexpr double kAnswerWithinSeconds = 3;
constexpr time_t kPatienceSeconds = 6;
// A record header that announces 512 bytes of a handshake, or a request; a staller ends neither.
const std::string kHandshake = std::string("\x16\x03\x01\x02\x00", 5) + std::string(512, '\0');
const std::string kRequest = "POST /main/version HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";

// A server of the test's own, and what a client made by hand needs to speak TLS to it. A write to
// a connection that the server has cut must not end the test.
struct ServerToStall {
  ServerToStall() {
    std::signal(SIGPIPE, SIG_IGN);
    server = LocalServer::Start({.dataDir = folder.Path()}, error);
  }

  TempFolder folder;
  std::string error;
  std::unique_ptr<LocalServer> server;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()),
                                                        SSL_CTX_free};
};

// How long a new client waits for its answer; infinity when it has none.
double SecondsToAnswerANewClient(const LocalServer& server) {
  const auto asked = std::chrono::steady_clock::now();
  const httplib::Result answer =
      PostTo(server.Address(), server.CertificatePath(), "/main/version", "{}", kPatienceSeconds);
  if (!answer || answer->status != 200) return std::numeric_limits<double>::infinity();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
}

TEST(LocalServerTest, ClientsThatStallHoldUpOthersBrieflyAndAnOpenConnectionLasts) {
  using namespace std::chrono_literals;
  const ServerToStall target;
  ASSERT_NE(target.server, nullptr) << target.error;
  const auto& server = target.server;
  const auto& tls = target.tls;

  // What each stalled connection gets through before it stalls.
  enum class Before { Nothing, Handshake, OneRequest };
  struct Stall {
    const char* name;
    int connections;  // Enough to take every thread, and twice that for the silent.
    Before before;
    std::string trickled;  // A byte every tenth of a second; nothing at all when empty.
  };
  for (const Stall& stall :
       {Stall{"silent", 2 * kServerThreads, Before::Nothing, ""},
        Stall{"handshake", kServerThreads, Before::Nothing, kHandshake},
        Stall{"request", kServerThreads, Before::Handshake, kRequest},
        Stall{"second request", kServerThreads, Before::OneRequest, kRequest}}) {
    std::vector<std::unique_ptr<HandConnection>> stalled;
    for (int i = 0; i < stall.connections; ++i) {
      stalled.push_back(std::make_unique<HandConnection>(server->Port()));
      if (stall.before != Before::Nothing) {
        ASSERT_TRUE(stalled.back()->Secure(*tls)) << stall.name;
      }
      if (stall.before == Before::OneRequest) {
        stalled.back()->Send(kRequest);
        ASSERT_FALSE(stalled.back()->ReplyBody().empty()) << stall.name;
      }
    }
    const std::jthread trickle([&](const std::stop_token& stop) {
      for (char byte : stall.trickled) {
        if (stop.stop_requested()) return;
        for (const auto& connection : stalled) connection->Send({&byte, 1});
        std::this_thread::sleep_for(100ms);
      }
    });
    std::this_thread::sleep_for(200ms);

    EXPECT_LT(SecondsToAnswerANewClient(*server), kAnswerWithinSeconds) << stall.name;
  }

  // The allowance is for each request, not for the connection's life.
  HandConnection open(server->Port());
  ASSERT_TRUE(open.Secure(*tls));
  for (int i = 0; i < 5; ++i) {
    if (i > 0) std::this_thread::sleep_for(600ms);
    open.Send(kRequest);
    const std::string body = open.ReplyBody();
    ASSERT_FALSE(body.empty()) << "request " << i;
    EXPECT_EQ(Json::parse(body)["version"], "1.14");
  }
}

// Sends a request every 0.8 s on a connection that it keeps open, as long as the server lets it,
// and opens another when the server ends it. Counts itself in `started` at its first answer.
void KeepBusy(const std::stop_token& stop, int port, SSL_CTX& tls, std::atomic<int>& started) {
  using namespace std::chrono_literals;
  std::unique_ptr<HandConnection> connection;
  for (bool answered = false; !stop.stop_requested();) {
    if (!connection) {
      connection = std::make_unique<HandConnection>(port);
      if (!connection->Secure(tls)) {
        connection.reset();
        continue;
      }
    }
    connection->Send(kRequest);
    if (connection->ReplyBody().empty()) {
      connection.reset();
      continue;
    }
    if (!std::exchange(answered, true)) ++started;
    for (int tenth = 0; tenth < 8 && !stop.stop_requested(); ++tenth) {
      std::this_thread::sleep_for(100ms);
    }
  }
}

TEST(LocalServerTest, ConnectionsKeptOpenAndBusyMakeRoomForANewClientBesideStallersOfEveryKind) {
  using namespace std::chrono_literals;
  constexpr auto kStartWithin = 20s;
  const ServerToStall target;
  ASSERT_NE(target.server, nullptr) << target.error;
  const auto& server = target.server;
  const auto& tls = target.tls;

  // As many busy clients as the server has threads, so that only giving one up makes room.
  std::atomic<int> started = 0;
  std::vector<std::jthread> busy;
  for (int i = 0; i < kServerThreads; ++i) {
    busy.emplace_back(KeepBusy, server->Port(), std::ref(*tls), std::ref(started));
  }
  for (const auto until = std::chrono::steady_clock::now() + kStartWithin;
       started < kServerThreads && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_EQ(started, kServerThreads);

  // Eight of each kind of staller: silent, trickling a handshake, trickling a request.
  std::vector<std::unique_ptr<HandConnection>> silent, handshakes, requests;
  for (int i = 0; i < 8; ++i) {
    requests.push_back(std::make_unique<HandConnection>(server->Port()));
    ASSERT_TRUE(requests.back()->Secure(*tls)) << "no busy connection made room";
  }
  for (int i = 0; i < 8; ++i) {
    silent.push_back(std::make_unique<HandConnection>(server->Port()));
    handshakes.push_back(std::make_unique<HandConnection>(server->Port()));
  }
  const std::jthread trickle([&](const std::stop_token& stop) {
    for (size_t i = 0; i < kHandshake.size() && !stop.stop_requested(); ++i) {
      for (const auto& connection : handshakes) connection->Send({&kHandshake[i], 1});
      for (const auto& connection : requests) {
        if (i < kRequest.size()) connection->Send({&kRequest[i], 1});
      }
      std::this_thread::sleep_for(100ms);
    }
  });
  std::this_thread::sleep_for(200ms);

  EXPECT_LT(SecondsToAnswerANewClient(*server), kAnswerWithinSeconds);
}

// The server runs under a system configuration as lax as it can be, and the client offers what
// such a configuration would: security level 0 lets TLS 1.0 and 1.1 and every suite through, so
// that only the server's own policy refuses them.
TEST(LocalServerTest, RefusesOldTlsAndSuitesWithoutForwardSecrecyOrAeadWhateverTheClientOffers) {
  const TempFolder folder;
  const ServerProcess server(
      folder.Path() / "data",
      {"OPENSSL_CONF=" + std::filesystem::absolute(kLaxOpenSslConfig).string()});
  ASSERT_FALSE(server.address.empty());
  const int port = std::stoi(server.address.substr(server.address.rfind(':') + 1));
  for (const LaxTlsOffer& client : kLaxTlsOffers) {
    SCOPED_TRACE(client.name);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> lax{SSL_CTX_new(TLS_client_method()),
                                                                SSL_CTX_free};
    ASSERT_TRUE(Offer(*lax, client));
    HandConnection connection(port);
    EXPECT_EQ(connection.Secure(*lax), client.accepted);
  }
}

// A request whose head, length or kind of body the server will not take is answered with its own
// cause, at once unless its body is still to come, and its connection then ends cleanly, since the
// rest of it cannot be told from a next request.
TEST(LocalServerTest, ARequestBeyondTheBoundsOfItsHeadOrLengthIsAnsweredWithItsCauseAndEnds) {
  using namespace std::chrono_literals;
  const ServerToStall target;
  ASSERT_NE(target.server, nullptr) << target.error;
  const auto headers = [](int count, size_t bytes) {
    std::string lines;
    for (int i = 0; i < count; ++i)
      lines += fmt::format("X-{}: {}\r\n", i, std::string(bytes, 'a'));
    return lines;
  };
  const std::string line = "POST /main/version HTTP/1.1\r\n";
  struct Case {
    const char* name;
    std::string sent;  // Nothing follows it.
    int status;
    const char* cause;
    bool atOnce = true;
    bool thenEnds = false;  // The client sends nothing more.
  };
  const Case cases[] = {
      {"101 headers", line + headers(101, 1), 431, "at most 100 headers"},
      {"17 KiB of headers", line + headers(3, 6000), 431, "at most 16 KiB with its request line"},
      {"a header of 9 KiB", line + headers(1, 9000), 431, "a header may be at most 8 KiB"},
      {"a request line of 9 KiB", "POST /" + std::string(9000, 'a'), 414, "8 KiB"},
      {"no length", line + "\r\n{}", 411, "Content-Length"},
      {"chunks", line + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 411,
       "Content-Length"},
      {"a negative length", line + "Content-Length: -1\r\n\r\n{}", 400, "decimal number"},
      {"a length of 2^63", line + "Content-Length: 9223372036854775808\r\n\r\n{}", 400,
       "decimal number"},
      {"a length beyond 2^64", line + "Content-Length: 18446744073709551617\r\n\r\n{}", 400,
       "decimal number"},
      {"two lengths", line + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400,
       "one Content-Length"},
      {"a length of 17 MiB", line + "Content-Length: 17825792\r\n\r\n{}", 413, "16 MiB"},
      {"multipart form data",
       line + "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 2\r\n\r\n{}", 415,
       "multipart"},
      {"a body shorter than its length", line + "Content-Length: 10\r\n\r\n{}", 408, "within 2 s",
       false},
      {"a head cut short", line + "Content-Length: 2\r\n", 408, "within 2 s", false},
      {"a body ended before its length", line + "Content-Length: 10\r\n\r\n{}", 400,
       "ended before its Content-Length", true, true},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.name);
    HandConnection connection(target.server->Port());
    ASSERT_TRUE(connection.Secure(*target.tls));
    const auto sent = std::chrono::steady_clock::now();
    connection.Send(refused.sent);
    if (refused.thenEnds) connection.EndSending();
    const HandConnection::Reply reply = connection.NextReply();
    const auto waited = std::chrono::steady_clock::now() - sent;
    EXPECT_EQ(reply.status, refused.status);
    ASSERT_FALSE(reply.body.empty());
    const Json body = Json::parse(reply.body);
    EXPECT_EQ(body["code"], refused.status);
    EXPECT_THAT(body["msg"].get<std::string>(), testing::HasSubstr(refused.cause));
    EXPECT_LT(waited, refused.atOnce ? 1s : 3s);
    if (!refused.atOnce) {
      EXPECT_GT(waited, 1500ms) << "answered before the deadline";
    }
    EXPECT_TRUE(connection.EndsCleanly());
  }

  // The bounds leave room: 100 headers, the length among them, are served.
  HandConnection within(target.server->Port());
  ASSERT_TRUE(within.Secure(*target.tls));
  within.Send(line + headers(99, 100) + "Content-Length: 2\r\n\r\n{}");
  const HandConnection::Reply reply = within.NextReply();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(Json::parse(reply.body)["version"], "1.14");
}

TEST(LocalServerTest, OneServerKeepsItsFolderAndTheOthersAreRefusedWithOneLine) {
  const TempFolder folder;
  const std::string taken = fmt::format(
      "The data folder {} is in use by another copy of this program", folder.Path().string());
  std::optional<ServerProcess> process(folder.Path());
  const auto [status, printed] = RunRefused(folder.Path());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(printed, "korvane-server: " + taken + "\n");
  std::string error;
  EXPECT_EQ(LocalServer::Start({.dataDir = folder.Path()}, error), nullptr);
  EXPECT_EQ(error, taken);

  process.reset();
  const auto server = LocalServer::Start({.dataDir = folder.Path()}, error);
  ASSERT_NE(server, nullptr) << error;
  EXPECT_EQ(RunRefused(folder.Path()).second, "korvane-server: " + taken + "\n");
}

// A second folder that leads to the first one's store, through a link to the folder or to the
// store, is refused whichever of the two starts first.
TEST(LocalServerTest, AStoreReachedThroughALinkIsKeptToOneServer) {
  struct Layout {
    const char* name;
    std::function<void(const fs::path& first, const fs::path& second)> link;
  };
  const Layout layouts[] = {
      {"the folder is a link",
       [](auto& first, auto& second) { fs::create_directory_symlink(first, second); }},
      {"the store is a link",
       [](auto& first, auto& second) {
         fs::create_directory(second);
         fs::create_symlink(first / "store.sqlite", second / "store.sqlite");
       }},
      {"the store is a relative link to a link",
       [](auto& first, auto& second) {
         fs::create_directory(second);
         fs::create_symlink(first / "store.sqlite", second / "middle.sqlite");
         fs::create_symlink("middle.sqlite", second / "store.sqlite");
       }},
  };
  for (const Layout& layout : layouts) {
    const TempFolder folder;
    const fs::path first = folder.Path() / "first";
    const fs::path second = folder.Path() / "second";
    std::string error;
    std::unique_ptr<LocalServer> server = LocalServer::Start({.dataDir = first}, error);
    ASSERT_NE(server, nullptr) << error;
    layout.link(first, second);

    EXPECT_EQ(LocalServer::Start({.dataDir = second}, error), nullptr) << layout.name;
    EXPECT_THAT(error, testing::HasSubstr(" is in use by another copy of this program"))
        << layout.name;
    const auto [status, printed] = RunRefused(second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << layout.name << ": " << printed;
    EXPECT_THAT(printed, testing::HasSubstr("another copy")) << layout.name;
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << layout.name << ": " << printed;

    server.reset();
    server = LocalServer::Start({.dataDir = second}, error);
    ASSERT_NE(server, nullptr) << layout.name << ": " << error;
    EXPECT_EQ(LocalServer::Start({.dataDir = first}, error), nullptr) << layout.name;
  }
}

TEST(LocalServerTest, TheProgramRefusesADamagedStoreAndLeavesIt) {
  const TempFolder folder;
  folder.Write("store.sqlite", "");
  const auto [status, printed] = RunRefused(folder.Path());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_THAT(printed, testing::StartsWith("korvane-server: The server's store " +
                                           (folder.Path() / "store.sqlite").string() +
                                           " cannot be used: it is empty."));
  EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
  EXPECT_EQ(ReadFile(folder.Path() / "store.sqlite"), "");
}

TEST(LocalServerTest, AFirstStartCutShortLeavesNoStoreOrAWholeOne) {
  constexpr int kCuts = 24;
  using Clock = std::chrono::steady_clock;
  const TempFolder whole;
  const Clock::time_point started = Clock::now();
  ServerProcess(whole.Path());
  const Clock::duration firstStart = Clock::now() - started;

  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (int cut = 0; cut < kCuts; ++cut) {
    const TempFolder folder;
    const pid_t process = SpawnServer(folder.Path(), nowhere, false);
    std::this_thread::sleep_for(firstStart * cut / kCuts);
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    std::string error;
    EXPECT_NE(LocalServer::Start({.dataDir = folder.Path()}, error), nullptr)
        << "cut at " << cut << "/" << kCuts << " of a start: " << error;
  }
  close(nowhere);
}

// Wins matches until the server stops answering, and gives the number it acknowledged.
int WinUntilKilled(const Player& player) {
  for (int wins = 0;; ++wins) {
    const Json start = player.Start();
    if (start.is_null()) return wins;
    if (player.Send("gameFinish", Player::Report(start["game"], true)).is_null()) return wins;
  }
}

TEST(LocalServerTest, KilledUnderLoadItKeepsEveryAcknowledgedChangeAndNoHalfOfOne) {
  constexpr int kPlayers = 3;
  constexpr int kKills = 8;
  std::signal(SIGPIPE, SIG_IGN);
  const TempFolder folder;
  std::optional<ServerProcess> server(folder.Path());
  const auto transport = [&](const std::string& operation, const Json& body) {
    const httplib::Result result =
        PostTo(server->address, folder.Path() / "cert.pem", "/main/" + operation, body.dump());
    return result ? Json::parse(result->body) : Json();
  };
  std::vector<Player> players(kPlayers, Player(transport));
  for (int i = 0; i < kPlayers; ++i) players[i].Login("player" + std::to_string(i));

  Random moments(7);
  std::array<int, kPlayers> wins{};
  for (int kills = 0; kills < kKills || wins[0] < kKills; ++kills) {
    {
      std::vector<std::jthread> load;
      for (int i = 0; i < kPlayers; ++i) {
        load.emplace_back([&, i] { wins[i] += WinUntilKilled(players[i]); });
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(moments.Range(20, 150 + 20 * kills)));
      server->Stop(SIGKILL);
    }
    server.emplace(folder.Path());
    for (int i = 0; i < kPlayers; ++i) {
      const Json ranked = players[i].Send("rankList", {{"hero", 5}}).at("my");
      const Json info = players[i].Info();
      const int stored = info["heroes"][4]["win"];
      // The match in flight may have been stored without its reply getting out.
      ASSERT_THAT(stored, testing::AnyOf(wins[i], wins[i] + 1));
      ASSERT_EQ(info["user"]["coin"], 1000 + 40 * stored);
      const int trophies = 25 * std::min(stored, 5) + 8 * std::max(stored - 5, 0);
      ASSERT_EQ(info["user"]["trophy"], trophies);
      ASSERT_EQ(ranked["trophy"], trophies);
      wins[i] = stored;
    }
  }
}

}  // namespace
}  // namespace kv
