// The real HTTP client. It speaks HTTPS only, always checks the server's certificate and name, and
// follows no redirect.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"

namespace kv {

struct HttpsOptions {
  // When given, only the certificates in this PEM file are trusted; otherwise the system's are.
  std::filesystem::path caFile;
  // Real time, for a whole transfer.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

class HttpsClient final : public HttpClient {
 public:
  explicit HttpsClient(HttpsOptions options = {});

  // What keeps `file` from serving as HttpsOptions::caFile, or the empty text. It must be readable
  // and hold at least one certificate in PEM form, as every transfer would find out otherwise.
  static std::string TrustFileFault(const std::filesystem::path& file);

  // Why the file of HttpsOptions::caFile could not be read when the client was made, naming it and
  // in the system's words, or the empty text. Its transfers then read it themselves, each time.
  const std::string& TrustFault() const { return trustFault; }

  std::unique_ptr<HttpTransfer> Post(HttpPost post) override;

 private:
  class Connections;
  class Transfer;

  HttpsOptions options;
  // The certificates of caFile, read once, so that no transfer needs a file of its own to open,
  // which too many open files would keep from it with no word of why.
  std::optional<std::string> trusted;
  std::string trustFault;
  // Shared with the transfers, which may outlive the client.
  std::shared_ptr<Connections> connections;
};

}  // namespace kv
