// The service that counts what players do.
#pragma once

#include <map>
#include <string>

#include "services/outcome.h"

namespace kv {

class AnalyticsService {
 public:
  using Parameters = std::map<std::string, std::string>;

  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParameterLevel = "level";

  virtual ~AnalyticsService() = default;

  // Succeeds when all that the service needs on this device is there.
  virtual void CheckDependencies(ServiceCallback done) = 0;
  virtual void EnableCollection() = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace kv
