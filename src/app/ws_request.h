// One request to the web server, from its making to its reply.
#pragma once

#include <string>

#include "app/web_server.h"
#include "engine/core/json.h"

namespace kv {

struct WSRequest {
  enum class State { Failed = -1, Pending = 0, Done = 1 };

  WebServer::Code command = WebServer::Code::none;
  Json request;
  Json response;       // Null unless the reply is a JSON object.
  std::string data;    // The body's bytes. They are made once, so a retry sends the same.
  std::string result;  // The reply as it came.
  std::string path;
  std::string url;
  int retry = 0;
  State state = State::Pending;
  int code = 0;  // The reply's "code", which a reply handler may replace.
  // The last transfer failed on the server's certificate; `trustFile` is what it was checked
  // against, or empty for the system's store.
  bool untrusted = false;
  std::string trustFile;

  void Clear();
};

// The compact text of `value`, with invalid UTF-8 replaced.
std::string ToJsonText(const Json& value);
// The same for the log, with ids, keys and tokens masked.
std::string ToMaskedJsonText(const Json& value);

}  // namespace kv
