// The service through which a server can send messages to this device.
#pragma once

#include <functional>
#include <string>

namespace kv {

class PushService {
 public:
  virtual ~PushService() = default;

  // `handler` receives every new registration token. A token is a secret: never log it.
  virtual void SetTokenHandler(std::function<void(const std::string& token)> handler) = 0;
};

}  // namespace kv
