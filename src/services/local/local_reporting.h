// Analytics and push messaging that keep everything on this machine.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics_service.h"
#include "services/local/answer_queue.h"
#include "services/local/local_accounts.h"
#include "services/push_service.h"

namespace kv {

// Holds the events of this run in memory.
class LocalAnalytics final : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    Parameters parameters;
  };

  explicit LocalAnalytics(AnswerQueue& answers) : answers(answers) {}

  Conduct conduct = Conduct::Succeed;
  std::vector<Event> events;
  std::string userId;

  void CheckDependencies(ServiceCallback done) override {
    answers.Answer(conduct, std::move(done));
  }
  void EnableCollection() override { isCollecting = true; }
  void SetUserId(const std::string& id) override { userId = id; }
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    if (isCollecting) events.push_back({name, parameters});
  }

 private:
  AnswerQueue& answers;
  bool isCollecting = false;
};

// Hands out one lasting token, to which no message is ever sent.
class LocalPush final : public PushService {
 public:
  LocalPush(AnswerQueue& answers, LocalAccounts& accounts) : answers(answers), accounts(accounts) {}

  Conduct conduct = Conduct::Succeed;

  void SetTokenHandler(std::function<void(const std::string&)> handler) override {
    answers.Answer(conduct, [this, handler = std::move(handler)](const ServiceResult& result) {
      if (result.Succeeded()) handler(accounts.GetOrMakeId("push/token"));
    });
  }

 private:
  AnswerQueue& answers;
  LocalAccounts& accounts;
};

}  // namespace kv
