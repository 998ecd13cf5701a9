// Posting to web servers. A transfer runs in the background and is polled from the main thread.
#pragma once

#include <memory>
#include <string>

namespace kv {

struct HttpPost {
  std::string url;
  std::string contentType;
  std::string body;
  std::string accept;  // The type wanted back; empty for any.
};

struct HttpResponse {
  bool isNetworkError = false;  // No answer: unreachable, untrusted, too slow or too large.
  // The server was reached, but its certificate is not one that the client trusts. A network error
  // too, and one that trying again cannot mend.
  bool isUntrusted = false;
  bool isHttpError = false;  // A status of 400 or more.
  int status = 0;
  std::string text;
  std::string error;  // What went wrong, for the log.
  // Where it is untrusted: the file of certificates that it was checked against, or empty for the
  // system's own.
  std::string trustFile;

  bool Failed() const { return isNetworkError || isHttpError; }
};

// One post under way. Dropping it abandons the post.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  // Moves the transfer on without blocking. Gives the response once there is one, else null.
  virtual const HttpResponse* Poll() = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::unique_ptr<HttpTransfer> Post(HttpPost post) = 0;
};

// The client that the whole program posts through.
class Http {
 public:
  static std::unique_ptr<HttpTransfer> Post(HttpPost post);

  // Until this is called, and after a call with null, it is an HttpsClient with default options.
  static void SetClient(std::shared_ptr<HttpClient> client);
};

}  // namespace kv
