// korvane-server: the local server by itself, until it is interrupted.
#include <fmt/core.h>

#include <csignal>
#include <cstdio>

#include "engine/core/command_line.h"
#include "server/local_server.h"

// Checks the command line first and starts the server after that; bad arguments and a failed start
// both end with a message on stderr and exit code 1.
int main(int argc, char** argv) {
  using namespace kv;
  constexpr int kLastPort = 65535;

  std::string dataDir;
  int port = 0;
  CommandLine options("Korvane's web server, for games on this machine.");
  options.Required("--data-dir", dataDir, "Where the store and the certificate cert.pem are kept");
  options.Required("--port", port, "The port on 127.0.0.1; 0 takes a free one");
  if (const std::optional<int> exitCode = options.Parse(argc, argv)) return *exitCode;
  // The port is parsed as a plain int, so its range is tested here: 65535 passes, while -1 and
  // 65536 are refused.
  if (port < 0 || port > kLastPort) {
    fmt::print(stderr, "korvane-server: --port must be from 0 to {}\n", kLastPort);
    return 1;
  }

  // Blocked before the server's threads start, so that they inherit it and only sigwait hears.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::string error;
  const auto server = LocalServer::Start({.dataDir = dataDir, .port = port}, error);
  if (!server) {
    fmt::print(stderr, "korvane-server: {}\n", error);
    return 1;
  }
  fmt::print("Listening on {}\n", server->Address());
  // Output to a pipe or file is buffered, and main sleeps next; without the flush, a program
  // waiting for the address would not see it.
  std::fflush(stdout);

  int received = 0;
  // Sleeps until SIGINT or SIGTERM arrives. Returning then destroys `server`, which ends its
  // serving.
  sigwait(&stopSignals, &received);
  return 0;
}
