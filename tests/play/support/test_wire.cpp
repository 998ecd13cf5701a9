/*
 * Gets the reply to each post before Post returns, from the operation's script if one is queued
 * and otherwise from the real server, and then lets the game wait for it by polling.
 */
#include "play/support/test_wire.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace kv {

class TestWire::Transfer final : public HttpTransfer {
 public:
  Transfer(const TestWire& wire, std::string operation, HttpResponse response)
      : wire(wire), operation(std::move(operation)), response(std::move(response)) {}

  const HttpResponse* Poll() override {
    // The first four polls give nothing and the fifth the reply. Polls count during a hold as
    // well, so a reply held longer than that comes out at the first poll after Release.
    return ++polls > kFramesUnderWay && !wire.held.contains(operation) ? &response : nullptr;
  }

 private:
  // Long enough for a second tap to come first.
  static constexpr int kFramesUnderWay = 4;

  const TestWire& wire;
  std::string operation;
  HttpResponse response;
  int polls = 0;
};

void TestWire::AnswerNext(const std::string& operation, std::string reply) {
  scripted[operation].push_back({.status = 200, .text = std::move(reply), .error = {}});
}

void TestWire::FailNext(const std::string& operation) {
  scripted[operation].push_back({.isNetworkError = true, .text = {}, .error = "cut off"});
}

int TestWire::Count(const std::string& operation) const {
  return static_cast<int>(std::ranges::count(posted, operation));
}

std::unique_ptr<HttpTransfer> TestWire::Post(HttpPost post) {
  // The last part of the path: /main/userInfo gives userInfo.
  const std::string operation = post.url.substr(post.url.rfind('/') + 1);
  posted.push_back(operation);
  // Exchange blocks, so the server has already acted on a post whose reply is held.
  return std::make_unique<Transfer>(*this, operation, Exchange(operation, std::move(post)));
}

HttpResponse TestWire::Exchange(const std::string& operation, HttpPost post) {
  if (std::deque<HttpResponse>& script = scripted[operation]; !script.empty()) {
    HttpResponse response = std::move(script.front());
    script.pop_front();
    return response;
  }
  const std::unique_ptr<HttpTransfer> transfer = client.Post(std::move(post));
  while (!transfer->Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  return *transfer->Poll();
}

}  // namespace kv
