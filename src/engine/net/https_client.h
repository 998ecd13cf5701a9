// The real HTTP client. It speaks HTTPS only, always checks the server's certificate and name, and
// follows no redirect.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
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

  std::unique_ptr<HttpTransfer> Post(HttpPost post) override;

 private:
  class Connections;
  class Transfer;

  HttpsOptions options;
  // Shared with the transfers, which may outlive the client.
  std::shared_ptr<Connections> connections;
};

}  // namespace kv
