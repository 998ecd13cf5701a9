#include "engine/net/https_client.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/tls_policy.h"

namespace kv {
namespace {

constexpr long kFirstErrorStatus = 400;
constexpr size_t kMaxResponseBytes = size_t{16} << 20;
constexpr const char* kLoopbackHosts = "localhost,127.0.0.1,::1";

// The server answered, but the certificate it showed is not trusted: a new one, a stranger's, an
// expired one, or one for another name.
bool IsUntrusted(CURLcode result) {
  return result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_ISSUER_ERROR ||
         result == CURLE_SSL_INVALIDCERTSTATUS || result == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
}

}  // namespace

// The pool that runs all transfers of one client and keeps their connections open for reuse.
class HttpsClient::Connections {
 public:
  Connections() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Connections() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  bool Add(CURL* easy) { return curl_multi_add_handle(multi, easy) == CURLM_OK; }
  void Remove(CURL* easy) { curl_multi_remove_handle(multi, easy); }
  void Advance();

 private:
  CURLM* multi = nullptr;
};

class HttpsClient::Transfer final : public HttpTransfer {
 public:
  Transfer(std::shared_ptr<Connections> pool, HttpPost what, const HttpsOptions& options,
           const std::optional<std::string>& trusted)
      : connections(std::move(pool)), post(std::move(what)), easy(curl_easy_init()) {
    if (easy == nullptr) {
      Finish(CURLE_FAILED_INIT);
      return;
    }
    SetRequest();
    SetRules(options, trusted);
    if (!connections->Add(easy)) Finish(CURLE_FAILED_INIT);
  }

  ~Transfer() override {
    connections->Remove(easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  const HttpResponse* Poll() override {
    if (!response) connections->Advance();
    return response ? &*response : nullptr;
  }

  void Finish(CURLcode result) {
    response.emplace();
    if (result != CURLE_OK) {
      response->isNetworkError = true;
      response->error = errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(result);
      if (IsUntrusted(result)) {
        response->isUntrusted = true;
        response->trustFile = trustFile.string();
        // The error text keeps a transfer's first failure, which is a dead kept-open connection's
        // where a new one was made to the server.
        long verdict = X509_V_OK;
        curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verdict);
        const std::string why =
            verdict != X509_V_OK ? X509_verify_cert_error_string(verdict) : response->error;
        response->error = fmt::format("{}: the server's certificate is not trusted by {} ({})",
                                      post.url, TrustedBy(), why);
      } else if (result == CURLE_SSL_CACERT_BADFILE) {
        // The library does not say why, which may be the system's doing, as with too many open
        // files, and no fault of the file.
        const std::string fault = trustFile.empty() ? "" : TrustFileFault(trustFile);
        response->error =
            fmt::format("{}: the server's certificate cannot be checked: {} cannot be used ({})",
                        post.url, TrustedBy(), fault.empty() ? response->error : fault);
      }
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response->status = static_cast<int>(status);
    response->text = std::move(received);
    response->isHttpError = status >= kFirstErrorStatus;
    if (response->isHttpError) response->error = fmt::format("HTTP status {}", status);
  }

 private:
  void SetRequest() {
    headers = curl_slist_append(headers, ("Content-Type: " + post.contentType).c_str());
    if (!post.accept.empty())
      headers = curl_slist_append(headers, ("Accept: " + post.accept).c_str());
    headers = curl_slist_append(headers, "Expect:");  // Saves a round trip on larger bodies.
    curl_easy_setopt(easy, CURLOPT_URL, post.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, post.body.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText.data());
  }

  std::string TrustedBy() const {
    return trustFile.empty() ? std::string("the system's certificate store")
                             : "the certificate file " + trustFile.string();
  }

  void SetRules(const HttpsOptions& options, const std::optional<std::string>& trusted) {
    trustFile = options.caFile;
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    // The library sets no security level of its own: the cipher string carries it.
    static const std::string kTls12Suites =
        fmt::format("{}@SECLEVEL={}", TlsPolicy::kTls12Suites, TlsPolicy::kSecurityLevel);
    curl_easy_setopt(easy, CURLOPT_SSL_CIPHER_LIST, kTls12Suites.c_str());
    curl_easy_setopt(easy, CURLOPT_TLS13_CIPHERS, TlsPolicy::kTls13Suites);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, kLoopbackHosts);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    if (trusted) {
      curl_blob blob{.data = const_cast<char*>(trusted->data()),
                     .len = trusted->size(),
                     .flags = CURL_BLOB_COPY};
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    } else if (!options.caFile.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
  }

  // Taking fewer bytes than were offered fails the transfer.
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer) {
    std::string& received = static_cast<Transfer*>(transfer)->received;
    const size_t length = size * count;
    if (received.size() + length > kMaxResponseBytes) return 0;
    received.append(bytes, length);
    return length;
  }

  std::shared_ptr<Connections> connections;
  HttpPost post;
  CURL* easy;
  curl_slist* headers = nullptr;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  std::string received;
  std::optional<HttpResponse> response;
  std::filesystem::path trustFile;  // Empty for the system's store.
};

void HttpsClient::Connections::Advance() {
  int running = 0;
  curl_multi_perform(multi, &running);

  int unread = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &unread)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->Finish(message->data.result);
  }
}

HttpsClient::HttpsClient(HttpsOptions options)
    : options(std::move(options)), connections(std::make_shared<Connections>()) {
  if (this->options.caFile.empty()) return;
  std::error_code error;
  trusted = ReadFile(this->options.caFile, error);
  if (!trusted) {
    trustFault =
        fmt::format("The certificate file {} cannot be read: {}", this->options.caFile.string(),
                    error ? error.message() : "there is no such file");
  }
}

std::string HttpsClient::TrustFileFault(const std::filesystem::path& file) {
  {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return fmt::format("it cannot be read: {}", std::strerror(errno));
    if (stream.peek() == std::ifstream::traits_type::eof()) return "it is empty";
  }

  // Loaded as the transfers load it, which skips what lies outside the certificates' markers.
  X509_STORE* store = X509_STORE_new();
  const bool loaded = store != nullptr && X509_STORE_load_file(store, file.c_str()) == 1;
  X509_STORE_free(store);
  // The first complaint is the one about the file's text; the last says whether any was found.
  const unsigned long first = ERR_peek_error();
  const unsigned long last = ERR_peek_last_error();
  ERR_clear_error();
  if (loaded) return {};
  // The system would not give the file, as with too many open files: no fault of its text.
  if (ERR_GET_LIB(first) == ERR_LIB_SYS) {
    return fmt::format("it cannot be read: {}", std::strerror(ERR_GET_REASON(first)));
  }
  if (ERR_GET_LIB(last) == ERR_LIB_X509 &&
      ERR_GET_REASON(last) == X509_R_NO_CERTIFICATE_OR_CRL_FOUND) {
    return "it holds no certificate in PEM form";
  }
  const char* reason = ERR_reason_error_string(first);
  return fmt::format("a certificate in it is damaged or cut short ({})",
                     reason != nullptr ? reason : "unreadable");
}

std::unique_ptr<HttpTransfer> HttpsClient::Post(HttpPost post) {
  return std::make_unique<Transfer>(connections, std::move(post), options, trusted);
}

}  // namespace kv
