// Carries the web client's requests over the wire, and writes each outcome into its record.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace kv {

struct WSRequest;

class WWWRequest final : public Component {
 public:
  static WWWRequest& Instance();

  void Send(const std::shared_ptr<WSRequest>& request);

 private:
  // Shares the record, which the queue may drop before the transfer ends.
  static Routine WaitForRequest(std::shared_ptr<WSRequest> request);
};

}  // namespace kv
