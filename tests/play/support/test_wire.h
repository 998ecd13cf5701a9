// Stands between the game and the real local server, where a test can watch and spoil the traffic.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/net/https_client.h"

namespace kv {

// A transfer takes the same number of frames however slow the machine is.
class TestWire final : public HttpClient {
 public:
  explicit TestWire(const HttpsOptions& options) : client(options) {}

  // The next post of that operation gets this reply, or fails; the server never sees it.
  void AnswerNext(const std::string& operation, std::string reply);
  void FailNext(const std::string& operation);

  // Replies to that operation are held back until Release.
  void Hold(const std::string& operation) { held.insert(operation); }
  void Release(const std::string& operation) { held.erase(operation); }

  // How often the operation has been posted.
  int Count(const std::string& operation) const;

  std::unique_ptr<HttpTransfer> Post(HttpPost post) override;

 private:
  class Transfer;

  HttpResponse Exchange(const std::string& operation, HttpPost post);

  HttpsClient client;
  std::map<std::string, std::deque<HttpResponse>> scripted;
  std::set<std::string> held;
  std::vector<std::string> posted;
};

}  // namespace kv
