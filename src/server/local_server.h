// The game's web server for play on one machine. docs/protocol.md describes what it answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kv {

// Serves HTTPS on the loopback address from threads of its own, until it is destroyed.
class LocalServer {
 public:
  struct Options {
    // Holds the store, the certificate and its key; made when missing.
    std::filesystem::path dataDir;
    // 0 takes a free port.
    int port = 0;
    // Unix time in seconds, called from the server's threads. Empty: the system's clock.
    std::function<int64_t()> clock;
    // Seeds the rivals and boxes, but never ids or keys. None: different at every start.
    std::optional<uint64_t> seed;
  };

  // Listening by the time it returns, with its data folder to itself; null, with the reason in
  // `error`, when it cannot. Call it on the main thread once Resources can find the data files, for
  // it reads the game's tables.
  static std::unique_ptr<LocalServer> Start(Options options, std::string& error);
  ~LocalServer();

  // "https://127.0.0.1:port"
  std::string Address() const;
  int Port() const;
  // The one certificate a client has to trust.
  std::filesystem::path CertificatePath() const;
  // Where its accounts are kept.
  std::filesystem::path StorePath() const;
  // Whether the store was made at this start, for there was none at StorePath.
  bool MadeStore() const;

 private:
  struct Running;
  explicit LocalServer(std::unique_ptr<Running> running);

  std::unique_ptr<Running> running;
};

}  // namespace kv
