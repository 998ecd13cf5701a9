// The real HTTP client. It speaks HTTPS only, always checks the server's certificate and name, and
// follows no redirect.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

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

  std::unique_ptr<HttpTransfer> Post(HttpPost post) override;

 private:
  class Connections;
  class Transfer;

  HttpsOptions options;
  // Shared with the transfers, which may outlive the client.
  std::shared_ptr<Connections> connections;
};

}  // namespace kv
